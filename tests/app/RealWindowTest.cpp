#include <csignal>

#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/math/Math.h"
#include "platform/desktop/SystemClock.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, BLANK = 0xffffff;

/// A display of our own, whose pixels can be read. Points count from its top left.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!Eventually([this] { return mServer.Output().ends_with('\n'); }))
            throw std::runtime_error("Xvfb did not start: " + mServer.Errors());
    }

    std::string Variable() const { return fmt::format("DISPLAY=:{}", std::stoi(mServer.Output())); }

    /// Runs xdotool.
    void Do(std::vector<std::string> command) const {
        command.insert(command.begin(), "xdotool");
        Process tool(command, {.environment = {Variable()}});
        if (tool.Wait(30) != 0)
            throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(command, " "), tool.Errors()));
    }

    void DoToGameWindow(std::vector<std::string> command) const {
        command.insert(command.begin(), {"search", "--sync", "--onlyvisible", "--name", "^Vantrel$"});
        Do(command);
    }

    bool Shows(Int2 point, uint32_t color) const { return ColorAt(point) == color; }
    bool ComesToShow(Int2 point, uint32_t color) const {
        return Eventually([&] { return Shows(point, color); });
    }

private:
    // The server keeps its screen in a file: a header of big-endian numbers, a palette, then the rows.
    uint32_t ColorAt(Int2 point) const {
        constexpr size_t HEADER_SIZE = 0, ROW_SIZE = 48, PALETTE_LENGTH = 76, PALETTE_ENTRY_BYTES = 12;
        const std::string dump = ReadFile(mServer.WorkingFolder() / "Xvfb_screen0");
        const auto wordAt = [&](size_t offset) {
            uint32_t word = 0;
            dump.copy(reinterpret_cast<char*>(&word), sizeof word, offset);
            return word;
        };
        const size_t rows = ntohl(wordAt(HEADER_SIZE)) + ntohl(wordAt(PALETTE_LENGTH)) * PALETTE_ENTRY_BYTES;
        return wordAt(rows + point.y * ntohl(wordAt(ROW_SIZE)) + point.x * sizeof(uint32_t)) & 0xffffff;
    }

    Process mServer{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-fbdir", ".", "-noreset"}};
};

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
