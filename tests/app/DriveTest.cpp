/*
 * Runs the built vantrel-drive as a child process, feeds it a script on standard input through the
 * argument "-", and judges it from outside: by its exit status, its two output streams and the
 * pictures in its working folder. Options reach it on the command line or in a first script line
 * that starts with "#!". Every case waits for the process to end before it reads what was printed
 * or drawn.
 */
#include <gmock/gmock.h>

#include "platform/ImageCodec.h"
#include "support/Process.h"

namespace {

using testing::HasSubstr;

TEST(Drive, PrintsTheStateAndEndsWell) {
    // The script mixes what the reader must put up with: a comment, a blank line, leading spaces,
    // a carriage return, a digit as a key and a last line with no line break.
    Process drive({Process::Built("vantrel-drive"), "--strict", "-"},
                  {.environment = {"DISPLAY"}, .input = "# A comment\n\n  key escape\r\nkey 7\nstate"});
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
    // The whole output has to match, and the middle of the pattern admits no line break, so
    // "state" prints one line and the other commands none.
    EXPECT_THAT(drive.Output(), testing::MatchesRegex("\\{\"scene\":\"[A-Za-z]+\"[^\n]*\\}\n"));
}

TEST(Drive, DrawsPicturesOfTheWindowsSizeWithNoDisplay) {
    // The script asks for 1x1 but tall.png is expected at 90x160: the command line wins over the
    // "#!" line.
    Process drive({Process::Built("vantrel-drive"), "--strict", "--size", "90x160", "-"},
                  {.environment = {"DISPLAY"}, .input = "#! --size 1x1\nshot tall.png\nresize 200x100\nshot wide.png"});
    ASSERT_EQ(drive.Wait(), 0) << drive.Errors();
    EXPECT_EQ(ImageCodec::DecodePng(ReadFile(drive.WorkingFolder() / "tall.png")).value().size, glm::ivec2(90, 160));
    EXPECT_EQ(ImageCodec::DecodePng(ReadFile(drive.WorkingFolder() / "wide.png")).value().size, glm::ivec2(200, 100));
}

TEST(Drive, ALoggedErrorIsAFailureOnlyWhenStrict) {
    for (const auto& [options, status] : {std::pair{"#!", 0}, {"#! --strict", 1}}) {
        Process drive({Process::Built("vantrel-drive"), "--scene", "LogsAnError", "-"}, {.input = options});
        EXPECT_EQ(drive.Wait(), status) << options;
        EXPECT_THAT(drive.Errors(), HasSubstr("\"Twin\" is listed twice"));
    }
}

TEST(Drive, StopsAtTheFirstFailureAndSaysWhere) {
    // In "-:2:" the dash stands for the script's name and 2 for the line that failed.
    const std::pair<std::string, const char*> cases[] = {
        {"wait 0.1\nexpect scene \"Moon\"", "-:2: expect scene \"Moon\": scene is"},
        {"expect weather 1", "there is no \"weather\""},
        {"dance", "no such command"},
        {"wait nan", "not a number"},
        {"wait 1 2", "too much"},
        {"key Hyper", "no key"},
        {"active Nobody", "no object"},
        {"shot nowhere/a.png", "cannot write"},
        {"#! --scene Moon", "no scene"},
        {"#! --size 0x5", "not a size"},
        {"#! --lang in", "does not speak \"in\""},
    };
    for (const auto& [script, reason] : cases) {
        // With "state" added after the failing line, a run that carried on would print something;
        // the empty output below shows that it stopped.
        Process drive({Process::Built("vantrel-drive"), "-"}, {.input = script + "\nstate"});
        EXPECT_EQ(drive.Wait(), 1) << script;
        EXPECT_THAT(drive.Errors(), HasSubstr(reason)) << script;
        EXPECT_EQ(drive.Output(), "") << script;
    }
}

TEST(Drive, SpeaksTheGamesLanguagesByTheirCodes) {
    for (const char* code : {"id", "RU", "en"}) {
        Process drive({Process::Built("vantrel-drive"), "--strict", "--lang", code, "-"}, {.input = "wait 0.1"});
        EXPECT_EQ(drive.Wait(), 0) << code << drive.Errors();
    }
}

TEST(Drive, TheEditorMatchesALevelItLoadedWithSceneryTurnedBackwards) {
    Process drive({Process::Built("vantrel-drive"), "--strict", "-"},
                  {.input = "#! --scene LevelEditor --size 1600x900\nwait 0.2\ntap LoadLevelMenu\nwait 0.1\n"
                            "tap 01.json\nmatches editor Wood_Start/01"});
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
}

// The editor holds no dialogs; the menu holds all but the arcade's results, which belong to the level scene.
TEST(Drive, DialogsThatTheSceneCannotHoldAreLeftOutWithAWord) {
    const struct {
        const char* scene;
        const char* word;
        const char* drawn;
    } cases[] = {{"LevelEditor", "holds no dialogs", nullptr},
                 {"Menu", "cannot hold the dialog ArcadeScore", "menu-Ok.png"}};
    for (const auto& [scene, word, drawn] : cases) {
        Process drive({Process::Built("vantrel-drive"), "--strict", "--scene", scene, "-"},
                      {.input = "wait 0.5\ndialogs menu\nstate"});
        // Status 0 under --strict means that the word about a left-out dialog reaches the error
        // stream without counting as a logged error.
        EXPECT_EQ(drive.Wait(), 0) << scene << drive.Errors();
        EXPECT_THAT(drive.Errors(), HasSubstr(word)) << scene;
        EXPECT_FALSE(std::filesystem::exists(drive.WorkingFolder() / "menu-ArcadeScore.png")) << scene;
        if (drawn) {
            EXPECT_TRUE(std::filesystem::exists(drive.WorkingFolder() / drawn)) << scene;
        }
    }
}

}  // namespace
