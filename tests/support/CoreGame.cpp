/*
 * Puts the core game on a small world whose levels a test knows, and makes saves to test with. The
 * constructor writes the world and a menu scene as JSON assets and then loads the scene; the
 * lookups read that world back. FullSave is separate from it: it fills a save in memory with
 * marked values, played levels and arcade records. InOwnProcess gives a launch its own copy of the
 * process, so what it changes in memory does not reach the test that called it.
 */
#include "support/CoreGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/saves/PersistentStorage.h"
#include "level/world/WorldDataList.h"

namespace {

constexpr int LEVELS_IN_A_REGION = 15;

constexpr const char* SCENE = R"({ "children": {
    "Managers": { "base": "Prefabs/Managers/Surviving" },
    "Dialogs": { "base": "Prefabs/Managers/Dialogs" },
    "Fader": { "base": "Prefabs/Managers/LevelFader" } } })";

// The extra fields are pasted in ahead of "mId", so they must be empty or end with a comma. With
// one collectible in each level, the number of stars equals the number of levels. RegionText("B",
// 2) lists B1 and B2, while A2 alone also gets the link to Branch.
std::string RegionText(std::string_view id, int levels, std::string_view fields = {}) {
    std::string list;
    for (int number = 1; number <= levels; ++number)
        list += fmt::format(R"({}{{"mFileName": "{}{}", "mNbCollectibles": 1, "mTimeAttackOptimalTime": 10{}}})",
                            number > 1 ? "," : "", id, number,
                            id == "A" && number == 2 ? R"(, "mRegionIdLinked": "Branch")" : "");
    return fmt::format(R"({{{} "mId": "{}", "mNbTotalStars": {}, "mLevels": [{}]}})", fields, id, levels, list);
}

// Ids are the only ties between areas and regions here, so a region that is renamed must change in
// its own text and wherever an area, a next region or a link names it.
std::string WorldText() {
    return R"({ "mAreaMainId": "Main", "mAreaDemoId": "Main", "mAreaSpikesId": "Spikes", "mAreaIceId": "Ice",
        "mAreaGhostId": "Ghost",
        "mAreas": [{"mId": "Main", "mRegionIdStart": "A"}, {"mId": "Spikes", "mRegionIdStart": "S"},
                   {"mId": "Ice", "mRegionIdStart": "I"}, {"mId": "Ghost", "mRegionIdStart": "G"}],
        "mRegionsList": [)" +
           RegionText("A", 3, R"("mNextRegionId": "B",)") + "," +
           RegionText("B", 2, R"("mNextRegionId": "C", "mCanBeUnlockedWithMedals": true, "mUnlockMedalsCount": 2,
                                 "mUnlockMedalsType": "eStar",)") +
           "," + RegionText("C", 1, R"("mCanBeUnlockedWithMedals": true, "mUnlockMedalsCount": 3,
                                 "mUnlockMedalsType": "eTimer",)") +
           "," + RegionText("Branch", 1, R"("mCanBeUnlockedWithMedals": true,)") + "," + RegionText("S", 1) + "," +
           RegionText("I", 1) + "," + RegionText("G", 1) + "]}";
}

void AddPlayedLevel(UserData_Global& save, int number) {
    // A new region starts at each multiple of 15, so numbers must come in order from 0 for back()
    // to find the right one. Twenty levels make Region0 with levels 0 to 14 and Region15 with 15
    // to 19.
    if (number % LEVELS_IN_A_REGION == 0) {
        UserData_Region& region = *save.mRegionList.emplace_back(std::make_unique<UserData_Region>());
        region.mId = fmt::format("Region{}", number);
        region.mIsUnlocked = region.mWasUnlockedOnMap = true;
    }
    UserData_Level& level = *save.mRegionList.back()->mLevelsList.emplace_back(std::make_unique<UserData_Level>());
    level.mLevelId = fmt::format("level{}", number);
    level.mIsUnlocked = level.mIsCompleted = level.mIsSkipped = level.mHintAcquired = true;
    level.mNbKeysCollected = 2;
    level.mNbMoveMinDone = 14;
    level.mNbStarsCollected = 1;
    level.mTimeAttackMinTime = 12.3456f;
    level.mResetCount = 7;
    level.mMoveCount = 300;
    level.mTimePlayedMs = 90'000;
}

void AddArcade(UserData_Global& save) {
    UserData_Arcade& arcade = *save.mUserDataArcade;
    arcade.mRank = 2;
    arcade.mExperience = 500;
    // The numbers from here to the run count all differ, so two fields swapped in saving or
    // loading would show.
    arcade.mLastFirstGameDay = 21;
    arcade.mChestPoint = 22;
    arcade.mTotalObtainedChestAmount = 23;
    arcade.mMaxChestAmount = 24;
    arcade.mChestOpenTimeStamp = 25;
    arcade.mExtraChestOpenTimeStamp = 26;
    arcade.mRunCount = 27;
    arcade.mArcadeModeOpened = true;

    auto& best = save.mLeaderboard_Global->GetLeaderBoardLeaguel(3);
    best.mUserBestScore = 900;
    best.mAvatar = "hat";
    best.mPlayerRank = 2;
    best.mUnixUtcTimeStamp = 31;
    best.mWasSentToCloudLeaderBoard = true;

    auto& table = save.mLeaderboard_Global->mMapCacheLeaderBoardLeague[3];
    // The table has to exist before its row, since the entry is constructed with a reference to
    // it. It stands under league 3, the same league as the best score above.
    table = std::make_unique<LeaderBoardsCore::LeaderBoardLeague>(3);
    auto& row = *table->mListScores.emplace_back(std::make_unique<LeaderBoardsCore::ScoreEntry>(*table));
    row.mPlayerId = "id";
    // Letters outside ASCII put the text encoding to the test as well.
    row.mPlayerName = "Зоя";
    row.mPlayerPlatformId = "platform";
    row.mPlayerAvatar = "cap";
    row.mPlayerCountry = "NL";
    row.mPlayerScore = 1200;
    row.mPlayerRank = 4;
}

}  // namespace

CoreGame::CoreGame(const GameOptions& options) : TestGame(options) {
    // Both files must be in place before LoadScene, which reads the menu written here.
    WriteAsset("Resources/World.json", WorldText());
    WriteAsset("Scenes/Menu.json", SCENE);
    LoadScene("Menu");
}

RegionDefData& CoreGame::Region(std::string_view id) {
    RegionDefData* region = WorldDataList::Packaged().GetRegionDefinition(id);
    // An unknown id fails with its name in the message instead of a null dereference.
    return region ? *region : throw std::runtime_error(fmt::format("the world has no region \"{}\"", id));
}

LevelDefData* CoreGame::LevelOf(std::string_view region, int number) {
    // Numbers count from 1, so LevelOf("A", 3) reads index 2.
    return &Region(region).mLevels.at(number - 1);
}

std::unique_ptr<UserData_Global> CoreGame::SaveOnDisk() {
    // Loads a separate copy from storage, so a test can compare what was written with the live
    // save that Save() gives.
    return PersistentStorage::LoadFromLocal<UserData_Global>("user_default", GameManager::SAVE_MAJOR_VERSION);
}

void InOwnProcess(const std::function<void()>& launch) {
    // Output still in the buffers would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An exception becomes a recorded failure, so the child still reaches its own exit below
        // and does not run on into the rest of the tests.
        EXPECT_NO_THROW(launch());
        std::fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent. It does
        // not flush either, hence the flush before it. The exit code is 1 if a check failed and 0
        // if not.
        _exit(testing::Test::HasFailure());
    }
    // Starts at -1 so that a failed waitpid also fails the check below. A child killed by a signal
    // gives a status other than 0 too.
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the launch failed";
}

std::unique_ptr<UserData_Global> FullSave(int levels) {
    auto save = std::make_unique<UserData_Global>();
    save->SetUserName("Ada");
    save->mUserVantrelUniqueID = "me";
    save->mHasCompletedTutorial = save->mHasPlayedAtLeastOnce = save->mAdRemoverEnabled = true;
    save->mPowerIncentiveShown = save->mInviteToRateDialogAccepted = save->mHasCompletedDragPosTuto = true;
    save->mDoNotGoToLastUnlockLevelOnArea = true;
    save->mWaitingToAppearOnMapAreasIds = {"Ice"};
    save->mAlreadyDisplayedDialogs = {"hello", "bye"};
    save->mAlreadyVisitedAreasIds = {"Main"};
    save->mProcessedProductId = {"product"};
    // These three ids exist in CoreGame's world, but the played levels added below have names of
    // their own that do not.
    save->mCurrentAreaId = "Main";
    save->mCurrentRegionId = "A";
    save->mCurrentLevelId = "A2";
    save->mUserCountry = "FR";
    save->mCurrentEnergy = 3;
    // Larger than 32 bits can hold, so a time cut short on its way to disk or back would show.
    save->mLastConsumeTimestampSeconds = 5'000'000'000;
    save->mCurrencyAmount = -5;
    save->mCompletionPoints = 11;
    save->mCurrencyUsed = 12;
    save->mInviteToRateDialogDisplayedCount = 13;
    save->mVersionNewSaveCreated = 10203;
    save->UserProperties().Set("key", "value");

    UserData_InventoryItem& item = save->GetInventoryItemOrCreate("hat");
    item.mEquipped = item.mUnlocked = true;
    item.mCount = 6;
    for (int number = 0; number < levels; ++number)
        AddPlayedLevel(*save, number);
    AddArcade(*save);
    return save;
}
