/*
 * Checks the tools that lie over a running game: the frame rate display, the time scale buttons
 * and a component that must leave no trace on the screen. The slot writer is tested alone; the
 * other tests start a TestGame and run a few frames before they look.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "devtools/FPSDisplay.h"
#include "devtools/Overlays.h"
#include "engine/gui/Gui.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Text.h"
#include "support/TestGame.h"

TEST(FPSDisplay, NumbersAreWrittenIntoTheirSlots) {
    // Braces turn into spaces and the number fills its slot from the right: 7 gives 07, and 120
    // keeps only its last two digits, 20. An unclosed brace stays as text, an empty slot shows
    // nothing, and a slot that the pattern lacks is ignored.
    const struct {
        const char* pattern;
        int slot, value;
        const char* shown;
    } cases[] = {{"{..}", 0, 60, " 60 "},    {"{..}", 0, 7, " 07 "}, {"{..}", 0, 120, " 20 "},
                 {"{a}{b}", 1, 5, " a  5 "}, {"{}{a", 0, 5, "  {a"}, {"{a}", 1, 5, " a "}};
    for (const auto& [pattern, slot, value, shown] : cases) {
        FPSDisplay::MutableStringUpdater text(pattern);
        text.Write(slot, value);
        EXPECT_EQ(text.String(), shown) << pattern << " " << value;
    }
}

TEST(FPSDisplay, ShowsTheRateOnlyWhenAskedTo) {
    TestGame game({.scene = "Menu"});
    game.Frames(2);
    EXPECT_FALSE(game.Find("FrameRate").IsActive());
    GameManager::sInstance->SetFPSDisplayEnable(true);
    game.SetFrameRate(25);
    game.Wait(3);
    EXPECT_EQ(game.Find<Text>("FrameRate/Plate/Rate").GetText(), " 025 fps ");
}

TEST(FPSDisplay, AFrameThatTookNoTimeIsLeftOut) {
    TestGame game({.scene = "Menu"});
    game.Frames(2);
    GameManager::sInstance->SetFPSDisplayEnable(true);
    const Text& rate = game.Find<Text>("FrameRate/Plate/Rate");
    // A copy, since the label itself changes later.
    const std::string pattern = rate.GetText();
    game.SetFrameRate(std::numeric_limits<int>::max());  // as near to no time as the clock goes
    game.Frames(2);
    EXPECT_EQ(FPSDisplay::sInstance->mLastFps, 0);  // No rate is worked out from it.
    EXPECT_EQ(rate.GetText(), pattern);
    game.SetFrameRate(50);
    game.Wait(3);
    EXPECT_EQ(rate.GetText(), " 050 fps ");
}

TEST(TimeSaleSetter, NeverStopsTheGame) {
    TestGame game;
    SceneObject::Create("Buttons").AddComponent<TimeSaleSetter>();
    game.Frames(3);
    for (int press = 0; press < 11; ++press)
        game.Tap("SLOW DOWN");
    game.Tap("SPEED UP");
    game.Frames();
    // One press up from the floor lands on 0.2; a scale that had sunk further would come out
    // lower.
    EXPECT_NEAR(Time::Scale(), 0.2, 0.001);
}

TEST(ItemDisabler, DrawsNothingAndCoversNothing) {
    TestGame game;
    game.Frames(2);
    const Bitmap before = Rendering::Capture().value();
    SceneObject::Create("Disabler").AddComponent<ItemDisabler>();
    game.Frames(2);
    EXPECT_TRUE(Rendering::Capture().value().pixels == before.pixels);
    // Both corners and the middle of a 540 by 960 area.
    for (const Vec2 point : {Vec2(0, 0), Vec2(1, 1), Vec2(270, 480), Vec2(539, 959)})
        EXPECT_FALSE(Gui::Covers(point)) << point.x << ", " << point.y;
}
