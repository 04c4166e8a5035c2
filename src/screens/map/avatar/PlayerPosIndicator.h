#pragma once

#include "core/items/SkinManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// An arrow at the edge of the screen that points to the avatar while that is out of view.
class PlayerPosIndicator : public Component, public SkinManager::IOnSkinUpdatedListener {
public:
    static inline Ref<PlayerPosIndicator> sInstance;

    void InstantHide();
    void GoToPlayer();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnSkinUpdated(const CharacterItem& skin) override;

private:
    void HangAt(Vec2 viewportPoint);
    void Play(std::string_view state);
    Routine Leave();

    // The first child of each shows the skin.
    Ref<SceneObject> mLeft;
    Ref<SceneObject> mRight;

    bool mIsVisible = false;
    RoutineHandle mLeaving;
};
