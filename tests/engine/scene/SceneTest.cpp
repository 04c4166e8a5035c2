/*
 * Checks the life of scenes, objects and components: the order of callbacks, destruction,
 * references, routines, events, scene changes and transforms. Most tests let probes write into the
 * shared diary, run a number of frames and compare the text. TakeDiary also empties it, so tests
 * call it beforehand to drop entries they don't care about. Destruction and scene loads are
 * completed while frames run, not in the call that asks for them.
 */
#include <gmock/gmock.h>

#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/BareEngine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Scene : public BareEngine {
protected:
    Probe& AddProbe(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
    }
};

// The text is taken by value because the routine reads it after the caller's temporary is gone.
Routine TellLater(Probe* probe, Wait wait, std::string what) {
    co_await wait;
    probe->Tell(what);
}

// Never finishes by itself: it runs until it is stopped or its object goes.
Routine TellAtEveryFrameEnd(Probe* probe) {
    for (;;) {
        co_await EndOfFrame();
        probe->Tell("end");
    }
}

// Awaiting a routine holds this one until the other has finished. "last" then follows "second"
// within the same frame.
Routine TellInTurn(Probe* probe) {
    Routine first = TellLater(probe, NextFrame(), "first");
    co_await first;
    Routine second = TellLater(probe, NextFrame(), "second");
    co_await second;
    probe->Tell("last");
}

TEST_F(Scene, IsWiredWholeThenCreatedInFileOrder) {
    WriteScene("S", R"({"children": {
        "A": {"components": {"Probe": {"mFriend": "/C"}}, "children": {"B": {"components": {"Probe": {"enabled": false}}}}},
        "C": {"active": false, "components": {"Probe": {"mNumber": 7}}}}})");
    // C comes later in the file and is inactive, yet its number is already there: fields and
    // references are filled in before the first callback.
    Probe::sReactions["A.create"] = [](Probe& a) { EXPECT_EQ(a.mFriend->mNumber, 7); };
    Scenes::Load("S");
    RunFrames(2);
    // B is disabled, so it is created but neither enabled nor started. C is inactive and is not
    // even created until it is switched on below.
    EXPECT_EQ(Probe::TakeDiary(), "A.create A.enable B.create A.start A.frame A.after");

    Scenes::Find("C")->SetActive(true);
    Scenes::Find("A")->SetActive(false);
    RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "C.create C.enable A.disable C.start C.frame C.after");
}

TEST_F(Scene, RunsTheStepsOfAFrameInOrder) {
    Probe& a = AddProbe("A");
    // Gets creation and start out of the way, so that the diary holds only the repeating steps.
    RunFrames();
    a.StartRoutine(TellAtEveryFrameEnd(&a));
    a.StartRoutine(TellLater(&a, NextFrame(), "next"));
    Probe::TakeDiary();
    RunFrames(2);
    EXPECT_EQ(Probe::TakeDiary(), "A.frame A.next A.after A.end A.frame A.after A.end");
}

TEST_F(Scene, AnObjectMayDestroyItselfInAnyCallback) {
    for (const std::string callback : {"create", "enable", "start", "frame", "after", "next", "end"}) {
        // Replaces the whole map, so the reaction of the round before is gone.
        Probe::sReactions = {{"A." + callback, [](Probe& a) { a.GetObject().Destroy(); }}};
        const Ref<Probe> a = &AddProbe("A");
        const Ref<Probe> child = &AddProbe("B", &a->GetObject());
        // The object may be doomed already, but it stays usable until the end of the frame.
        a->StartRoutine(TellAtEveryFrameEnd(a));
        a->StartRoutine(TellLater(a, NextFrame(), "next"));
        RunFrames();
        EXPECT_FALSE(a || child) << callback;
        EXPECT_THAT(Probe::TakeDiary(), HasSubstr("A.destroy")) << callback;
        // A further frame must add nothing, which shows that no callback or routine outlived the
        // object.
        RunFrames();
        EXPECT_EQ(Probe::TakeDiary(), "") << callback;
    }
}

TEST_F(Scene, ARefDoesNotMistakeANewObjectForItsOldTarget) {
    const Ref<SceneObject> old = &SceneObject::Create("Old");
    old->Destroy();
    EXPECT_TRUE(old) << "until the end of the frame";
    RunFrames();
    // One of the new objects may well take over the place of the old one, and the reference must
    // stay empty even so.
    for (int i = 0; i < 10; ++i)
        SceneObject::Create("New");
    EXPECT_FALSE(old);
}

TEST_F(Scene, ALaterActionRunsOnlyWhileItsTargetLives) {
    Probe& probe = AddProbe("A");
    const std::function<void()> poke = Later(&probe, &Probe::OnFrame);
    Probe::TakeDiary();
    poke();
    EXPECT_EQ(Probe::TakeDiary(), "A.frame");
    probe.GetObject().Destroy();
    RunFrames();
    Probe::TakeDiary();
    poke();
    EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST_F(Scene, AChildMovedOutOfADoomedParentLives) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Probe> child = &AddProbe("Child", &parent);
    parent.Destroy();
    // Children are destroyed with their parent at the end of the frame, so one moved away before
    // then is spared.
    child->GetObject().SetParent(nullptr);
    RunFrames();
    EXPECT_TRUE(child);
}

TEST_F(Scene, RoutinesEndWithTheirObjectButNotWithTheirComponent) {
    const struct {
        const char* name;
        void (*act)(Probe&, RoutineHandle&);
        // Whether the routine still gets to tell "done". Disabling the component leaves it
        // running, while switching the object off ends it for good, even if the object is switched
        // on again.
        bool finishes;
    } cases[] = {
        {"disabled", [](Probe& probe, RoutineHandle&) { probe.SetEnabled(false); }, true},
        {"stopped", [](Probe&, RoutineHandle& routine) { routine.Stop(); }, false},
        {"all stopped", [](Probe& probe, RoutineHandle&) { probe.StopAllRoutines(); }, false},
        {"destroyed", [](Probe& probe, RoutineHandle&) { probe.GetObject().Destroy(); }, false},
        {"off and on",
         [](Probe& probe, RoutineHandle&) {
             probe.GetObject().SetActive(false);
             probe.GetObject().SetActive(true);
         },
         false},
    };
    for (const auto& [name, act, finishes] : cases) {
        Probe& probe = AddProbe("A");
        RoutineHandle routine = probe.StartRoutine(TellLater(&probe, Seconds(0.1f), "done"));
        act(probe, routine);
        // Twice the wait, so a routine that is still alive has had time to finish.
        RunSeconds(0.2f);
        EXPECT_EQ(Probe::TakeDiary().find("A.done") != std::string::npos, finishes) << name;
        EXPECT_FALSE(routine.IsRunning()) << name;
    }
}

TEST_F(Scene, NestedRoutinesRunInTurnAndStopTogether) {
    Probe& a = AddProbe("A");
    // Keeps the frame callbacks out of the diary. Routines go on running for a disabled component.
    a.SetEnabled(false);
    Probe::TakeDiary();
    a.StartRoutine(TellInTurn(&a));
    RunFrames(2);
    EXPECT_EQ(Probe::TakeDiary(), "A.first A.second A.last");

    // The reaction runs in the middle of the inner routine, and stopping must take the waiting
    // outer one along: "last" is never told.
    Probe::sReactions["A.second"] = [](Probe& probe) { probe.StopAllRoutines(); };
    a.StartRoutine(TellInTurn(&a));
    RunFrames(3);
    EXPECT_EQ(Probe::TakeDiary(), "A.first A.second");
}

TEST_F(Scene, OnlyRealSecondsIgnoreTheTimeScale) {
    Probe& a = AddProbe("A");
    Time::SetScale(0.5f);
    const RoutineHandle scaled = a.StartRoutine(TellLater(&a, Seconds(1), "scaled"));
    const RoutineHandle real = a.StartRoutine(TellLater(&a, RealSeconds(1), "real"));
    // A frame lasts a sixtieth of a second, so the real second is over at frame 60. At half speed
    // the scaled one needs 120, and is still running after 59 + 1 + 59 = 119.
    RunFrames(59);
    EXPECT_TRUE(real.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(real.IsRunning());
    RunFrames(59);
    EXPECT_TRUE(scaled.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(Scene, ChangesWhileRoutinesWaitAndKeepsItsSurvivors) {
    WriteScene("One", R"({"children": {"A": {"components": {"Probe": {}}},
                                       "Kept": {"components": {"Probe": {"mSurvives": true, "enabled": false}}}}})");
    WriteScene("Two", R"({"children": {"B": {"components": {"Probe": {"enabled": false}}}}})");
    Scenes::SetOrder({"One", "Two"});
    Scenes::Load(0);
    RunFrames();
    for (Probe* probe : Scenes::FindAll<Probe>()) {
        // Both probes wait, but A goes with its scene, so only Kept wakes.
        probe->StartRoutine(TellLater(probe, Seconds(1), "woke"));
        probe->SetEnabled(false);
    }
    Probe* kept = Scenes::Find("Kept")->GetComponent<Probe>();
    Scenes::Changed().Add(kept,
                          [kept](const std::string& from, const std::string& to) { kept->Tell(from + ">" + to); });
    Probe::TakeDiary();

    Scenes::LoadAsync("Two");
    // One frame is not enough for the load, and the old scene stays active in the meantime.
    RunFrames();
    EXPECT_LT(Scenes::LoadProgress(), 1);
    EXPECT_EQ(Scenes::ActiveName(), "One");
    RunSeconds(1);
    EXPECT_EQ(Scenes::LoadProgress(), 1);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    // The old scene goes before the new one is created, and listeners hear of the change only
    // after that. A tells no "disable" because it was disabled already.
    EXPECT_EQ(Probe::TakeDiary(), "A.destroy B.create Kept.One>Two Kept.woke");
}

TEST_F(Scene, StaysWhenTheNextIsUnknownOrBroken) {
    WriteScene("Broken", R"({"children": {"A": {"components": {"Probe": {"mFriend": "Nobody"}}}}})");
    const Ref<Probe> present = &AddProbe("Present");
    EXPECT_FALSE(Scenes::Load("../Scenes/Broken"));
    EXPECT_FALSE(Scenes::Load(9));
    // The scene is known, so the load is accepted. Its reference to Nobody fails only when the
    // frame builds it, and the present scene stays.
    EXPECT_TRUE(Scenes::Load("Broken"));
    RunFrames();
    EXPECT_TRUE(present);
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_EQ(mLog.Errors().size(), 3u);
}

TEST_F(Scene, EventsAreSentOverACopyAndSkipTheDead) {
    Event<int> event;
    Probe& a = AddProbe("A");
    Probe& gone = AddProbe("Gone");
    std::vector<int> heard;
    event.Add(&gone, [&](int) { heard.push_back(-1); });
    event.Add(&a, [&](int value) {
        // Sending goes over a copy, so the running callback survives its own removal. The one
        // added here first hears the second event, which gives 1 and then 10 * 2 = 20.
        event.RemoveAll();
        event.Add(&a, [&](int next) { heard.push_back(10 * next); });
        heard.push_back(value);
    });
    gone.GetObject().Destroy();
    RunFrames();
    event.Send(1);
    event.Send(2);
    EXPECT_THAT(heard, ElementsAre(1, 20));
}

TEST_F(Scene, TransformsFollowTheirParentsAndCanKeepTheirPlace) {
    SceneObject& parent = Make(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                   "children": {"Child": {"position": [0, 0, 1]}}})");
    SceneObject& child = *parent.Find("Child");
    // The turn carries the child's z onto x and the scale doubles it, so it stands at 10 + 2.
    EXPECT_TRUE(IsNear(child.GetTransform().Position(), {12, 0, 0}));
    parent.GetTransform().SetLocalPosition({0, 5, 0});
    EXPECT_TRUE(IsNear(child.GetTransform().Position(), {2, 5, 0}));

    child.SetParent(nullptr, SceneObject::Keep::WorldPose);
    // Rotation and scale are kept as well as the position: one unit along the child's z is still
    // two along the world's x, from 2 to 4.
    EXPECT_TRUE(IsNear(child.GetTransform().TransformPoint({0, 0, 1}), {4, 5, 0}));
    child.SetParent(&parent, SceneObject::Keep::WorldPose);
    EXPECT_TRUE(IsNear(child.GetTransform().LocalPosition(), {0, 0, 1}));

    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr) << "a ring is refused";
}

}  // namespace
