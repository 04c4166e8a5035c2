/*
 * Plays a test tone through the audio manager and measures how loud the output is. The fixture
 * writes the tone and a scene with a manager into a test game; an Ear then advances that game
 * frame by frame while it listens. Requests go to static functions of the manager, and their
 * effect is read as a level relative to the tone. Time passes only through listening, so each
 * measurement also moves fades, delays and playing sounds onward.
 */
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "presentation/audio/AudioManager.h"
#include "support/Ear.h"
#include "support/Fixtures.h"
#include "support/TestGame.h"

namespace {

// The tone's own loudest sample at full volume; dividing by it turns a measured peak into a volume
// from 0 to 1.
constexpr float TONE_PEAK = 0.5f;
constexpr float TOLERANCE = 0.03f;

// With a single source in the pool, one playing sound is enough to make it busy. Entries without
// mBaseVolume play at the tone's full level.
constexpr const char* SCENE = R"({"children": {"Audio": {
    "base": "Prefabs/Managers/AudioManager",
    "components": {"AudioManager": {
        "mSizeAudioSourcesPool": 1,
        "mLowVolumeMusicSnapshot": {"volume": 0.25},
        "mSoundsList": [{"mName": "Ping", "mAudioClip": "Tone"},
                        {"mName": "Soft", "mAudioClip": "Tone", "mBaseVolume": 0.5}],
        "mMusicList": [{"mName": "Loud", "mAudioClip": "Tone"},
                       {"mName": "Half", "mAudioClip": "Tone", "mBaseVolume": 0.5}]}}}}})";

struct Audio : testing::Test {
    Audio() {
        // The assets must exist before the scene that names them is loaded, and the volumes can be
        // set only once that scene has brought a manager.
        game.WriteAsset("Resources/Tone.ogg", ReadFile(Fixture("audio/Tone.ogg")));
        game.WriteAsset("Scenes/Sounds.json", SCENE);
        game.LoadScene("Sounds");
        AudioManager::SetMusicVolume(1, false);
        AudioManager::SetSFXVolume(1, false);
    }

    /// The volume heard after that long, as a fraction of the tone's own.
    float LevelAfter(double seconds = 0.05) {
        // The first call lets the time pass and its sound is discarded. The second measures a
        // single frame, so louder moments before it do not count.
        ear.Listen(seconds);
        return ear.Listen(1.0 / TestGame::FRAME_RATE).Peak() / TONE_PEAK;
    }

    TestGame game;
    Ear ear{[this] { game.Frames(); }};
};

// No scene has been loaded here, so there is no manager to act on.
TEST(NoAudio, EveryOperationIsHarmless) {
    AudioManager::PlaySound("Ping");
    AudioManager::PlaySoundWithDelay(1, "Ping");
    AudioManager::UnPauseMusicDelayed(1, 600);
    AudioManager::FadeToNoMusic();
    AudioManager::SetMusicVolume(1, true);
    EXPECT_FALSE(AudioManager::PlayMusic("Loud") || AudioManager::IsMusicMuted() || AudioManager::IsMusicPaused());
}

TEST_F(Audio, RequestsOfOneFrameMergeAndABusyPoolSkipsASound) {
    // The three requests become one sound at the loudest volume: 0.8 times the base volume 0.5 is
    // 0.4.
    for (const float volume : {0.3f, 0.8f, 0.5f})
        AudioManager::PlaySound("Soft", volume);
    AudioManager::PlaySound("Unknown");
    EXPECT_NEAR(LevelAfter(), 0.4, TOLERANCE);
    // Played, this would be heard at 1. The level stays at 0.4 because the only source is still
    // taken.
    AudioManager::PlaySound("Ping");
    EXPECT_NEAR(LevelAfter(), 0.4, TOLERANCE);
    EXPECT_NEAR(LevelAfter(1), 0, TOLERANCE);

    AudioManager::PlaySoundWithDelay(0.5f, "Ping", 0.6f);
    EXPECT_NEAR(LevelAfter(0.4), 0, TOLERANCE);
    EXPECT_NEAR(LevelAfter(0.2), 0.6, TOLERANCE);

    // Muting spares the sound already playing and silences those that start later.
    AudioManager::SetSFXVolume(1, true);
    EXPECT_NEAR(LevelAfter(), 0.6, TOLERANCE);
    ear.Listen(1);
    AudioManager::PlaySound("Ping");
    EXPECT_NEAR(LevelAfter(), 0, TOLERANCE);
}

TEST_F(Audio, ASoundSoftensWithItsDistanceFromThePlayer) {
    SceneObject& source = SceneObject::Create("Source");
    const auto levelAt = [&](float distance) {
        // Waits for the previous tone to end, as it holds the only source.
        ear.Listen(1.1);
        source.GetTransform().SetPosition({0, distance, 0});
        AudioManager::PlaySound("Ping", &source);
        return LevelAfter();
    };
    EXPECT_NEAR(levelAt(11), 1, TOLERANCE) << "without a player";
    AudioManager::sListener = &SceneObject::Create("Player");
    // The level falls evenly from full at distance 1 to silence at 11, so 6 gives (11 - 6) / 10 =
    // 0.5.
    for (const auto& [distance, level] : {std::pair{1.f, 1.f}, {6.f, 0.5f}, {11.f, 0.f}})
        EXPECT_NEAR(levelAt(distance), level, TOLERANCE) << distance;
}

TEST_F(Audio, MusicFadesInRealTimeAndGivesWayToTheNext) {
    // Game time stands still from here on, so every fade below has to run on real time.
    Time::SetScale(0);
    EXPECT_FALSE(AudioManager::PlayMusic("Unknown"));
    EXPECT_TRUE(AudioManager::PlayMusic("Loud", 0.8f, true, 2000));
    EXPECT_NEAR(LevelAfter(1), 0.4, TOLERANCE);
    // Asking for the music that is already playing changes nothing: the first fade goes on to 0.8,
    // not to 0.1.
    EXPECT_TRUE(AudioManager::PlayMusic("Loud", 0.1f, true, 0));
    EXPECT_NEAR(LevelAfter(1), 0.8, TOLERANCE);

    AudioManager::PlayMusic("Half", 0, true, 0);
    EXPECT_NEAR(LevelAfter(0.3), 0.4, 2 * TOLERANCE) << "the old music, half way out";
    // Stopping during a change cuts off the outgoing music too, rather than letting its fade run
    // on.
    AudioManager::StopMusic(600);
    EXPECT_NEAR(LevelAfter(), 0, TOLERANCE);

    AudioManager::PlayMusic("Half", 1, true, 0);
    EXPECT_NEAR(LevelAfter(), 0.5, TOLERANCE);
    AudioManager::SetMusicVolume(0.4f, false);
    EXPECT_NEAR(LevelAfter(), 0.2, TOLERANCE);
    AudioManager::StopMusic(0);
    EXPECT_NEAR(LevelAfter(), 0, TOLERANCE);
}

TEST_F(Audio, AMusicThatRunsOutWhileFadingDoesNotTakeTheNextWithIt) {
    AudioManager::PlayMusic("Half", 1, false, 0);
    ear.Listen(0.8);
    AudioManager::StopMusic(2000);
    // The clip is not looped and runs out in this time, well before its two-second fade is over.
    // Neither ending may touch the music started next.
    ear.Listen(0.4);
    AudioManager::PlayMusic("Loud", 1, true, 100);
    EXPECT_NEAR(LevelAfter(0.5), 1, TOLERANCE);
}

TEST_F(Audio, PausedMusicResumesOnlyWhenToldAndAtTheVolumeSetMeanwhile) {
    AudioManager::PlayMusic("Loud", 1, true, 0);
    ear.Listen(0.1);
    AudioManager::PauseMusic(100);
    AudioManager::UnPauseMusicDelayed(1, 100);
    // Pausing again cancels the delayed resume, which would otherwise have come after one second.
    AudioManager::PauseMusic(100);
    EXPECT_NEAR(LevelAfter(1.5), 0, TOLERANCE);
    EXPECT_TRUE(AudioManager::IsMusicPaused());
    AudioManager::UnPauseMusicDelayed(1, 100);
    EXPECT_NEAR(LevelAfter(1.2), 1, TOLERANCE);

    AudioManager::PauseMusic(0);
    ear.Listen(0.1);
    // The volume is held to 1 and muting is kept apart from it: the music resumes but stays
    // silent, while the volume still reads 1.
    AudioManager::SetMusicVolume(1.5f, true);
    EXPECT_TRUE(AudioManager::PlayMusic("Loud"));
    EXPECT_FALSE(AudioManager::IsMusicPaused());
    EXPECT_NEAR(LevelAfter(1), 0, TOLERANCE);
    EXPECT_EQ(AudioManager::GetMusicVolume(), 1);
}

TEST_F(Audio, SilenceAndLoweringLastUntilEveryRequestIsReleased) {
    AudioManager::PlayMusic("Loud", 1, true, 0);
    // Requests are counted. After two for silence, one release changes nothing; the second brings
    // back the lowered 0.25, because that request is still open, and its own release restores 1.
    const std::pair<void (*)(), float> steps[] = {
        {AudioManager::FadeToMusicLowVolume, 0.25f}, {AudioManager::FadeToNoMusic, 0.f},
        {AudioManager::FadeToNoMusic, 0.f},          {AudioManager::FadeToBeforeNoMusic, 0.f},
        {AudioManager::FadeToBeforeNoMusic, 0.25f},  {AudioManager::FadeToMusicBaseVolume, 1.f}};
    for (const auto& step : steps) {
        step.first();
        EXPECT_NEAR(LevelAfter(0.2), step.second, TOLERANCE) << "step " << &step - steps;
    }
}

TEST_F(Audio, TheMusicPlaysOnThroughASceneChangeAndASecondManagerGoes) {
    AudioManager::PlayMusic("Loud", 1, true, 0);
    // The scene brings a manager of its own, which must give way to the one already playing.
    game.LoadScene("Sounds");
    EXPECT_NEAR(LevelAfter(), 1, TOLERANCE);
    EXPECT_EQ(game.FindAll("Audio").size(), 1u);
}

}  // namespace
