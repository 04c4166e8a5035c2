#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

/// Red, green, blue and alpha, 0..255 each.
using Pixel = glm::vec<4, std::uint8_t>;

/// A picture in memory. Like the screen, it counts from the bottom left.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {0, 0, 0, 0})
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};
