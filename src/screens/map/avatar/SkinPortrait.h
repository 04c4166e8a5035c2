#pragma once

#include "core/items/SkinManager.h"
#include "engine/scene/Component.h"

/// Shows the worn skin's map picture in the image of its object, and follows it while switched on.
class SkinPortrait : public Component, public SkinManager::IOnSkinUpdatedListener {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnSkinUpdated(const CharacterItem& skin) override;
};
