/*
 * Plays clips through the mixer into a loopback output and measures the sound that comes out,
 * instead of asking the source alone. Listening through the ear is what moves time: its callback
 * advances a manual clock by a sixtieth of a second and updates the mixer. The last two tests do
 * without the fixture and check timing by the clock and the refusal of bad data.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/desktop/OpenAlOutput.h"
#include "support/Ear.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

constexpr float TONE_PEAK = 0.5f;
constexpr float TOLERANCE = 0.03f;
constexpr float SILENCE = 0.001f;
constexpr double SETTLE = 0.05;  // seconds in which a change of level takes hold

std::shared_ptr<AudioClip> ClipNamed(const std::string& name) {
    return std::make_shared<AudioClip>(ReadFile(Fixture("audio/" + name + ".ogg")));
}

struct Sound : testing::Test {
    // The first stretch is thrown away because the level may still be gliding. A call uses up 0.1
    // seconds of playing time, which the tests below have to count in.
    float PeakOnceSettled() {
        ear.Listen(SETTLE);
        return ear.Listen(SETTLE).Peak();
    }

    // The order of the members matters: the clock is installed before the ear whose callback uses
    // it, and the group outlives the source that points to it.
    ManualClock& clock = Install<ManualClock>(ThePlatform().clock);
    Ear ear{[this] {
        clock.Advance(1.0 / 60);
        Mixer::Update();
    }};
    MixerGroup group;
    AudioSource source{&group};
};

TEST_F(Sound, AClipPlaysOnceToItsEndAndTheSourceCanPlayAnotherKind) {
    source.Play(ClipNamed("Tone"));
    ear.Listen(0.9);
    EXPECT_NEAR(ear.Listen(0.05).Peak(), TONE_PEAK, TOLERANCE);
    EXPECT_TRUE(source.IsPlaying());
    // Tone lasts about a second: it still plays after 0.95 and has ended by 1.05.
    ear.Listen(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(ear.Listen(0.5).Peak(), SILENCE);

    source.Play(ClipNamed("Beep"));
    EXPECT_GT(PeakOnceSettled(), TONE_PEAK / 2);
    source.Play(ClipNamed("Tone"));
    EXPECT_NEAR(PeakOnceSettled(), TONE_PEAK, TOLERANCE);
    source.Stop();
    EXPECT_LT(PeakOnceSettled(), SILENCE);
}

TEST_F(Sound, AStreamLoopsWithoutAClickAndGoesOnAfterALongStall) {
    source.Play(ClipNamed("Tone"), true);
    ear.Listen(SETTLE);
    // Five seconds take the one-second clip across its seam several times, where a click would
    // show as a large step between samples.
    const Recording loops = ear.Listen(5);
    EXPECT_LT(loops.LargestStep(), 0.05f);
    EXPECT_NEAR(PeakOnceSettled(), TONE_PEAK, TOLERANCE);

    // Draws three seconds from the output directly, bypassing the ear, so the mixer gets no update
    // to refill the stream meanwhile.
    static_cast<LoopbackOutput&>(*ThePlatform().audio).Mix(3 * LoopbackOutput::FORMAT.framesPerSecond);
    EXPECT_NEAR(PeakOnceSettled(), TONE_PEAK, TOLERANCE);
}

TEST_F(Sound, AGroupGlidesToASnapshotFromWhereItIs) {
    source.SetVolume(0.5f);
    source.Play(ClipNamed("Tone"), true);
    group.TransitionTo({0}, 1);
    ear.Listen(0.5);
    // The group is halfway from 1 to 0 here, so the new glide must start at 0.5 and not jump.
    group.TransitionTo({0.8f}, 0.2f);
    EXPECT_NEAR(group.Volume(), 0.5f, 1e-4);
    ear.Listen(0.2);
    EXPECT_NEAR(PeakOnceSettled(), TONE_PEAK * 0.5f * 0.8f, TOLERANCE);
}

TEST_F(Sound, APauseOfTheSourceOrOfTheGameKeepsThePlace) {
    const std::function<void(bool)> pauses[] = {Mixer::SetPaused,
                                                [this](bool on) { on ? source.Pause() : source.Resume(); }};
    for (const auto& setPaused : pauses) {
        source.Play(ClipNamed("Tone"));
        ear.Listen(0.5);
        setPaused(true);
        // The pause outlasts the clip, so a source that ran on would have ended by now.
        ear.Listen(2);
        EXPECT_LT(PeakOnceSettled(), SILENCE);
        setPaused(false);
        EXPECT_NEAR(PeakOnceSettled(), TONE_PEAK, TOLERANCE);
        EXPECT_TRUE(source.IsPlaying());
        // 0.5 before the pause, 0.1 in the check above and 0.45 here make 1.05, just past the end.
        // A clip restarted on resuming would still be playing.
        ear.Listen(0.45);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_LT(PeakOnceSettled(), SILENCE);
    }
}

TEST_F(Sound, ALongClipIsReadFromDiskAsItPlaysAndIsSilentOnceTheFileIsGone) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "Theme.ogg";
    std::filesystem::copy(AssetsFolder() / "Resources/Audio/Music/Level1.ogg", file);
    const std::shared_ptr<const AudioClip> clip = AudioClip::FromFile(file);
    EXPECT_GT(clip->Seconds(), 45);

    source.Play(clip, true);
    EXPECT_GT(ear.Listen(2).Peak(), 0.05f);
    source.Play(clip, true);
    EXPECT_GT(ear.Listen(2).Peak(), 0.05f);

    std::filesystem::remove(file);
    const LogCapture log;
    // The clip object is still there, but playing needs the file again, so the failure shows up
    // here as a log entry and a source that stays stopped.
    source.Play(clip, true);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(PeakOnceSettled(), SILENCE);
    EXPECT_TRUE(log.Contains("Theme.ogg: cannot be read"));
}

TEST(SilentSound, PlayingStillFollowsTheClock) {
    AudioSource source;
    source.Play(ClipNamed("Beep"));
    ThePlatform().clock->Sleep(0.24);
    Mixer::Update();
    EXPECT_TRUE(source.IsPlaying());
    ThePlatform().clock->Sleep(0.02);
    // No update comes between the sleep and this check, so the answer must follow from the clock
    // itself.
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SilentSound, WhatIsNoClipIsRefused) {
    const std::string ogg = ReadFile(Fixture("audio/Tone.ogg"));
    for (const std::string& bytes : {std::string(), std::string("RIFF....WAVE"), ogg.substr(0, 200)})
        EXPECT_THROW(AudioClip{bytes}, std::runtime_error) << bytes.size();
}

}  // namespace
