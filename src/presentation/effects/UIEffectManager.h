#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// An effect of the interface.
class UIFx : public Component {
public:
    virtual void Play() = 0;
    virtual void Reset() = 0;
    virtual void SelfStop() = 0;

    void Describe(Fields& fields) override;

protected:
    bool mIsPlaying = false;
};

/// Plays by activating its object, whose animation ends it again.
class KeyCollectedFX : public UIFx {
public:
    void Play() override;
    void Reset() override {}
    void SelfStop() override;
};

/// The scene's interface effects, by name, for its events to play.
class UIEffectManager : public Component {
public:
    static void PlayEffect(std::string_view fxName);

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }

private:
    struct FxSources {
        void Describe(Fields& fields);

        std::string mName;
        Ref<UIFx> mFx;
    };

    static inline Ref<UIEffectManager> sInstance;

    std::vector<FxSources> sUIFxsList;
};
