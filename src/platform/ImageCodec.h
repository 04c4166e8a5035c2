#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

/// Turns the bytes of picture files into bitmaps and back. Alpha is straight. Nothing here needs a window.
namespace ImageCodec {

/// Draws an SVG (shapes, paths and gradients; no text or filters) to fit `size`. None for what is not an SVG.
std::optional<Bitmap> RasteriseSvg(std::string_view svg, glm::ivec2 size);

std::optional<Bitmap> DecodePng(std::string_view bytes);

/// None for an empty bitmap.
std::optional<std::string> EncodePng(const Bitmap& bitmap);

}  // namespace ImageCodec
