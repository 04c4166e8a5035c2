/*
 * Reads a text of titled level sketches into pages and builds a finished level from one page.
 * Parse goes line by line and adds rows to the latest title; Build turns those rows into level
 * data, checks it and decorates it.
 */
#include "sketch/SketchBook.h"

#include <sstream>

#include "sketch/Scenery.h"
#include "support/LevelSketch.h"

std::string SketchBook::FileNameOf(size_t page) {
    // Pages count from 0 and names from 1: page 0 is "01", page 99 is "100".
    return fmt::format("{:02}", page + 1);
}

SketchBook SketchBook::Parse(const std::string& text) {
    constexpr std::string_view THEME = "theme ";
    constexpr std::string_view OVERRIDE = "override ";
    constexpr std::string_view TITLE = "= ";
    constexpr std::string_view RUN = "run ";

    SketchBook book;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        // These prefixes are tested before the check for a title, so they may stand above the
        // first page. If one is repeated, the last wins.
        if (line.starts_with(THEME))
            book.theme = line.substr(THEME.size());
        else if (line.starts_with(OVERRIDE))
            book.themeOverride = line.substr(OVERRIDE.size());
        else if (line.starts_with(TITLE))
            book.pages.push_back({line.substr(TITLE.size())});
        else if (book.pages.empty())
            throw LevelFileError("a level has no title: " + line);
        else if (line.starts_with(RUN))
            book.pages.back().intendedRun = line.substr(RUN.size());
        else
            book.pages.back().rows.push_back(line);
    }
    return book;
}

LevelData SketchBook::Build(const Page& page, bool willBeTurned) const {
    CellPropertyData::sPropertyCount = 0;  // So that a level's file does not change with the levels before it.
    LevelData level = LevelSketch(page.rows).mData;
    level.Validate();
    // Decorate picks its props by the level's theme, so this has to be set first.
    level.mTheme = theme;
    level.mIntendedRun = page.intendedRun;
    Decorate(level, willBeTurned);
    return level;
}
