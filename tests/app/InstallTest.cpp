/*
 * Installs the build into a scratch root with cmake, then checks the result in two ways: by the
 * list of its files, and by starting the installed game on a virtual display. Each test makes an
 * installation of its own, and must see that a prefix was found before it builds paths on it.
 */
#include <csignal>
#include <set>

#include <gmock/gmock.h>

#include "platform/ImageCodec.h"
#include "platform/desktop/Folders.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::Not;

// Paths are relative to the folder, so that two trees in different places can be compared. Folders
// themselves are left out, so an empty one goes unnoticed.
std::set<fs::path> FilesUnder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files.insert(entry.path().lexically_relative(folder));
    return files;
}

/// The value of a key of a desktop entry, or nothing.
std::string EntryValue(const std::string& entry, const std::string& key) {
    // The leading line break keeps a key from matching the tail of a longer one; a key on the very
    // first line is therefore not found.
    const size_t start = entry.find('\n' + key + '=');
    if (start == std::string::npos)
        return {};
    const size_t value = start + key.size() + 2;
    // For "\nIcon=vantrel\n" the key is found at 0, the value starts at 0 + 4 + 2 = 6 and the next
    // break is at 13, which gives 7 characters. With no further break the length is huge, and
    // substr stops at the end of the text.
    return entry.substr(value, entry.find('\n', value) - value);
}

/// What `cmake --install` puts under a scratch root, as a packager would make it.
struct Installation {
    Installation() {
        Process install({"cmake", "--install", ProgramFolder()}, {.environment = {"DESTDIR=" + root.Path().string()}});
        if (install.Wait(120) != 0)
            throw std::runtime_error("The installation failed: " + install.Output() + install.Errors());
        // DESTDIR goes before a prefix that is not known here, so the prefix is worked out from
        // the program: usr/bin/vantrel gives usr under the root. It stays empty when there is no
        // bin/vantrel.
        for (const fs::path& file : FilesUnder(root.Path()))
            if (file.filename() == "vantrel" && file.parent_path().filename() == "bin")
                prefix = root / file.parent_path().parent_path();
    }

    TempFolder root;
    fs::path prefix;
};

TEST(Installation, HoldsTheGameItsAssetsAMenuEntryAndAnIconButNoTools) {
    const Installation installed;
    ASSERT_FALSE(installed.prefix.empty()) << "no bin/vantrel";

    std::set<fs::path> others = FilesUnder(installed.prefix);
    // The assets are compared by name further down. What is left is short enough to spell out, so
    // that one extra file is a failure.
    std::erase_if(others, [](const fs::path& file) { return file.native().starts_with("share/vantrel/assets/"); });
    EXPECT_THAT(others, testing::ElementsAre("bin/vantrel", "share/applications/vantrel.desktop",
                                             "share/icons/hicolor/scalable/apps/vantrel.svg"));
    EXPECT_EQ(FilesUnder(installed.prefix / "share/vantrel/assets"), FilesUnder(AssetsFolder()));

    const fs::path entry = installed.prefix / "share/applications/vantrel.desktop";
    Process check({"desktop-file-validate", entry});
    EXPECT_EQ(check.Wait(), 0) << check.Output() << check.Errors();
    // The validator can print warnings and still end with 0, so silence is asked for too.
    EXPECT_EQ(check.Output() + check.Errors(), "");
    const std::string text = ReadFile(entry);
    EXPECT_EQ(EntryValue(text, "Exec"), "vantrel");
    EXPECT_EQ(EntryValue(text, "Icon"), "vantrel");

    const auto icon = ImageCodec::RasteriseSvg(
        ReadFile(installed.prefix / "share/icons/hicolor/scalable/apps/vantrel.svg"), {48, 48});
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->At(24, 24).a, 255);
}

// The program finds its assets from where it lies, so neither the working folder nor a link to it may matter.
TEST(Installation, StartsAndDrawsFromAnyFolderAndThroughALink) {
    const Installation installed;
    ASSERT_FALSE(installed.prefix.empty());
    const fs::path program = installed.prefix / "bin/vantrel";
    const TempFolder elsewhere;
    fs::create_symlink(program, elsewhere / "vantrel");

    const struct {
        std::string way;
        fs::path command;
        fs::path folder;
    } starts[] = {
        {"from the root", program, "/"},
        {"from a folder of its own", program, {}},
        {"through a link", elsewhere / "vantrel", elsewhere.Path()},
    };
    for (const auto& [way, command, folder] : starts) {
        SCOPED_TRACE(way);
        // A fresh display for each start keeps an earlier game's picture from passing for this
        // one's. Declared before the game, it also outlives it.
        const VirtualDisplay display;
        Process game({command},
                     {.environment = {display.Variable(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=none",
                                      "XDG_DATA_HOME=" + (installed.root / "home").string()},
                      .folder = folder});
        display.DoToGameWindow({"windowmove", "0", "0", "windowsize", "270", "480"});
        // The bare screen of the server is only black and white; the game's first frame is neither.
        EXPECT_TRUE(Eventually([&] {
            const uint32_t color = display.ColorAt({135, 240});
            return color != 0x000000 && color != 0xffffff;
        })) << game.Errors();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_THAT(game.Errors(), Not(HasSubstr("error: ")));
    }
}

}  // namespace
