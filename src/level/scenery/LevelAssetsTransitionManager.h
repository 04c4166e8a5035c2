#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class WaterColorManager;

/// Dresses the scene for the theme of the level being built.
class LevelAssetsTransitionManager : public Component {
public:
    static inline Ref<LevelAssetsTransitionManager> sInstance;

    void SetTheme(const std::string& theme);

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }

private:
    std::optional<std::string> mCurrentTheme;
    Ref<WaterColorManager> mWaterColorManager;
    Ref<SceneObject> mLeftCorner;  // Decorations that only the wood has.
    Ref<SceneObject> mRightCorner;
};
