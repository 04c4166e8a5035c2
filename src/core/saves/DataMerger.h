#pragma once

#include <algorithm>
#include <vector>

/// Rules for combining two copies of a save, field by field. Each leaves the result in `src`.
namespace DataMerger {

inline void Merge_TrueWin(bool& src, bool imported) {
    src = src || imported;
}

inline void Merge_FalseWin(bool& src, bool imported) {
    src = src && imported;
}

template <class T>
void Merge_Greatest(T& src, const T& imported) {
    src = std::max(imported, src);
}

template <class T>
void Merge_Lowest(T& src, const T& imported) {
    src = std::min(imported, src);
}

template <class T>
void Merge_List(std::vector<T>& src, const std::vector<T>& imported) {
    for (const T& element : imported)
        if (std::ranges::find(src, element) == src.end())
            src.push_back(element);
}

}  // namespace DataMerger
