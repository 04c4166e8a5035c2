#include <csignal>

#include <gmock/gmock.h>

#include "engine/math/Math.h"
#include "platform/desktop/SystemClock.h"
#include "support/Fixtures.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, BLANK = 0xffffff;

/// Copies the program, with its assets and the probe scene, and answers the command that starts it there.
std::vector<std::string> InstallWithProbe(const TempFolder& folder) {
    fs::copy(Process::Built("vantrel"), folder.Path());
    fs::copy(AssetsFolder(), folder / "assets", fs::copy_options::recursive);
    fs::copy(Fixture("assets/Scenes/WindowProbe.json"), folder / "assets/Scenes");
    folder.Write("share/vantrel/dev.zuna", "");
    return {folder / "vantrel", "--scene", "WindowProbe"};
}

struct RealWindow : testing::Test {
    void SetUp() override { PlaceWindow({200, 200}); }

    void TearDown() override {
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("error: ")));
    }

    void PlaceWindow(Int2 size) {
        display.DoToGameWindow({"windowmove", "0", "0", "windowsize", std::to_string(size.x), std::to_string(size.y)});
        ASSERT_TRUE(display.ComesToShow({size.x - 5, 5}, RED)) << game.Errors();
        ASSERT_TRUE(display.ComesToShow({size.x / 2, size.y - 5}, BLANK));
    }

    TempFolder folder;
    VirtualDisplay display;
    // No sound card; and all drawing on the main thread, where its cost shows.
    Process game{InstallWithProbe(folder),
                 {.environment = {display.Variable(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=none",
                                  "LP_NUM_THREADS=0", "XDG_DATA_HOME=" + (folder / "share").string()}}};
};

TEST_F(RealWindow, FollowsAResizeAndTakesMouseAndKeys) {
    ASSERT_NO_FATAL_FAILURE(PlaceWindow({600, 400}));
    constexpr Int2 MIDDLE{300, 200};
    display.DoToGameWindow({"windowfocus", "--sync"});

    // The field takes text only from the frame after the click, so typing goes on until some arrives.
    ASSERT_TRUE(Eventually([&] {
        display.Do({"mousemove", "120", "380", "click", "1", "key", "a"});
        return display.Shows(MIDDLE, GREEN);
    }));
    display.Do({"key", "Return"});
    EXPECT_TRUE(display.ComesToShow(MIDDLE, BLUE));
}

TEST_F(RealWindow, SleepsBetweenFrames) {
    SystemClock clock;
    const double before = game.ProcessorSeconds();
    clock.Sleep(1);
    EXPECT_LT((game.ProcessorSeconds() - before) / clock.Monotonic(), 0.3);
}

}  // namespace
