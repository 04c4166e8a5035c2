/*
 * Checks how a device's save and the copy in the cloud are compared, offered, replaced, uploaded
 * and deleted, along with achievements, conflict rules and the wording of long dates. In the
 * CloudSave tests a folder plays the cloud: SetUp fills it from a first device in a process of its
 * own, and Launch starts the second device on the same folder. Upload changes the gems and
 * GemsInCloud reads back what arrived, so the gem count shows which save the cloud holds.
 */
#include <gmock/gmock.h>

#include "core/items/GameItemManager.h"
#include "core/saves/LongDates.h"
#include "core/saves/PersistentStorage.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/games/LocalGamesService.h"
#include "support/CoreGame.h"
#include "ui/dialogs/Dialog.h"

namespace {

using Status = GamesService::Status;

/// The first device has played, and has put a save with 12 points and 40 gems in the cloud. A test is the second.
class CloudSave : public testing::Test {
protected:
    void SetUp() override {
        // A separate process keeps the first device's singletons and settings out of the test;
        // only the service folder on disk is shared. The game is closed inside it, before the
        // process ends.
        InOwnProcess([&] {
            Launch();
            mGame->Save().mCompletionPoints = 12;
            GameItemManager::GetInstance()->ModifyPowerResourceCount(1, false);
            Upload(40);
            mGame.reset();
        });
    }

    void Launch(const std::string& failing = {}) {
        mGame.emplace();
        // The folder and the failing requests must be set before CloudInit, which signs in and
        // compares the saves. The wait gives both time to finish.
        ThePlatform().configuration.Set("gamesService.folder", mService.Path().string());
        SetFailing(failing);
        GameManager::sInstance->CloudInit({});
        mGame->Wait(1.5);
    }

    static void SetFailing(const std::string& requests) {
        ThePlatform().configuration.Set("gamesService.failing", requests);
    }

    void Upload(int moreGems, bool atOnce = true) {
        mGame->Save().ModifyCurrencyAmount(moreGems, atOnce, false);
        mGame->Wait(1);
    }

    bool IsOffered() { return mGame->Find<Dialog>("YesNoDialog").IsShown(); }

    int GemsInCloud() {
        // Clears the failing requests so that the read itself succeeds, and they stay cleared for
        // the rest of the test. The answer arrives within the next frames; -1 means that there is
        // no save.
        SetFailing("");
        int gems = -1;
        PersistentStorage::CloudLoad<UserData_Global>(
            "user_default", 1, [&](bool, auto save) { gems = save ? save->mCurrencyAmount : -1; });
        mGame->Frames(3);
        return gems;
    }

    TempFolder mService;
    std::optional<CoreGame> mGame;
};

TEST_F(CloudSave, TheRicherCopyIsOfferedAndTaken) {
    Launch();
    ASSERT_TRUE(IsOffered());
    mGame->Save().mUserCountry = "NL";
    GameItemManager& items = *GameItemManager::GetInstance();
    items.ModifyPowerResourceCount(5, false);
    items.Equip(items.GetItemById("skin_Pirate"), true);
    // While the offer is open nothing may be uploaded, or this poorer save would replace the copy
    // being offered.
    Upload(1);
    EXPECT_EQ(GemsInCloud(), 40);

    mGame->Tap("YesNoDialog/Panel/Answers/Yes");
    EXPECT_EQ(mGame->SaveOnDisk()->mCompletionPoints, 12);
    // The country belongs to the device and survives the exchange, while its gem, power resources
    // and skin give way to the cloud's copy.
    EXPECT_EQ(mGame->Save().mUserCountry, "NL");
    EXPECT_EQ(mGame->Save().mCurrencyAmount, 40 + 55);
    EXPECT_EQ(GameItemManager::GetItemAmount(GameItemManager::POWER_RESOURCE_ITEM_ID), 0);
    EXPECT_EQ(items.mSkinManager.GetSkinInfos(), "skin_Default");
    // Uploads work again after the answer: 95 + 5 = 100.
    Upload(5);
    EXPECT_EQ(GemsInCloud(), 100);
    EXPECT_THAT(mGame->Logged().Errors(), testing::IsEmpty());
}

TEST_F(CloudSave, ADeclinedCopyIsLeftAloneAndNotOfferedAgain) {
    Launch();
    mGame->Tap("YesNoDialog/Panel/Answers/No");
    Upload(1);
    GameManager::sInstance->CloudCheckPreviousSave(true, "", {});
    Upload(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(mGame->Save().mCompletionPoints, 0);
    EXPECT_EQ(GemsInCloud(), 40);

    // Switching sync on again calls for a new comparison. As long as that fails, the cloud copy
    // might be the better one, so the upload must be held back.
    SetFailing("read");
    GameManager::SetCloudSyncEnabled(true, true);
    GameManager::sInstance->CloudCheckPreviousSave(true, "", {});
    Upload(1);
    EXPECT_EQ(GemsInCloud(), 40) << "sync was switched on again, and the comparison failed";
}

TEST_F(CloudSave, AFailingServiceLosesNothing) {
    // Each failing request gets a fresh process, but all share the folder, so a save lost in one
    // round would show in the next as well.
    for (const char* failing : {"signIn", "open", "read"}) {
        SCOPED_TRACE(failing);
        InOwnProcess([&] {
            Launch(failing);
            EXPECT_FALSE(IsOffered());
            SetFailing("");
            GameManager::SetCloudSyncEnabled(true, false);
            PersistentStorage::CloudAuthenticate({}, false);
            Upload(1);
            EXPECT_EQ(GemsInCloud(), 40);
            mGame.reset();
        });
    }
}

TEST_F(CloudSave, UploadsAreSpacedUnlessTheClockWentBack) {
    Launch();
    mGame->Tap("YesNoDialog/Panel/Answers/Yes");
    Upload(5);
    const struct {
        int clockChange;
        int gems;
    } steps[] = {{100, 100}, {100, 102}, {-5000, 103}};
    // The cloud holds 100 at first. After 100 s the 101st gem is kept back, after another 100 s
    // the upload brings 102, and a clock set back by 5000 s does not block the next one, which
    // brings 103.
    for (const auto& [clockChange, gems] : steps) {
        mGame->GetClock().SetUtc(mGame->GetClock().UtcNow() + std::chrono::seconds(clockChange));
        Upload(1, false);
        EXPECT_EQ(GemsInCloud(), gems) << clockChange;
    }
}

TEST_F(CloudSave, OnlyARealDeletionIsAnnounced) {
    // The failing read also keeps the offer from opening over the test.
    Launch("read delete");
    const auto isAnnounced = [&] { return mGame->Find("Toaster/Root").GetTransform().LocalScale().x > 0; };
    GameManager::sInstance->CloudDeleteSaves();
    mGame->Wait(0.5);
    EXPECT_FALSE(isAnnounced());
    EXPECT_EQ(GemsInCloud(), 40);

    // GemsInCloud has cleared the failing requests, so this second deletion goes through.
    GameManager::sInstance->CloudDeleteSaves();
    mGame->Wait(0.5);
    EXPECT_TRUE(isAnnounced());
    EXPECT_EQ(GemsInCloud(), -1);
}

TEST_F(CloudSave, AchievementsAreKeptAndShown) {
    Launch("read");
    mGame->Save().UnlockArea("Ice", false);
    bool closed = false;
    GameManager::sInstance->ShowAchievemnts([&] { closed = true; });
    mGame->Wait(1);
    const std::string list = "AchievementsSheet/Panel/List/Content/";
    EXPECT_EQ(mGame->Find<Text>("AchievementsSheet/Panel/Message").GetText(), "1 of 12 earned");
    const struct {
        const char* row;
        const char* name;
        const char* effect;
        bool earned;
    } rows[] = {{"UNLOCK_SPIKES", "Mind your step", "Discover the land of spikes.", false},
                {"UNLOCK_ICE", "Breaking the ice", "Discover the land of ice.", true},
                {"200_LEVELS_COMPLETED", "Cube master", "Complete 200 levels.", false}};
    for (const auto& [row, name, effect, earned] : rows) {
        EXPECT_EQ(mGame->Find<Text>(list + row + "/Name").GetText(), name);
        EXPECT_EQ(mGame->Find<Text>(list + row + "/Effect").GetText(), effect);
        EXPECT_EQ(mGame->Find(list + row + "/Earned").IsActive(), earned) << row;
        // The name of an achievement that is not earned is drawn partly transparent.
        EXPECT_EQ(mGame->Find<Text>(list + row + "/Name").GetColor().a < 1, !earned) << row;
    }
    mGame->Tap("AchievementsSheet/Panel/Close");
    EXPECT_TRUE(closed);
}

TEST(LocalGamesService, SettlesAConflictByTheRuleAskedFor) {
    using enum GamesService::ConflictRule;
    TestGame game;
    LocalGamesService service;
    service.Authenticate([](Status) {});
    game.Frames();
    for (const auto& [rule, winner] : {std::pair{MostRecentlySaved, "later"}, {LongestPlaytime, "longer"}}) {
        // Both devices opened it before either had saved.
        service.Commit({.name = winner, .description = "longer", .playedMs = 900}, {1}, [](Status) {});
        // The pause makes the two saving times differ; without it the most recent save would not
        // be clear.
        game.Wait(1);
        service.Commit({.name = winner, .description = "later", .playedMs = 5}, {2}, [](Status) {});
        std::string kept;
        // Naming the save after the expected winner gives each rule a conflict of its own. The
        // commit with 900 ms played wins by playtime, the one made second by date.
        service.Open(winner, rule, [&](Status, const auto& saved) { kept = saved.description; });
        game.Frames();
        EXPECT_EQ(kept, winner);
    }
}

}  // namespace

TEST(LongDates, AreWrittenAsTheDevicesLanguageWritesThem) {
    // The fields are filled by hand, so the weekday has to fit the date: months count from 0 and
    // weekdays from Sunday, which makes 11 December and 2 Tuesday.
    std::tm afternoon{};
    afternoon.tm_year = 2026 - 1900;
    afternoon.tm_mon = 11;
    afternoon.tm_mday = 29;
    afternoon.tm_wday = 2;
    afternoon.tm_hour = 13;
    afternoon.tm_min = 5;
    afternoon.tm_sec = 9;
    // Both id and in stand for Indonesian, and a language without a format of its own, such as ja,
    // gets the English one.
    const struct {
        const char* language;
        const char* written;
    } cases[] = {
        {"en", "Tuesday, December 29, 2026 1:05:09 PM"},
        {"fr", "mardi 29 décembre 2026 13:05:09"},
        {"nl", "dinsdag 29 december 2026 13:05:09"},
        {"de", "Dienstag, 29. Dezember 2026 13:05:09"},
        {"es", "martes, 29 de diciembre de 2026 13:05:09"},
        {"id", "Selasa, 29 Desember 2026 13.05.09"},
        {"in", "Selasa, 29 Desember 2026 13.05.09"},
        {"ru", "вторник, 29 декабря 2026 г. 13:05:09"},
        {"pt", "terça-feira, 29 de dezembro de 2026 13:05:09"},
        {"", "Tuesday, December 29, 2026 1:05:09 PM"},
        {"ja", "Tuesday, December 29, 2026 1:05:09 PM"},
    };
    for (const auto& [language, written] : cases)
        EXPECT_EQ(LongDateAndTime(afternoon, language), written) << language;

    // Hour 0 is written as 12 on the English 12-hour clock and as a single 0 in Spanish.
    std::tm midnight = afternoon;
    midnight.tm_hour = 0;
    EXPECT_EQ(LongDateAndTime(midnight, "en"), "Tuesday, December 29, 2026 12:05:09 AM");
    EXPECT_EQ(LongDateAndTime(midnight, "es"), "martes, 29 de diciembre de 2026 0:05:09");
}
