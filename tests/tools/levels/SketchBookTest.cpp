/*
 * Parses a text of three sketched levels and checks that equal rows build equal JSON whatever
 * their heading or position, that theme and run are carried over, and that rows before a heading
 * are refused.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sketch/SketchBook.h"

TEST(SketchBook, BuildsTheSameFileWhereverALevelStandsInIt) {
    const SketchBook book = SketchBook::Parse(
        "theme Candy\n\n= One\n# Not a row.\nTa Da E\nS . .\n\n= Two\nS O . . E\nrun r\n\n= One again\nTa Da E\nS . "
        ".\n");
    ASSERT_EQ(book.pages.size(), 3);
    const LevelData first = book.Build(book.pages[0], false);
    // Three columns by two rows, so the line with # adds no row.
    EXPECT_EQ(first.mSize, Int3(3, 1, 2));
    EXPECT_EQ(first.mTheme, "Candy");
    EXPECT_FALSE(first.Scenery().empty());
    EXPECT_EQ(first.ToJson(), book.Build(book.pages[2], false).ToJson());
    EXPECT_EQ(first.mIntendedRun, "");
    EXPECT_EQ(LevelData::FromJson(book.Build(book.pages[1], false).ToJson(), false).mIntendedRun, "r");

    EXPECT_THROW(SketchBook::Parse("S E\n"), LevelFileError);
}
