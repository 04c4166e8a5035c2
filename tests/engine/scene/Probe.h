#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

/// A component that tells what happens to it, with one field of each kind.
class Probe : public Component {
public:
    enum class Mood { Calm, Cross };

    /// What all probes have told since the last call: "A.create A.enable".
    static std::string TakeDiary();
    void Tell(const std::string& what);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFrame() override { Tell("frame"); }
    void OnAfterFrame() override { Tell("after"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    /// Run when a probe of that name tells that thing, as in "A.frame".
    static inline std::map<std::string, std::function<void(Probe&)>> sReactions;

    float mNumber = 0;
    Mood mMood = Mood::Calm;
    bool mSurvives = false;
    Ref<Probe> mFriend;
    std::shared_ptr<Template> mTemplate;
    Event<> mOnPoke;
    Event<float> mOnValue;
};
