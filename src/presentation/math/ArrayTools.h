#pragma once

#include <algorithm>
#include <vector>

/// Resizes grids that are stored row after row. What no longer fits goes to `removed`, unless it is empty (`T{}`).
namespace ArrayTools {

/// Adds margins; negative ones crop.
template <class T>
std::vector<T> ResizeArray(const std::vector<T>& inArray, int inX, int inY, int addToLeft, int addToRight, int addToTop,
                           int addToBot, std::vector<T>& removed) {
    const int width = std::max(addToLeft + inX + addToRight, 0);
    const int height = std::max(addToTop + inY + addToBot, 0);
    std::vector<T> resized(width * height);
    removed.clear();
    for (int y = 0; y < inY; ++y) {
        for (int x = 0; x < inX; ++x) {
            const T& element = inArray.at(y * inX + x);
            const int column = x + addToLeft, row = y + addToTop;
            if (column >= 0 && column < width && row >= 0 && row < height)
                resized[row * width + column] = element;
            else if (element != T{})
                removed.push_back(element);
        }
    }
    return resized;
}

/// Keeps the corner at (0, 0).
template <class T>
std::vector<T> ResizeArray(const std::vector<T>& inArray, int inX, int inY, int outX, int outY,
                           std::vector<T>& removed) {
    return ResizeArray(inArray, inX, inY, 0, outX - inX, 0, outY - inY, removed);
}

}  // namespace ArrayTools
