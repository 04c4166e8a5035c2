#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "platform/Bitmap.h"

// The classes of this folder are the only ones that call OpenGL. All of them can be made and destroyed with no
// context: they reach it only when they are bound, filled or drawn.

/// Shaders put out, and textures hold, colours already multiplied by their alpha.
enum class Blend { Opaque, Alpha, Additive };

struct DrawState {
    Blend blend = Blend::Opaque;
    bool testsDepth = true;
    bool writesDepth = true;
    bool cullsBackFaces = true;  ///< A front face runs clockwise on the screen.

    bool operator==(const DrawState&) const = default;
};

/// For what is laid flat over the picture.
inline constexpr DrawState OVERLAY_STATE{Blend::Alpha, false, false, false};

/// Pixels, from the bottom left.
struct PixelRect {
    Int2 origin{};
    Int2 size{};
};

struct DrawCounts {
    int calls = 0;
    int triangles = 0;
};

namespace Gpu {

void SetState(const DrawState& state);
void SetScissor(std::optional<PixelRect> rect);  ///< None lets drawing go everywhere again.
unsigned& WindowFramebuffer();                   ///< 0, unless a target stands in for the window.
void BindWindow(Int2 size);                      ///< Draws to all of the window from now on.
bool WindowKeepsAlpha();                         ///< Whether the real window's colours have alpha.
bool Failed();                                   ///< Whether a call was refused since this was last asked.
void Clear(std::optional<Color> color);          ///< Clears the depth, and the colour when there is one.
Bitmap ReadPixels(PixelRect rect);               ///< Of the bound target, which must not be multisampled.
void Finish();                                   ///< Returns when all that was asked for has been drawn.

/// What was drawn since the frame began.
DrawCounts& Counts();

}  // namespace Gpu
