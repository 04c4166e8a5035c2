/*
 * Starts the built game where it cannot or need not open a window, and checks its exit status and
 * what it prints. Failures to start share one helper, which wants status 1 and a single line on
 * the error stream.
 */
#include <gmock/gmock.h>

#include "app/Version.h"
#include "support/Process.h"

namespace {

using testing::HasSubstr;

void ExpectOneLineAndFailure(Process& game, const std::string& reason) {
    EXPECT_EQ(game.Wait(), 1) << reason;
    EXPECT_THAT(game.Errors(), HasSubstr(reason));
    // Counting line breaks catches a second message, which the search for the reason would let
    // pass.
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
}

TEST(Program, TellsItsVersionAndUsageWithNoDisplayAndNoHome) {
    const std::pair<std::string, std::string> cases[] = {{"--version", GameVersion()}, {"--help", "--data DIR"}};
    for (const auto& [option, answer] : cases) {
        Process game({Process::Built("vantrel"), option}, {.environment = {"DISPLAY", "HOME"}});
        EXPECT_EQ(game.Wait(), 0) << option;
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

TEST(Program, WhatKeepsItFromStartingIsOneLineAndAFailure) {
    const struct {
        std::vector<std::string> arguments;
        std::string variable;
        std::string reason;
    } cases[] = {
        {{"--data", "data"}, "DISPLAY", "Cannot open a display"},
        {{"--data", "data"}, "DISPLAY=:31999", "Cannot open a display"},
        {{"--data", "stdin/data"}, "DISPLAY", "Cannot create"},
        {{}, "HOME", "no home folder"},
        {{"--data"}, "DISPLAY", "--data needs a value"},
        {{"--fast"}, "DISPLAY", "Unknown option --fast"},
#ifdef NDEBUG
        {{"--data", "data", "--scene", "Levels"}, "DISPLAY", "developer marker file"},
#endif
    };
    // Taken by value, since the table is const and the program's path has to go in front of the
    // arguments.
    for (auto [command, variable, reason] : cases) {
        command.insert(command.begin(), Process::Built("vantrel"));
        Process game(command, {.environment = {variable, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME"}});
        ExpectOneLineAndFailure(game, reason);
    }
}

TEST(Program, SaysSoWhenItsAssetsAreMissingOrDamaged) {
    const TempFolder folder;
    std::filesystem::copy(Process::Built("vantrel"), folder.Path());
    Process withNone({folder / "vantrel", "--data", "data"});
    ExpectOneLineAndFailure(withNone, "Cannot find the assets folder");

    // The folder now exists but its config.json does not parse: byte 1 is the brace and byte 2 the
    // comma, where a key or a closing brace should stand.
    folder.Write("assets/config.json", "{,}");
    Process withDamaged({folder / "vantrel", "--data", "data"});
    ExpectOneLineAndFailure(withDamaged, "config.json: the JSON is malformed at byte 2");
}

}  // namespace
