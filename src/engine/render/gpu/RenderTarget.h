#pragma once

#include <functional>
#include <memory>

#include "engine/render/gpu/Texture.h"

/// A picture to draw into instead of the window: 8-bit RGBA (or RGB, see `Alpha`), with a 16-bit depth buffer unless it
/// is only copied into.
class RenderTarget {
public:
    enum class Depth { Kept, None };
    /// A multisampled target can leave alpha out, to be copied straight to a window that has none. A plain one keeps
    /// it.
    enum class Alpha { Kept, None };

    /// With 2 `samples` or more it cannot be read until it is copied to a plain target of the same size, or to a window
    /// of that size whose colours it keeps.
    explicit RenderTarget(Int2 size, int samples = 0, Depth depth = Depth::Kept, Alpha alpha = Alpha::Kept);

    Int2 Size() const { return mSize; }
    int Samples() const { return mSamples; }
    Depth DepthKept() const { return mDepthKept; }
    Alpha AlphaKept() const { return mAlphaKept; }

    /// What was drawn, for shaders to read. None when multisampled.
    const std::shared_ptr<Texture>& Picture() const { return mPicture; }

    /// Draws to all of this target from now on.
    void Bind() const;

    // Both stretch the picture to fit, and leave its destination bound.
    void CopyTo(const RenderTarget& other) const;
    void CopyToWindow(Int2 windowSize) const;

    /// What `draw` means for the window goes to this target instead.
    void StandInForWindow(const std::function<void()>& draw) const;

private:
    void Allocate() const;
    void Attach(const GpuName& buffer, unsigned format, unsigned attachment) const;
    void CopyToBound(unsigned framebuffer, Int2 size) const;

    Int2 mSize;
    int mSamples;
    Depth mDepthKept;
    Alpha mAlphaKept;
    std::shared_ptr<Texture> mPicture;
    GpuName mFramebuffer{GpuName::Kind::Framebuffer};
    GpuName mColorSamples{GpuName::Kind::Renderbuffer};
    GpuName mDepth{GpuName::Kind::Renderbuffer};
};
