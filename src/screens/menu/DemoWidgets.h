#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// Each time it is switched on, shows its targets only in the demo mode or, without `mEnable`, only outside it.
class EnableOnDemoMode : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<SceneObject> mTargetObject;
    std::vector<Ref<SceneObject>> mTargets;
    bool mEnable = true;
};

/// The three languages that a visitor to the demo can choose from.
class LanguageSettingUI : public Component {
public:
    void SwitchLanguage(bool enabled);  ///< For the toggles.

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<SceneObject> mLayout;
    Ref<Toggle> mEnToggle;
    Ref<Toggle> mFrToggle;
    Ref<Toggle> mNlToggle;
    bool mWasDemoMode = false;
};
