/*
 * Covers the player's deaths and restarts, and the powers that come with the Cloud and Magnet
 * skins. The tests play short rows and measure in game time how long a pause lasts or when a power
 * returns. Wear has to be called after the level is started and before the power is activated,
 * because it changes the model of the player who is there. The power is then followed through
 * deaths, completed levels and the next level.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "level/grid/Collectible.h"
#include "level/player/CharacterPower.h"
#include "level/player/PlayerModel.h"
#include "level/views/PrefabManager.h"
#include "support/LevelPlay.h"

namespace {

class PlayerLife : public LevelPlay {
protected:
    // Measures from the call on, so it has to be called directly after the event that starts the
    // pause.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(mGame.WaitUntil(condition));
        return Time::Now() - start;
    }
};

class Powers : public PlayerLife {
protected:
    /// Puts on a skin, and answers its power.
    static CharacterPower& Wear(const std::string& skin) {
        SceneObject& player = ThePlayer().GetObject();
        player.GetComponentInChildren<PlayerModel>()->GetObject().Destroy();
        // The old model is destroyed, so the player has to be pointed at the new model's power by
        // hand.
        ThePlayer().mCurrentPower =
            PrefabManager::GetPrefab("Characters/" + skin, &player)->GetComponent<PlayerModel>()->mPower;
        return *ThePlayer().mCurrentPower;
    }
};

// Slack for conditions that are noticed a frame or so late: 0.06 seconds are 3.6 frames at 60 a
// second.
constexpr double A_FEW_FRAMES = 0.06;

}  // namespace

TEST_F(PlayerLife, EachDeathHasItsPauseBeforeTheNextTry) {
    const struct {
        const char* row;
        double pause;
    } cases[] = {{"S", 0.4}, {"S X+!", 1}, {"S Z+", 1}, {"S 0", 0.75}};
    for (const auto& [row, pause] : cases) {
        SCOPED_TRACE(row);
        Play({row});
        Moves("r");
        // In the last row the hop lands well, and this button is what kills the player. It works
        // without force there because a move has been made.
        ThePlayer().OnRespawnButtonPressed(false);  // Ignored by one who is dead already.
        EXPECT_NEAR(SecondsUntil([] { return ThePlayer().mIsAlive; }), pause, A_FEW_FRAMES);
        EXPECT_EQ(ThePlayer().GetTransform().Position(), Vec3(0));
        EXPECT_NEAR(SecondsUntil([] { return Manager().TakesInput(); }), 0.6, A_FEW_FRAMES);
        mGame.Wait(1);
        // After another second the count is still 2, so one death starts one new try.
        EXPECT_EQ(TheLevel().mTryCount, 2);
    }
}

TEST_F(PlayerLife, RestartingBeforeTheFirstMoveNeedsForce) {
    Play({"S 0"});
    EXPECT_FALSE(ThePlayer().OnRespawnButtonPressed(false));
    EXPECT_TRUE(ThePlayer().mIsAlive);
    EXPECT_TRUE(ThePlayer().OnRespawnButtonPressed(true));
    // This request comes while the player is dead and must not be carried over into the new try.
    Ask('r');
    WaitForInput();
    EXPECT_EQ(Where(), Int3(0));
}

TEST_F(Powers, TheCloudWalksOnAirAndComesBackAfterADeath) {
    PlayInWorld({{"S . . . X+! . . . E"}});
    auto& cloud = Wear("Cloud");
    EXPECT_TRUE(cloud.ActivatePower(true));
    Moves("rrr");
    mGame.Wait(1);
    EXPECT_EQ(Where(), Int3(3, 0, 0)) << "no hop is helped over the gap";
    EXPECT_TRUE(ThePlayer().mIsAlive);
    EXPECT_GT(mGame.Find("Body/Cloud").GetTransform().LocalScale().x, 1);

    // The cell at x 4 is deadly even for one who walks on air.
    Moves("r");
    EXPECT_FALSE(cloud.IsActive());
    EXPECT_FALSE(cloud.ActivatePower(true)) << "it is used up for this level";
    // No second activation is needed: the power comes back by itself with the new try.
    ASSERT_TRUE(mGame.WaitUntil([&] { return cloud.IsActive(); }));

    // The way leads round the deadly cell: up one row, four jumps of two cells to x 8, and down
    // onto the exit.
    Moves("uRRRRd");
    EXPECT_TRUE(TheLevel().mCompleted);
    EXPECT_FALSE(cloud.WasActivatedForCurrentLevel());
}

TEST_F(Powers, TheCloudStaysOnIntoTheNextLevelUntilADeath) {
    PlayInWorld({{"S E"}, {"S . . E"}});
    auto& cloud = Wear("Cloud");
    ASSERT_TRUE(cloud.ActivatePower(true));
    Moves("r");
    ASSERT_TRUE(TheLevel().mCompleted);
    ASSERT_TRUE(Manager().LoadNextLevel(true, false, true));
    WaitForInput();
    EXPECT_TRUE(cloud.IsActive());
    // Both x 1 and x 2 are empty, so an assisted hop would find no ground either, and staying
    // alive is owed to the cloud.
    Moves("r");
    EXPECT_TRUE(ThePlayer().mIsAlive) << "it walks on air in the next level too";

    ThePlayer().OnRespawnButtonPressed(true);
    // Long enough for a returning power to have shown itself.
    mGame.Wait(3);
    EXPECT_FALSE(cloud.IsActive()) << "it was not taken in this level, so it does not come back";
    Moves("r");
    EXPECT_FALSE(ThePlayer().mIsAlive);
}

TEST_F(Powers, ADeathSoonAfterARespawnDoesNotHoldBackThePowersReturn) {
    PlayInWorld({{"S 0 0"}});
    auto& cloud = Wear("Cloud");
    ASSERT_TRUE(cloud.ActivatePower(true));
    ThePlayer().OnRespawnButtonPressed(true);
    ASSERT_TRUE(mGame.WaitUntil([] { return ThePlayer().mIsAlive; }));
    constexpr double UNTIL_SECOND_DEATH = 0.3;
    mGame.Wait(UNTIL_SECOND_DEATH);
    ThePlayer().OnRespawnButtonPressed(true);
    // The return is due 0.8 seconds after the first respawn. With 0.3 already gone, 0.5 are left,
    // and the second death must not start the count anew.
    EXPECT_NEAR(SecondsUntil([&] { return cloud.IsActive(); }), 0.8 - UNTIL_SECOND_DEATH, A_FEW_FRAMES);
}

TEST_F(Powers, OnTheCloudAThrowIntoAWallEndsInTheAir) {
    Play({"S O . 3 0"});
    Wear("Cloud").ActivatePower(true);
    Moves("r");
    // The bumper at x 1 throws towards x 4, but the wall at x 3 is in the way. The player stops
    // before it, one floor up and with no cell below, and the next hop keeps that height.
    EXPECT_EQ(Where(), Int3(2, 1, 0));
    Moves("u");
    EXPECT_EQ(Where(), Int3(2, 1, 1));
}

TEST_F(Powers, TheMagnetFetchesEverythingAndOpensTheExitUnderfoot) {
    PlayInWorld({{"S E . . Fk . 3* Ok"}});
    auto& magnet = Wear("Magnet");
    Moves("r");
    // The player already stands on the exit, which stays shut while there are things left to
    // collect.
    ASSERT_FALSE(TheLevel().mCompleted);
    EXPECT_TRUE(magnet.ActivatePower(true));
    // No move follows, so the level has to complete as soon as the last pickup arrives.
    ASSERT_TRUE(mGame.WaitUntil([] { return TheLevel().mCompleted; }, 2));
    EXPECT_TRUE(TheLevel().allStarsCollected());
    EXPECT_FALSE(magnet.IsActive());
}

TEST_F(Powers, AChargingMagnetShakesThePickupsAndLetsThemSettle) {
    PlayInWorld({{"S . k"}});
    auto& magnet = Wear("Magnet");
    const Transform& key = TheLevel().mCollectibles.at(0)->GetTransform();
    // The place of rest is read once the pickup has had time to settle after the start, as it is
    // later compared exactly.
    mGame.Wait(2);
    const Vec3 rest = key.Position();
    // The charge is reported anew for every frame, and the key is measured before the frame
    // advances. It has to be off its place each time, yet by no more than half a unit.
    for (int frame = 0; frame < 60; ++frame, mGame.Frames()) {
        magnet.OnPowerLoading(0.9f);
        EXPECT_THAT(glm::distance(key.Position(), rest), testing::AllOf(testing::Gt(0), testing::Le(0.5f)));
    }
    magnet.OnPowerReleased();
    mGame.Wait(1);
    EXPECT_EQ(key.Position(), rest);
}

TEST_F(Powers, AMagnetWithNothingToPullIsWasted) {
    PlayInWorld({{"S k"}});
    auto& magnet = Wear("Magnet");
    // The hop collects the only key, so nothing is left to pull. The attempt fails and still uses
    // up the power for this level.
    Moves("r");
    EXPECT_FALSE(magnet.ActivatePower(true));
    EXPECT_TRUE(magnet.WasActivatedForCurrentLevel());
}
