#pragma once

#include <string>
#include <vector>

#include "level/format/LevelData.h"

/// The levels of one folder, in order, as text. The rows are those of `LevelSketch`.
///
///     theme Wood
///     override Spikes
///
///     = Mind the gap
///     # A comment.
///     S . 0 E
///     run rR
///
/// A page's "run" is the way its designer means it to be won, a swipe a letter as `Run::Letters` writes them.
struct SketchBook {
    struct Page {
        std::string title;
        std::vector<std::string> rows;
        std::string intendedRun;
    };

    static std::string FileNameOf(size_t page);        ///< "01" for the first.
    static SketchBook Parse(const std::string& text);  ///< Throws for rows that have no title.

    /// With its scenery. One that will be turned gets none that is tall.
    LevelData Build(const Page& page, bool willBeTurned) const;

    std::string theme = DEFAULT_THEME;
    std::string themeOverride;  ///< For the world definition; empty for none.
    std::vector<Page> pages;
};
