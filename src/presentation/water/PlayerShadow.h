#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Sprite;

/// Tells the cells' shader where to draw the player's shadow, how large and how dark.
class PlayerShadow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override;  ///< Takes the shadow away.

    // Of the skin's model. There is no shadow until they are set.
    Ref<Transform> mPlayerScale;           ///< Carries its squash,
    Ref<Transform> mPlayerScaleSecondary;  ///< and so does this.
    Ref<Transform> mBubbleMeshTrans;

private:
    std::shared_ptr<Sprite> mPlayerSadow;
    Ref<Transform> mPlayerPos;
};
