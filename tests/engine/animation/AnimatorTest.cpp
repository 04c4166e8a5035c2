/*
 * Plays states described in JSON on an Animator and checks what reaches the scene: a child's
 * transform, a Probe's number and the diary that the Probe's operations fill. The fixture builds
 * one object around the animations a test passes in; the test then plays a state or sets
 * parameters, lets time run through RunSeconds or RunFrames, and reads the results back.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/assets/DataValue.h"
#include "engine/scene/Probe.h"
#include "support/BareEngine.h"

namespace {

class Animating : public BareEngine {
protected:
    // The doubled braces are fmt's escapes for literal ones. Arm() and Number() read mObject, so
    // they need this call first.
    Animator& MakeAnimator(std::string_view animations) {
        mObject =
            &Make(fmt::format(R"({{"components": {{"Animator": {{"animations": {}}}, "Probe": {{"enabled": false}}}},
                                         "children": {{"Arm": {{"position": [1, 2, 3]}}}}}})",
                              animations));
        // Empties the diary, so that a test reads only what was told after the object was made.
        Probe::TakeDiary();
        return *mObject->GetComponent<Animator>();
    }

    Transform& Arm() const { return mObject->Find("Arm")->GetTransform(); }
    float& Number() const { return mObject->GetComponent<Probe>()->mNumber; }

    Ref<SceneObject> mObject;
};

TEST_F(Animating, MovesFieldsAndLetsGoAtTheEnd) {
    Animator& animator = MakeAnimator(R"({"states": {"Go": {"tracks": {
        "Arm:position.y": [[0, 0], [1, 10, "Linear"]], ":Probe.mNumber": [[0, 1], [0.75, 2, "Step"]],
        "Arm:active": [[0, true], [1, false]]}}}})");
    animator.Play("Go");
    RunSeconds(0.5f);
    // Halfway along the linear track y is 5; x and z have no track and keep the template's 1 and
    // 3. The Step key leaves the number at 1 until 0.75.
    EXPECT_TRUE(IsNear(Arm().LocalPosition(), {1, 5, 3}));
    EXPECT_EQ(Number(), 1);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);

    RunSeconds(0.5f);
    EXPECT_EQ(Arm().LocalPosition().y, 10);
    EXPECT_FALSE(Arm().GetObject().IsActive());
    // The state has reached its end, so a value written from outside must survive the next frame.
    Number() = 9;
    RunFrames();
    EXPECT_EQ(Number(), 9);

    animator.SetSpeed(2);
    animator.Play("Go", 0.25f);
    // Play starts at 0.25 and speed 2 adds 2 * 0.25, which gives 0.75 and so y = 7.5.
    RunSeconds(0.25f);
    EXPECT_NEAR(Arm().LocalPosition().y, 7.5f, 1e-3f);
}

TEST_F(Animating, FollowsTriggersAndFlags) {
    Animator& animator = MakeAnimator(R"({"start": "Off", "on": {"poke": "Poked"}, "states": {
        "Off": {"on": {"Lit": "On"}}, "On": {"on": {"!Lit": "Off"}}, "Poked": {"length": 0.5, "then": "Off"}},
        "layers": [{"on": {"poke": "Wince", "!Lit": "Sulk"}, "states": {"Wince": {}, "Sulk": {}}}]})");
    animator.SetTrigger("poke");
    animator.ResetTrigger("poke");
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Off");

    animator.SetTrigger("poke");
    RunFrames();
    animator.SetBool("Lit", true);
    RunSeconds(0.25f);
    EXPECT_EQ(animator.CurrentState(0), "Poked");
    EXPECT_EQ(animator.CurrentState(1), "Wince");
    // Poked ends after 0.5 and leads to Off, where Lit is already true, so the layer goes straight
    // on to On.
    RunSeconds(0.5f);
    EXPECT_EQ(animator.CurrentState(), "On") << "the flag was set while another state played";

    animator.SetBool("Lit", false);
    RunFrames();
    EXPECT_EQ(animator.CurrentState(0), "Off");
    EXPECT_EQ(animator.CurrentState(1), "Sulk");
}

TEST_F(Animating, EventsFireOnceEachPassAndMayEndEverything) {
    Animator& animator = MakeAnimator(R"json({"states": {
        "Once": {"events": [[0, ":Tell(\"begin\")"], [0.5, ":Tell(\"end\")"]], "blend": 1},
        "Round": {"loop": true, "length": 0.5, "events": [[0, ":Tell(\"0\")"], [0.25, ":Tell(\"1\")"]]},
        "Leave": {"events": [[0, ":Play(\"Fatal\")"], [0, ":Tell(\"never\")"]]},
        "Fatal": {"events": [[0, ":DestroyObject"]]}}})json");
    animator.Play("Once");
    RunSeconds(2);
    EXPECT_EQ(Probe::TakeDiary(), "Made.begin Made.end");
    animator.Play("Round");
    // Passes begin at 0 and 0.5, so 0.9 seconds reach the events at 0, 0.25, 0.5 and 0.75.
    RunSeconds(0.9f);
    EXPECT_EQ(Probe::TakeDiary(), "Made.0 Made.1 Made.0 Made.1");
    // The first event changes the state, which drops the second one due at the same moment.
    animator.Play("Leave");
    RunFrames(2);
    EXPECT_EQ(Probe::TakeDiary(), "Made.destroy");
}

TEST_F(Animating, BlendsBackToRestAndShiftsLoops) {
    Animator& animator = MakeAnimator(R"({"rest": {":mNumber": 0}, "states": {"Idle": {"blend": 1},
        "Ramp": {"loop": true, "offset": "Offset", "tracks": {":mNumber": [[0, 0], [1, 8, "Linear"]]}}}})");
    animator.SetFloat("Offset", 0.75f);
    animator.Play("Ramp");
    // 0.75 + 0.75 wraps round to 0.5, where the ramp from 0 to 8 reads 4.
    RunSeconds(0.75f);
    EXPECT_NEAR(Number(), 4, 1e-3f);
    animator.Play("Idle");
    // Idle has no track for the number, so half of its one-second blend takes it from 4 halfway to
    // the rest value 0.
    RunSeconds(0.5f);
    EXPECT_NEAR(Number(), 2, 1e-3f);
}

TEST_F(Animating, PausesWhenDisabledAndRewindsWhenDeactivated) {
    Animator& animator = MakeAnimator(R"({"start": "In", "states": {"Out": {},
        "In": {"tracks": {":mNumber": [[0, 0], [1, 1, "Linear"]]}}}})");
    RunSeconds(0.25f);
    animator.SetEnabled(false);
    RunSeconds(1);
    animator.SetEnabled(true);
    RunSeconds(0.25f);
    EXPECT_NEAR(Number(), 0.5f, 1e-3f);

    animator.Play("Out");
    // Unlike disabling the component, which keeps the place, this returns to the start state
    // without a frame in between.
    mObject->SetActive(false);
    mObject->SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "In");
}

TEST_F(Animating, AWrongNameIsReportedAndHarmless) {
    Animator& animator = MakeAnimator(R"({"states": {"Go": {"tracks": {"Arm:size": 1}}}})");
    EXPECT_THROW(animator.Verify(), DataError);
    animator.Play("Gone");
    animator.Play("Go");
    // Three frames still log the wrong track just once.
    RunFrames(3);
    EXPECT_THAT(mLog.Errors(), testing::ElementsAre(testing::HasSubstr("no state \"Gone\""),
                                                    testing::HasSubstr("/states/Go/tracks/Arm:size")));
    EXPECT_THROW(MakeAnimator(R"({"states": {"Go": {"then": "Gone"}}})"), DataError);
}

}  // namespace
