/*
 * Checks when traps switch by their timers, what a kill does to them and how they report the
 * progress of a phase. The tests write the timing into the sketch before play, then let game time
 * pass and read the trap at x = 1. Where exact moments count, Reinit starts a fresh try first, so
 * that the timers run from there.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "level/rules/Traps.h"
#include "support/LevelPlay.h"

namespace {

class Traps : public LevelPlay {
protected:
    /// Starts a try, then looks at the trap in the middle of each half second: '#' is on.
    std::string Watch(const LevelSketch& sketch, int looks) {
        Play(sketch);
        TheLevel().Reinit();
        // Looks fall at 0.25, 0.75, 1.25 seconds and so on, clear of the switching times in the
        // table, which are multiples of 0.5.
        mGame.Wait(0.25);
        std::string seen;
        for (; looks > 0; --looks, mGame.Wait(0.5))
            seen += RuleAt<TrapRule>(1).IsActivated() ? '#' : '.';
        return seen;
    }
};

}  // namespace

// A negative start delay runs the timer ahead: -4 with 3 seconds on and 2 off uses up the on phase
// and 1 second of the off phase, leaving two dark looks before six lit ones. -5'000'004 adds a
// million whole cycles of 5 seconds and must look the same.
TEST_F(Traps, FollowTheirTimers) {
    const struct {
        const char* row;
        float off, on, startDelay;  // A phase of 0 has no timer.
        const char* seen;
    } cases[] = {{"S X", 1, 1, 0, "..##..##"},       {"S X", 1, 0.5f, 1, "....#..#"},
                 {"S X+", 2, 3, -4, "..######...."}, {"S X+", 2, 3, -5'000'004, "..######...."},
                 {"S X+", 0, 1, 0, "##......"},      {"S Z", 0.5f, 1, 0, ".##.##."},
                 {"S Z+", 0.5f, 1, -1.5f, "##.##."}};
    for (const auto& [row, off, on, startDelay, seen] : cases) {
        LevelSketch sketch({row});
        auto& timing = sketch.At<TimedPropertyData>(1);
        timing.mAutoActivate = (timing.mAutoActivateDelay = off) > 0;
        timing.mAutoDeactivate = (timing.mAutoDeactivateDelay = on) > 0;
        timing.mStartDelay = startDelay;
        EXPECT_EQ(Watch(sketch, static_cast<int>(strlen(seen))), seen) << row << ", start delay " << startDelay;
    }
}

TEST_F(Traps, AnyStartDelayIsWorkedOff) {
    for (const float length : {0.0f, -1.0f, 1e-30f, 3e38f}) {
        LevelSketch sketch({"S X E"});
        auto& timing = sketch.At<TimedPropertyData>(1);
        timing.mAutoActivateDelay = timing.mAutoDeactivateDelay = length;
        // Working this off phase by phase would not end with phases of zero, negative or tiny
        // length: 1e-30 taken from 3e38 changes nothing in a float. The two-cell move clears the
        // trap, so its state does not decide the result.
        timing.mStartDelay = -3e38f;
        Play(sketch);
        Moves("R");
        EXPECT_TRUE(TheLevel().mCompleted) << length;
    }
}

TEST_F(Traps, SpikesStandStillAfterAKillAndCurrentDoesNot) {
    for (const auto& [row, staysOn] : {std::pair("S X", true), std::pair("S Z", false)}) {
        LevelSketch sketch({row});
        auto& timing = sketch.At<TimedPropertyData>(1);
        timing.mAutoActivate = timing.mAutoDeactivate = true;
        timing.mAutoActivateDelay = 3;
        timing.mAutoDeactivateDelay = 0.25f;
        Play(sketch);
        Moves("r");
        ASSERT_TRUE(ThePlayer().mIsAlive);
        ASSERT_TRUE(mGame.WaitUntil([] { return !ThePlayer().mIsAlive; }));
        // Twice the on phase of 0.25 seconds, so a timer that runs on after the kill has turned
        // the trap off by now.
        mGame.Wait(0.5);
        EXPECT_EQ(RuleAt<TrapRule>(1).IsActivated(), staysOn) << row;

        WaitForInput();
        EXPECT_FALSE(RuleAt<TrapRule>(1).IsActivated()) << row;
        EXPECT_TRUE(mGame.WaitUntil([] { return RuleAt<TrapRule>(1).IsActivated(); })) << row;
    }
}

TEST_F(Traps, TellHowFarTheirPhaseHasRun) {
    const struct {
        const char* row;
        float off, on, startDelay, wait;
        std::optional<float> progress;
    } cases[] = {
        {"S X", 2, 2, 0, 0.5f, 0.25f},  {"S X", 2, 2, 0, 2.5f, 0.25f},         // down, then up
        {"S X", 2, 2, -1, 0.5f, 0.75f}, {"S X", 2, 0, 0, 2.5f, std::nullopt},  // a late start; no timer up
        {"S Z", 2, 2, 0, 1, 0.5f},
    };
    for (const auto& [row, off, on, startDelay, wait, progress] : cases) {
        LevelSketch sketch({row});
        auto& timing = sketch.At<TimedPropertyData>(1);
        timing.mAutoActivate = (timing.mAutoActivateDelay = off) > 0;
        timing.mAutoDeactivate = (timing.mAutoDeactivateDelay = on) > 0;
        timing.mStartDelay = startDelay;
        Play(sketch);
        TheLevel().Reinit();
        mGame.Wait(wait);
        const std::optional<float> seen = RuleAt<TrapRule>(1).PhaseProgress();
        ASSERT_EQ(seen.has_value(), progress.has_value()) << row << " after " << wait;
        if (progress) {
            EXPECT_NEAR(*seen, *progress, 0.02f) << row << " after " << wait << ", start delay " << startDelay;
        }
    }
}
