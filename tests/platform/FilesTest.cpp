/*
 * Runs a file store on a real folder and checks what ends up on disk. The fixture roots the store
 * at a subfolder of a temporary folder, so a test can act inside the root through the store and
 * place files beside or beneath it through the temporary folder. Failures come from a hook that
 * can fail a chosen step of a write, and from a size limit set in the operating system.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace {

using Step = Files::Step;
using testing::ElementsAre;

struct FilesTest : testing::Test {
    TempFolder temp;
    // Built from temp, so it must stay declared after it.
    Files files{temp / "data/"};
};

TEST_F(FilesTest, WritesCopiesMovesListsAndDeletes) {
    const std::vector<uint8_t> bytes{0, 255, 10};
    files.WriteBytes("LC/b.bin", bytes);
    // The target is absolute and has a doubled slash; it is accepted because it still lies inside
    // the root.
    files.Copy("LC/b.bin", files.Folder().string() + "//LC/c.tmp");
    files.Move("LC/b.bin", "LC/a.bin");
    files.CreateFolder("LC/inner");
    // The order counts here, and the folder "inner" must not be listed.
    EXPECT_THAT(files.List("LC"), ElementsAre(temp / "data/LC/a.bin", temp / "data/LC/c.tmp"));
    EXPECT_EQ(files.ReadBytes("LC/c.tmp"), bytes);

    files.Delete("LC/a.bin");
    files.Delete("LC/a.bin");
    EXPECT_THROW(files.ReadText("LC/a.bin"), FileError);
    EXPECT_THROW(files.ReadText("LC"), FileError);
    EXPECT_TRUE(files.List("nowhere").empty());
}

TEST_F(FilesTest, NoPathLeadsOutOfTheFolder) {
    const std::string secret = temp.Write("data2/secret", "mine");
    // "data2" begins with the root's own name, so comparing the paths as plain text would let it
    // through. The explicit length 4 keeps the null byte and the x after it in the last path.
    const std::string paths[] = {"../data2/secret", "a/../../data2/secret", secret, std::string("..\0x", 4)};
    for (const std::string& path : paths) {
        EXPECT_FALSE(files.Exists(path)) << path;
        EXPECT_THROW(files.ReadText(path), FileError) << path;
        EXPECT_THROW(files.WriteText(path, "x"), FileError) << path;
        EXPECT_THROW(files.Delete(path), FileError) << path;
    }
    EXPECT_THROW(files.WriteText(".", "x"), FileError);
    EXPECT_THROW(Files().WriteText(secret, "x"), FileError);
    EXPECT_EQ(ReadFile(secret), "mine");
}

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesOneWholeFile) {
    // The folder is synced after the rename, so a failure there is still reported although the new
    // text is already in place.
    const std::pair<Step, const char*> cases[] = {{Step::Create, "old"},
                                                  {Step::Write, "old"},
                                                  {Step::SyncFile, "old"},
                                                  {Step::Rename, "old"},
                                                  {Step::SyncFolder, "new"}};
    for (const auto& [failing, left] : cases) {
        SCOPED_TRACE(static_cast<int>(failing));
        files.Sabotage({});
        files.WriteText("save.bin", "old");
        files.Sabotage([failing = failing](Step step, const auto&) { return step == failing ? EIO : 0; });
        EXPECT_THROW(files.WriteText("save.bin", "new"), FileError);
        EXPECT_EQ(files.ReadText("save.bin"), left);
        EXPECT_THAT(files.List(), ElementsAre(temp / "data/save.bin"));
    }
}

TEST_F(FilesTest, ADiskThatFillsUpHalfWayKeepsTheOldFile) {
    files.WriteText("save.bin", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Keeping the hard limit lets an unprivileged process raise the soft one again afterwards.
    const rlimit tight{100, before.rlim_max};
    // By default this signal ends the process; ignored, the write past 100 bytes fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(files.WriteText("save.bin", std::string(200, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(files.ReadText("save.bin"), "old");
}

TEST_F(FilesTest, WhatAnInterruptedWriteLeftBehindIsNoObstacle) {
    // Longer than the new text, so writing over it without truncating would leave its tail behind.
    temp.Write("data/save.tmp", "half of a longer save");
    files.WriteText("save.bin", "new");
    EXPECT_EQ(files.ReadText("save.bin"), "new");
    EXPECT_FALSE(files.Exists("save.tmp"));
}

}  // namespace
