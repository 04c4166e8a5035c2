#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// Keeps a sprite flat on the water beneath an object, for as long as that is above the water.
class CellShadow : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Transform> mParent;
    float mYPos = -0.96f;
    Ref<SpriteRenderer> mRenderer;
};
