#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Shows what advertises the ad remover only to a player who does not own it.
class HideIfAdsRemoverEnabled : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    bool mCheckOnUpdate = false;  // without it there is one check, ever
    std::vector<Ref<SceneObject>> mTarget;
};
