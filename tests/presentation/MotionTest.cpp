/*
 * Runs motion components on objects described in JSON and checks where they stand after a given
 * time. Each object is made, the engine is advanced by frames or seconds, and its transform is
 * compared with a position worked out by hand. Several cases interrupt or restart a motion, since
 * it must then end where an undisturbed one would.
 */
#include "presentation/motion/CodeAnimationController.h"
#include "presentation/motion/EasyCameraShake.h"
#include "presentation/motion/EasyFollow.h"
#include "presentation/tweens/TransformEffects.h"
#include "support/BareEngine.h"

namespace {

using Motion = BareEngine;

TEST_F(Motion, AHopEndsWhereItsOverridesSayAndKeepsThem) {
    SceneObject& hopper = Make(R"({"position": [5, 0, 0], "components": {"CodeAnimationController": {"mTarget": ".",
        "mAnimationList": [{"mName": "hop", "mSpeed": 2, "mYCurve": [[0, 0], [0.2, 1], [0.4, 0]],
                            "mXZCurve": [[0, 0], [0.4, 1]]}]}}})");
    auto& hops = *hopper.GetComponent<CodeAnimationController>();
    const Transform& place = hopper.GetTransform();

    hops.Play("hop", {0, -1}, {{0.8f, -2}}, {{-1, 3}});
    RunFrames(1 + 6);
    // At speed 2 the curve's peak at 0.2 comes after 0.1 seconds, six frames beyond the first.
    EXPECT_NEAR(place.Position().y, 1, 1e-3f);
    RunFrames(23);
    EXPECT_GT(place.Position().y, -2);
    RunFrames(2);
    // From (5, 0, 0) the hop goes 3 along the direction (0, -1), which is -3 in z, and ends 2
    // lower.
    EXPECT_TRUE(IsNear(place.Position(), {5, -2, -3}));

    hops.Play("hop", {1, 0});
    // Even a name that is not in the list cuts the running hop short. That hop was given no
    // overrides, yet it ends 3 further in x and 2 lower, so the earlier ones still hold.
    hops.Play("unknown", {1, 0});
    EXPECT_TRUE(IsNear(place.Position(), {8, -4, -3})) << "a hop that is cut short jumps to its end";
}

// Each effect takes one second from 0 to 1. After 1.25 seconds a loop is at 0.25 of its second
// lap, a ping-pong is on its way back at 0.75, and a single run rests at 1. Without the reset on
// enabling, it does not start.
TEST_F(Motion, AnEffectLoopsTurnsOrStopsAtItsEnd) {
    const struct {
        const char* settings;
        float afterOneAndAQuarter;
    } cases[] = {{R"("mLoop": true)", 0.25f},
                 {R"("mPingPong": true)", 0.75f},
                 {R"("mLoop": false)", 1},
                 {R"("mResetOnEnable": false)", 0}};
    for (const auto& [settings, expected] : cases) {
        // Doubled braces come out of the formatting as single ones; the lone pair receives the
        // settings.
        SceneObject& object = Make(fmt::format(R"({{"position": [1, 0, 0], "components": {{"EasyEffectTranslate":
            {{"mLocalPosY": [[0, 0], [1, 1]], {}}}}}}})",
                                               settings));
        RunSeconds(1.25f);
        EXPECT_TRUE(IsNear(object.GetTransform().Position(), {1, expected, 0}, 0.02f)) << settings;
    }
}

TEST_F(Motion, AnEffectCanBeResetBeforeItWasEverActive) {
    SceneObject& object = Make(R"({"active": false, "scale": 2, "components": {"EasyEffectScale":
        {"mLocalScale": [[0, 1.5], [1, 1]], "mUseCurveAsBaseScaleMultiplier": true}}})");
    // The effect must know the object's own scale of 2 before it was ever enabled: 2 times the
    // curve's first value, 1.5, gives 3.
    object.GetComponent<Morvane::EasyEffectScale>()->StopEffect(true);
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(3));
}

TEST_F(Motion, AShakeComesBackToRestEvenWhenStartedTwice) {
    const Transform& shaken = Make(R"({"position": [1, 2, 3], "components": {"EasyCameraShake": {}}})").GetTransform();
    for (int start = 0; start < 2; ++start) {
        // The second start comes while the first shake is still displacing the object. Taking that
        // position for the resting place would shift it for good.
        Morvane::EasyCameraShake::ShakeGroup("default");
        RunSeconds(0.25f);
        EXPECT_NE(shaken.Position(), Vec3(1, 2, 3));
        EXPECT_TRUE(IsNear(shaken.Position(), {1, 2, 3}, 0.7f));
    }
    RunSeconds(0.3f);
    EXPECT_EQ(shaken.Position(), Vec3(1, 2, 3));
}

TEST_F(Motion, AFollowerStopsShortOrSticksToItsTarget) {
    SceneObject& top = Make(R"({"children": {"Target": {"position": [10, 0, 7]},
        "Chaser": {"components": {"EasyFollow": {"mTargetTransform": "/Target", "mLinear": true, "mSpeed": 9, "mStopDist": 2}}},
        "Rider": {"components": {"EasyFollow": {"mTargetTransform": "/Target", "mActAsCustomChild": true}}}}})");
    RunSeconds(1);
    // At speed 9 it could have covered 9 units, so it is the stopping distance that holds it at 10
    // - 2 = 8. Both followers keep their own z although the target's is 7.
    EXPECT_TRUE(IsNear(top.Find("Chaser")->GetTransform().Position(), {8, 0, 0}));
    EXPECT_TRUE(IsNear(top.Find("Rider")->GetTransform().Position(), {10, 0, 0}));
}

}  // namespace
