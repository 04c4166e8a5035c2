#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexArray.h"

/// Joins Dear ImGui to our input and our drawing.
class GuiContext {
public:
    /// Where things were, from the top left.
    struct Layout {
        std::vector<Rect> areas;
        std::vector<std::pair<std::string, Vec2>> controls;
    };

    GuiContext();
    GuiContext(const GuiContext&) = delete;
    ~GuiContext();

    void BeginFrame();  ///< Nothing when it has begun already.
    void EndFrame();
    void Draw(Int2 window);

    bool IsTyping() const { return mIsTyping; }
    Layout& ThisFrame() { return mThisFrame; }
    const Layout& LastFrame() const { return mLastFrame; }

private:
    void Dress(int fontSize);
    void PassInputOn() const;
    void UploadFont();

    bool mHasBegun = false;
    bool mHasPicture = false;
    bool mIsTyping = false;
    int mFontSize = 0;  // pixels
    Layout mThisFrame, mLastFrame;

    Shader mShader;
    VertexArray mMesh;
    std::unique_ptr<Texture> mFont;
};
