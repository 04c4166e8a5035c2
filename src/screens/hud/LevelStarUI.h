#pragma once

#include "level/flow/LevelManager.h"
#include "presentation/tweens/TransformEffects.h"

class Image;

/// The HUD's star, lit once the level's star is collected; not in the arcade. The static operations do nothing in a
/// scene without it.
class LevelStarUI : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static inline Ref<LevelStarUI> sInstance;

    static void CollectStar();
    static void ResetStar();

    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void SetLit(bool lit);

    Ref<Morvane::EasyEffectScale> mScaler;
    Ref<Image> mImg;
    Ref<Image> mGlow;
};
