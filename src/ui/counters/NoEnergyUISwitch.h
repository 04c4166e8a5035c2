#pragma once

#include <string>

#include "engine/scene/Component.h"

class LocalizeText;

/// Picks, when its scene starts, between the objects and texts for a game with energy and for one without.
class NoEnergyUISwitch : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<SceneObject> mDefaultUI;
    Ref<SceneObject> mNoEnergyUI;

    // Each text with its two keys.
    Ref<LocalizeText> mLocalizeText;
    std::string mEnergyText, mNoEnergyText;
    Ref<LocalizeText> mLocalizeButton;
    std::string mButtonEnergyText, mButtonNoEnergyText;
};
