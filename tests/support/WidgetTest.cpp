/*
 * Wraps the given widgets in a scene with one canvas, loads it, and fails a test that leaves
 * errors in the log.
 */
#include "support/WidgetTest.h"

void WidgetTest::Show(std::string_view children) {
    // A new name for each call, Widgets1, Widgets2 and on, so that a later scene does not share
    // the file of an earlier one.
    const std::string scene = fmt::format("Widgets{}", ++mScenes);
    mGame.WriteAsset(
        "Scenes/" + scene + ".json",
        R"({"children": {"Canvas": {"components": {"Canvas": {}}, "children": {)" + std::string(children) + "}}}}");
    mGame.LoadScene(scene);
}

void WidgetTest::TearDown() {
    EXPECT_EQ(mGame.Logged().Errors(), std::vector<std::string>());
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}
