/*
 * Checks what the save file holds after bursts of changes, failing disks, kills, resets and new
 * launches. The usual path is that Earn changes the save in memory, frames or a loss of focus let
 * the game write it, and GemsOnDisk reads the file back. FailAt makes one step of writing fail
 * until Sabotage({}) lifts it again. Where one launch must not leave its statics to the next, it
 * runs in its own process, so that only the folder passes between them.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/items/GameItemManager.h"
#include "core/saves/PersistentStorage.h"
#include "core/settings/PersistentSettings.h"
#include "engine/math/Random.h"
#include "engine/render/Rendering.h"
#include "platform/Platform.h"
#include "presentation/audio/AudioManager.h"
#include "support/CoreGame.h"

namespace {

using Step = Files::Step;

constexpr const char* SAVE_FILE = "user_default_1_1.bin";

// The hook answers a step with an error number, where 0 lets it go on, so only the chosen step
// meets a full disk.
void FailAt(Step failing) {
    ThePlatform().files.Sabotage([failing](Step step, const Files::Path&) { return step == failing ? ENOSPC : 0; });
}

// Gives -1 when no save can be read, which keeps a missing file apart from a balance of 0.
int GemsOnDisk() {
    const auto save = CoreGame::SaveOnDisk();
    return save ? save->mCurrencyAmount : -1;
}

void Earn(int gems) {
    CoreGame::Save().ModifyCurrencyAmount(gems, false, false);
}

TEST(SaveFiles, ABurstOfRequestsIsWrittenOnceFiveFramesAfterTheLast) {
    CoreGame game;
    game.Wait(1);
    Earn(1);
    game.Frames(2);
    Earn(1);
    // Six frames have now passed since the first request but only four since the second, so a file
    // still at 0 shows that a new request starts the count again.
    game.Frames(4);
    EXPECT_EQ(GemsOnDisk(), 0);
    game.Frames(1);
    EXPECT_EQ(GemsOnDisk(), 2);
    EXPECT_FALSE(ThePlatform().files.Exists("user_default_1_1.tmp"));
}

TEST(SaveFiles, AFailureAtAnyStepLeavesAWholeSaveAndIsTriedAgain) {
    CoreGame game;
    game.Wait(1);
    for (const Step step : {Step::Create, Step::Write, Step::SyncFile, Step::Rename, Step::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        const int before = GemsOnDisk();
        FailAt(step);
        Earn(1);
        game.Wait(1);
        // SyncFolder comes after the rename, so the new save is already in place when it fails.
        // The steps before must leave the old file whole: Write starts from 1 gem and leaves 1,
        // while SyncFolder starts from 4 and shows 5.
        EXPECT_EQ(GemsOnDisk(), step == Step::SyncFolder ? before + 1 : before);
        ThePlatform().files.Sabotage({});
        // Nothing is earned here, so the gem can reach the disk only by a retry of the failed
        // write.
        game.Wait(3);
        EXPECT_EQ(GemsOnDisk(), before + 1);
    }
}

TEST(SaveFiles, AFullDiskIsWarnedOfOnceAStreakOfFailures) {
    CoreGame game;
    game.Wait(1);
    const auto warned = [&game](std::string_view about) {
        const auto isAbout = [about](const std::string& line) { return line.find(about) != std::string::npos; };
        return std::ranges::count_if(game.Logged().Warnings(), isAbout);
    };
    for (int streak = 1; streak <= 2; ++streak) {
        FailAt(Step::Write);
        Earn(1);
        // A new value in each round gives the preferences something to write as well.
        ThePlatform().settings.SetInt("streak", streak);
        game.Wait(30);  // Retried every two seconds, and the preferences every five.
        EXPECT_EQ(warned("cannot SaveData"), streak);
        EXPECT_EQ(warned("The preferences were not saved"), streak);
        ThePlatform().files.Sabotage({});
        // Six seconds outlast both retry periods, so both writes succeed and the streak ends. Only
        // then may the next failure warn again.
        game.Wait(6);
        EXPECT_EQ(GemsOnDisk(), streak);
    }
}

TEST(SaveFiles, WhatWritesCutShortLeftIsRemovedAtTheNextStart) {
    const TempFolder folder;
    for (const char* left : {"user_default_1_1.tmp", "preferences.tmp", "LC/Main_Wood_Meadow_01.tmp"})
        folder.Write(left, "half of it");
    folder.Write("notes.txt", "not a write of the game's");
    CoreGame game({.dataFolder = folder.Path()});
    for (const char* left : {"user_default_1_1.tmp", "preferences.tmp", "LC/Main_Wood_Meadow_01.tmp"})
        EXPECT_FALSE(std::filesystem::exists(folder / left)) << left;
    EXPECT_EQ(ReadFile(folder / "notes.txt"), "not a write of the game's");
}

TEST(SaveFiles, PauseAndQuitWriteWhatIsPending) {
    CoreGame game;
    Earn(1);
    game.SetFocus(false);
    EXPECT_EQ(GemsOnDisk(), 1);
    Earn(1);
    game.Quit();
    EXPECT_EQ(GemsOnDisk(), 2);
}

/// Counts up in the save for ever, and tells `reports` each number that it has written.
[[noreturn]] void SaveUntilKilled(int reports) {
    const auto save = CoreGame::SaveOnDisk();
    while (save) {
        ++save->mCurrencyAmount;
        // The number is reported after the save returns, so the disk may be one ahead of the pipe
        // but never behind it.
        if (!PersistentStorage::SaveToLocal("user_default", 1, 0, *save) ||
            write(reports, &save->mCurrencyAmount, sizeof(int)) < 0)
            break;
    }
    // Ends the forked child without running the exit handlers it shares with the test program.
    _exit(1);
}

TEST(SlowSaveFiles, AProcessKilledWhileItSavesKeepsItsProgress) {
    const TempFolder folder;
    ThePlatform().OpenDataFolder(folder.Path());
    ASSERT_TRUE(PersistentStorage::SaveToLocal("user_default", 1, 0, *FullSave(30)));
    RandomStream random(1);
    for (int round = 0; round < 300; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveUntilKilled(ends[1]);
        // The parent must drop its copy of the writing end, or the draining loop below would wait
        // for ever instead of seeing the end of the pipe.
        close(ends[1]);

        int written = 0;
        // Blocks until the child has finished one save. If the child gave up before that, the pipe
        // closes and read returns 0.
        const bool isSaving = read(ends[0], &written, sizeof written) > 0;
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Drains the pipe to the last number sent; the final read returns 0 and leaves written as
        // it was.
        while (read(ends[0], &written, sizeof written) > 0) {
        }
        close(ends[0]);

        const auto save = CoreGame::SaveOnDisk();
        ASSERT_TRUE(isSaving && save) << "round " << round;
        // If 41 was the last report, a kill before the next save took its place leaves 41, and a
        // kill between that save and its report leaves 42.
        ASSERT_THAT(save->mCurrencyAmount, testing::AnyOf(written, written + 1)) << "round " << round;
    }
}

TEST(SaveFiles, TheFirstUnreadableSaveIsKept) {
    const TempFolder folder;
    for (const char* damaged : {"the first damage", "the second"}) {
        folder.Write(SAVE_FILE, damaged);
        InOwnProcess([&] {
            CoreGame game({.dataFolder = folder.Path()});
            EXPECT_TRUE(game.Logged().Contains("Save Exists, but deserialization failed!!"));
            EXPECT_EQ(game.Save().mCurrentLevelId, "A1");
        });
        EXPECT_EQ(ReadFile(folder / "user_default_1_1.bakError"), "the first damage");
    }
}

TEST(SaveFiles, ANameCannotLeadOutOfTheFolder) {
    const TempFolder folder;
    // The data folder lies one level below the file, so ../x would reach x_1_1.bin if the name
    // were followed as a path.
    ThePlatform().OpenDataFolder(folder / "data");
    const auto outside = folder.Write("x_1_1.bin", "not ours");
    UserData_Global save;
    for (const std::string& name :
         {std::string("../x"), std::string("..\\x"), (folder / "data/../x_1_1.bin").string()}) {
        EXPECT_FALSE(PersistentStorage::SaveExists(name, 1)) << name;
        EXPECT_FALSE(PersistentStorage::SaveToLocal(name, 1, 0, save)) << name;
        EXPECT_FALSE(PersistentStorage::Delete(name, 1)) << name;
    }
    EXPECT_EQ(ReadFile(outside), "not ours");
}

TEST(SaveFiles, AResetKeepsTheCountryAndSaysWhenItFails) {
    CoreGame game;
    game.Save().mUserCountry = "NL";
    Earn(9);
    game.Wait(1);
    FailAt(Step::Delete);
    EXPECT_FALSE(GameManager::ResetSavegame());
    EXPECT_EQ(game.Save().mCurrencyAmount, 9);

    ThePlatform().files.Sabotage({});
    EXPECT_TRUE(GameManager::ResetSavegame());
    EXPECT_EQ(game.Save().mCurrencyAmount, 0);
    EXPECT_EQ(game.Save().mUserCountry, "NL");
}

TEST(SaveFiles, EachDemoRunHasAFileThatCanBeOpenedAgain) {
    CoreGame game;
    GameManager::sInstance->mDemoMode = true;
    Earn(7);
    game.Wait(1);
    GameManager::ResetSavegame();
    EXPECT_EQ(GameManager::GetSaveName(), "demo_00001");
    EXPECT_EQ(game.Save().mCurrencyAmount, 0);

    // The run just begun is not listed yet, so the one entry is the earlier run with its 7 gems.
    const auto runs = GameManager::GetListExistingSave("demo_");
    ASSERT_EQ(runs.size(), 1u);
    GameManager::ForceLoadSavegame(runs[0]);
    EXPECT_EQ(game.Save().mCurrencyAmount, 7);
}

TEST(SaveFiles, ProgressSkinAndSettingsOutliveALaunch) {
    const TempFolder folder;
    const GameOptions device{.dataFolder = folder.Path(), .size = {1080, 1920}};
    InOwnProcess([&] {
        CoreGame game(device);
        GameManager::SetLevelCompleted(game.LevelOf("A", 1), 0, 1, 9, 0);
        GameItemManager& items = *GameItemManager::GetInstance();
        items.Equip(items.GetItemById("skin_Cloud"), true);
        items.Equip(items.GetItemById("skin_Pirate"), true);
        items.ModifyPowerResourceCount(3, false);
        GameManager::SaveUserData(true, false);

        AudioManager::SetMusicVolume(0.6666f, true);
        GameManager::sInstance->mDemoMode = GameManager::sInstance->m30fps = true;
        GameManager::sInstance->SetQuality(GameManager::EQuality::eMedium);
        PersistentSettings::SaveSettings();
    });

    CoreGame game(device);
    EXPECT_EQ(game.Save().mTmpNbTotalMedalsCollected_Star, 1);
    EXPECT_EQ(GameItemManager::GetSkinManager()->GetSkinInfos(), "skin_Pirate");
    EXPECT_EQ(game.Save().mCurrencyAmount, 165);
    EXPECT_EQ(GameItemManager::GetInstance()->GetPowerResourceCount(), 0);
    // The volume is cut to thousandths, not rounded, which would have given 0.667.
    EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 0.666f);
    EXPECT_TRUE(AudioManager::IsMusicMuted() && GameManager::sInstance->m30fps && GameManager::sInstance->mAdsEnabled);
    EXPECT_FALSE(GameManager::IsDemoMode());
    EXPECT_FLOAT_EQ(Rendering::ResolutionScale(), 900.f / 1080);
    EXPECT_EQ(Rendering::Samples(), 2);

    FailAt(Step::Create);
    PersistentSettings::SaveSettings();  // The demo switch differs from the file.
    ThePlatform().files.Sabotage({});
    // The failed save must not count as done, so the first call writes, while the second finds
    // nothing changed.
    for (const bool writes : {true, false}) {
        game.Logged().Clear();
        PersistentSettings::SaveSettings();
        EXPECT_EQ(game.Logged().Contains("Settings Saved!"), writes);
    }
}

}  // namespace
