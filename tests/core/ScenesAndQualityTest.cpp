/*
 * Checks scene changes, picture quality, frame rate and how play reaches the save. The first tests
 * drive the managers directly and read the result from Screen or the log after some game time. The
 * RecordedPlay tests load or play levels through LevelPlay, and those about quality pass frame
 * lengths to RunFrame to pose as fast or slow devices. Quality, time scale and settings are shared
 * state that outlasts a scene, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "core/items/GameItemManager.h"
#include "core/scenes/LevelFader.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "platform/VirtualWindow.h"
#include "presentation/screen/AutoQualityManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "presentation/screen/ScreenTools.h"
#include "support/CoreGame.h"
#include "support/LevelPlay.h"

namespace {

using EQuality = GameManager::EQuality;

TEST(LevelFader, RunsOneChangeAtATimeAndUncoversAfterAnUnknownScene) {
    CoreGame game;
    std::string order;
    LevelFader::FadeTo([&] { order += "out "; }, [&] { order += "in"; });
    // A fade is already running, so this request and the next are dropped, not queued. That is why
    // "twice" never appears and the unknown scene logs no error yet.
    LevelFader::FadeTo([&] { order += "twice "; });
    LevelFader::sInstance->fadeToLevel("Nowhere", false, nullptr);
    game.Wait(2);
    EXPECT_EQ(order, "out in");
    EXPECT_THAT(game.Logged().Errors(), testing::IsEmpty());

    LevelFader::sInstance->fadeToLevel("Nowhere", false, nullptr);
    game.Wait(2);
    EXPECT_THAT(game.Logged().Errors(), testing::ElementsAre("Cannot find scene!: Nowhere"));
    // Even though no scene was loaded, the screen must be uncovered, or the player would be left
    // behind the fader.
    EXPECT_FALSE(LevelFader::isInFade() || game.Find("Fader").IsActive());
}

TEST(LevelFader, ChangesTheSceneAndTheManagersSurviveOnce) {
    CoreGame game;
    const Ref<LevelFader> oldFader = LevelFader::sInstance;
    const Ref<GameManager> manager = GameManager::sInstance;
    oldFader->FadeToLevelFromButton("Menu");
    game.Wait(2);
    // A Ref turns false once its object is destroyed, which shows that the old scene's fader went
    // with it.
    EXPECT_FALSE(oldFader);
    // Exactly the old manager may be found: it survives the change, and the new scene adds no
    // second one.
    EXPECT_THAT(Scenes::FindAll<GameManager>(SceneObject::Search::All), testing::ElementsAre(manager.Get()));
}

TEST(Quality, ResolutionsAndPresetsFitTheDevice) {
    using enum GameManager::EScreenResolltion;
    CoreGame game({.size = {1080, 1920}});
    GameManager& manager = *GameManager::sInstance;
    for (const auto& [mhz, quality] :
         {std::pair{1300, EQuality::eLow}, {1500, EQuality::eMedium}, {0, EQuality::eHigh}}) {
        ThePlatform().device.processorMhz = mhz;
        manager.SetAutomaticQuality();
        EXPECT_EQ(manager.mCurrentQuality, quality) << mhz;
    }
    // The height follows the screen's shape: 1920 * 720 / 1080 is 1280.
    EXPECT_EQ(manager.GetWidthHeight(eMediumLow, 720), Int2(720, 1280));
    manager.mScreenSizeWidth = 2025;
    manager.mScreenSizeHeight = 2027;
    // Halves go to the even neighbour: 1012.5 becomes 1012 and 1013.5 becomes 1014. Cutting or
    // rounding up would give 1013 for one of them.
    EXPECT_EQ(manager.GetWidthHeight(eLow, 0), Int2(1012, 1014));
}

TEST(BatterySaver, TheLongestWindowWins) {
    CoreGame game;
    // Each call moves the clock on, so the waits below add up.
    const auto rateAfter = [&](double seconds) {
        game.Wait(seconds);
        return Screen::TargetFrameRate();
    };
    BatterySaverManager::SetLowFps(0, true);
    // The low rate applies only with the 30 fps setting on, so the request alone changes nothing.
    EXPECT_EQ(rateAfter(0.1), 60);
    GameManager::sInstance->m30fps = true;
    EXPECT_EQ(rateAfter(0.1), 30);

    BatterySaverManager::SetHighFps(1);
    // The shorter window must not cut the longer one: the rate is still 60 after 0.9 seconds and
    // falls to 30 by 1.1.
    BatterySaverManager::SetHighFps(0.5f);
    EXPECT_EQ(rateAfter(0.9), 60);
    EXPECT_EQ(rateAfter(0.2), 30);

    BatterySaverManager::SetHighFps(BatterySaverManager::UNTIL_FURTHER_NOTICE);
    EXPECT_EQ(rateAfter(5), 60);
    // This does end the open window, but only after its 0.6 seconds: 60 at 0.5 and 30 at 0.7.
    BatterySaverManager::SetLowFps(0.6f, true);
    EXPECT_EQ(rateAfter(0.5), 60);
    EXPECT_EQ(rateAfter(0.2), 30);
}

TEST(AutoQuality, AFrameThatCatchesUpIsNotCounted) {
    AutoQualityManager::Tally tally;
    // An empty tally gives 0 and must not divide by its count of no frames.
    EXPECT_EQ(tally.AverageRate(), 0);
    for (const float seconds : {0.016f, 0.016f, 0.040f, 0.016f})
        tally.Add(seconds);
    EXPECT_EQ(tally.mFastFrames, 3);
    // The short frame after the long one is left out: 3 frames in 0.072 seconds give 41.6, cut to
    // 41. With it, 4 frames in 0.088 seconds would give 45.
    EXPECT_EQ(tally.AverageRate(), 41);
}

TEST(ScreenDensity, FallsIntoBucketsAndHasADefault) {
    TestGame game;
    // The upper edge belongs to its bucket, so 160 gives 1 and 161 gives 1.5. Densities of 0 or
    // above 640 fall back to 1.
    for (const auto& [dpi, factor] : {std::pair(100, 0.75f), {160, 1}, {161, 1.5f}, {640, 3.5f}, {641, 1}, {0, 1}}) {
        game.GetWindow().SetDpi(dpi);
        EXPECT_EQ(DpiTool::getDensityFactor(), factor) << dpi;
    }
    // The loop ended with a density of 0, so the diagonal is worked out with the default.
    EXPECT_FLOAT_EQ(ScreenTool::DeviceDiagonalSizeInInches(), glm::length(Vec2(Screen::Size())) / DpiTool::DEFAULT_DPI);
}

using RecordedPlay = LevelPlay;

constexpr int AUTO_QUALITY_FPS = 100;  // While it measures.

TEST_F(RecordedPlay, AQualityThatStaysHighSettlesAFrameSoonerThanALoweredOne) {
    // Game time runs alike in both, and only the frames' real length differs.
    const struct {
        float frameSeconds, timeScale;
        // Both rows advance game time by 0.01 seconds a frame, as 0.04 * 0.25 is 0.01.
        EQuality quality;
    } devices[] = {{0.01f, 1, EQuality::eHigh}, {0.04f, 0.25f, EQuality::eMedium}};
    std::vector<int> framesTaken;
    for (const auto& [frameSeconds, timeScale, quality] : devices) {
        // Clearing the mark lets the measurement run again for the second device.
        ThePlatform().settings.SetInt(AutoQualityManager::DONE_KEY, 0);
        Time::SetScale(timeScale);
        mGame.LoadScene("Levels");
        int frames = 0;
        for (int frame = 0; frame < 1000 && ThePlatform().settings.GetInt(AutoQualityManager::DONE_KEY) == 0; ++frame) {
            mGame.GetApplication().RunFrame(frameSeconds);
            // Counting starts with the first frame that shows the measuring rate and then goes on,
            // even after the rate changes.
            frames += frames > 0 || Screen::TargetFrameRate() == AUTO_QUALITY_FPS;
        }
        EXPECT_EQ(GameManager::sInstance->mCurrentQuality, quality) << frameSeconds;
        EXPECT_EQ(Screen::TargetFrameRate(), 60) << "the governor has the rate back";
        framesTaken.push_back(frames);
    }
    // The scale is global and would slow whatever runs next.
    Time::SetScale(1);
    EXPECT_EQ(framesTaken[1] - framesTaken[0], 1) << "the lowered one sizes the controls in a frame of its own";
}

TEST_F(RecordedPlay, ASlowDeviceIsLoweredToMediumOnce) {
    mGame.LoadScene("Levels");
    for (int frame = 0; frame < 200; ++frame)
        mGame.GetApplication().RunFrame(0.04f);
    EXPECT_EQ(GameManager::sInstance->mCurrentQuality, EQuality::eMedium);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    mGame.LoadScene("Levels");
    mGame.Wait(5);
    EXPECT_EQ(GameManager::sInstance->mCurrentQuality, EQuality::eMedium);
}

TEST_F(RecordedPlay, AWinReachesTheSaveFileAndTestPlayDoesNot) {
    PlayInWorld({{"S 0 0 E"}});
    // Taken before the winning moves, so the record is looked up for the level that was played.
    const LevelDefData* first = LevelManager::currentLevelDefData();
    Moves("u");
    WaitForInput();
    Moves("rR");
    mGame.Wait(0.5);
    const auto save = CoreGame::SaveOnDisk();
    const UserData_Level& record = *save->GetUserLevelData(*first, false);
    EXPECT_TRUE(record.mIsCompleted);
    EXPECT_EQ(record.mNbMoveMinDone, 2);
    // The count covers the whole visit, with the move before the reset, while the minimum of 2
    // covers the winning try alone.
    EXPECT_EQ(record.mMoveCount, 3);
    EXPECT_EQ(record.mResetCount, 1);
    EXPECT_GT(record.mTimePlayedMs, 500);
    EXPECT_EQ(save->mCompletionPoints, 1);
    EXPECT_EQ(ThePlatform().files.List("LC").size(), 1u) << "the best run";

    // Played outside the world, this win must add no points even when a save is forced.
    Play({"S E"});
    Moves("r");
    GameManager::SaveUserData(true, false);
    EXPECT_EQ(CoreGame::SaveOnDisk()->mCompletionPoints, 1);
}

TEST_F(RecordedPlay, ThePlayerWearsTheEquippedSkinWithItsPower) {
    Play({"S E"});
    EXPECT_FALSE(ThePlayer().mCurrentPower);
    GameItemManager& items = *GameItemManager::GetInstance();
    items.Equip(items.GetItemById("skin_Magnet"), true);
    // The level is started again because the check is on a player made after the skin was
    // equipped.
    Play({"S E"});
    EXPECT_TRUE(ThePlayer().mCurrentPower);
}

}  // namespace
