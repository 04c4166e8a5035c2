/*
 * Runs the application with a test window and clock, and checks the main loop's order of events,
 * its saving, its timing and what carries over between launches. The MainLoop tests share a list
 * to which a Witness component adds a word for each callback, so whole sequences can be compared.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/VirtualWindow.h"
#include "support/TestGame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// It holds a reference to the list, which must therefore outlive it. The setting written in OnQuit
// lets a test tell whether saving comes after quitting.
struct Witness : Component {
    explicit Witness(std::vector<std::string>& events) : seen(events) {}

    void OnFrame() override { seen.push_back(Input::WasPressed(Key::A) ? "frame with A" : "frame"); }
    void OnPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnQuit() override {
        seen.push_back("quit");
        ThePlatform().settings.SetInt("setAtQuit", 1);
    }

    std::vector<std::string>& seen;
};

struct MainLoop : testing::Test {
    MainLoop() {
        // Run before the witness exists, so that start-up leaves nothing in the list.
        game.Frames();
        SceneObject::Create("Witness").AddComponent<Witness>(seen);
    }

    std::string SavedSettings() { return ReadFile(ThePlatform().files.Folder() / SettingsStore::FILE_NAME); }

    // Declared before the game and so destroyed after it, as the witness may still write here
    // while the game shuts down.
    std::vector<std::string> seen;
    TestGame game;
};

TEST_F(MainLoop, WithoutTheFocusNothingMovesAndNoInputPilesUp) {
    game.SetFocus(false);
    // The answer has to wait for the focus, while the key press is lost: the only frame is a plain
    // "frame", not "frame with A".
    ThePlatform().answers.Post([&] { seen.push_back("answer"); });
    game.Press(Key::A);
    game.Wait(1);
    game.SetFocus(true);
    EXPECT_THAT(seen, ElementsAre("blur", "pause", "resume", "focus", "answer", "frame"));
}

TEST_F(MainLoop, ClosingTheWindowPausesThenQuitsThenSaves) {
    game.GetWindow().Send(KeyEvent{Key::A, true});
    game.GetWindow().RequestQuit();
    game.Frames();
    EXPECT_THAT(seen, ElementsAre("frame with A", "blur", "pause", "quit"));
    // The key is written in OnQuit, so finding it on disk proves that the save came later.
    EXPECT_THAT(SavedSettings(), HasSubstr("setAtQuit"));
}

TEST_F(MainLoop, SettingsReachTheDiskAtAPauseAndWithinSeconds) {
    ThePlatform().settings.SetInt("first", 1);
    // No pause happens here, so the first setting is saved by time alone. The second is looked for
    // without a wait, right after the focus goes.
    game.Wait(6);
    EXPECT_THAT(SavedSettings(), HasSubstr("first"));
    ThePlatform().settings.SetInt("second", 1);
    game.SetFocus(false);
    EXPECT_THAT(SavedSettings(), HasSubstr("second"));
}

TEST_F(MainLoop, FreedMemoryGoesBackAtEachNewSceneAndEveryTenSeconds) {
    int givenBack = 0;
    ThePlatform().device.giveBackFreedMemory = [&] { ++givenBack; };
    // 25 seconds hold two full spans of ten.
    game.Wait(25);
    EXPECT_EQ(givenBack, 2);
    game.WriteAsset("Scenes/Empty.json", "{}");
    game.LoadScene("Empty");
    EXPECT_EQ(givenBack, 3);
    // The new scene started the ten seconds again: 9 bring nothing, and 2 more make 11.
    game.Wait(9);
    EXPECT_EQ(givenBack, 3);
    game.Wait(2);
    EXPECT_EQ(givenBack, 4);
    // The function refers to a local counter, and the game outlives this test body.
    ThePlatform().device.giveBackFreedMemory = nullptr;
}

TEST_F(MainLoop, WhatIsHeldWhenANewSceneIsBuiltIsLeftToTheLastOne) {
    game.WriteAsset("Scenes/Empty.json", "{}");
    Scenes::Load("Empty");
    // Pressed in the frame at whose end it is built, and still held.
    game.GetWindow().Send(MouseButtonEvent{MouseButton::Left, true, {10, 10}});
    game.GetWindow().Send(KeyEvent{Key::A, true});
    game.Frames(3);
    EXPECT_FALSE(Input::IsHeld(MouseButton::Left) || Input::IsHeld(Key::A));
    EXPECT_TRUE(Input::Touches().empty());

    // Both were dropped with the old scene, so these late releases must not show up as input in
    // the new one.
    game.GetWindow().Send(MouseButtonEvent{MouseButton::Left, false, {10, 10}});
    game.GetWindow().Send(KeyEvent{Key::A, false});
    game.Frames();
    EXPECT_FALSE(Input::WasReleased(MouseButton::Left) || Input::WasReleased(Key::A)) << "nothing is let go twice";
    game.MouseDown({10, 10});
    EXPECT_TRUE(Input::IsHeld(MouseButton::Left)) << "and the next press counts";
    game.MouseUp({10, 10});
}

TEST_F(MainLoop, KeepsToTheTargetRateAndDoesNotRushAfterAStall) {
    constexpr double STALL = 2;
    std::vector<double> starts;
    std::function<void()> eachFrame = [&] {
        starts.push_back(game.GetClock().Monotonic());
        // A frame's work takes 0.01 seconds, less than the 1/30 allowed, so the loop must wait out
        // the rest. The tenth one stalls.
        game.GetClock().Advance(starts.size() == 10 ? STALL : 0.01);
        // It posts itself again for the next frame, and after twenty starts asks to quit, which
        // lets Run return.
        starts.size() < 20 ? ThePlatform().answers.Post(eachFrame) : game.GetWindow().RequestQuit();
    };
    ThePlatform().answers.Post(eachFrame);
    Screen::SetTargetFrameRate(30);
    game.GetApplication().Run();
    // The stall comes after the tenth start, so it lies between indices 9 and 10. The gaps after
    // it must be full ones again, with no short frames to catch up.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], i == 10 ? STALL : 1.0 / 30, 1e-6) << i;
}

TEST(Launch, TheSeedDecidesChanceAndTheDataFolderKeepsTheDeviceId) {
    const TempFolder data;
    // Each call makes and destroys a whole game on the same folder, so only what was written there
    // can link two launches.
    const auto launch = [&](uint64_t seed) {
        TestGame game({.dataFolder = data.Path(), .seed = seed});
        return std::pair(Random().Bits(), ThePlatform().DeviceId());
    };
    const auto first = launch(5);
    EXPECT_EQ(launch(5), first);
    EXPECT_NE(launch(6).first, first.first);
}

TEST(Launch, ADamagedSettingsStoreDoesNotKeepTheGameFromStarting) {
    const TempFolder data;
    // The text breaks off inside a string, so it cannot be parsed as JSON.
    data.Write(SettingsStore::FILE_NAME, "{\"cut");
    TestGame game({.scene = Application::FIRST_SCENE, .dataFolder = data.Path()});
    // ElementsAre with one matcher also demands that there is no other warning.
    EXPECT_THAT(game.Logged().Warnings(), ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(ReadFile(data / SettingsStore::DAMAGED_FILE_NAME), "{\"cut");
}

}  // namespace
