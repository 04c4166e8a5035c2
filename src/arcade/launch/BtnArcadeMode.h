#pragma once

#include "engine/scene/Component.h"

namespace Morvane {
class EasyEffectScale;
}

/// Draws the eye to the menu's arcade button.
class BtnArcadeMode : public Component {
public:
    void Hilight(bool hilight);

    void Describe(Fields& fields) override;

private:
    Ref<Morvane::EasyEffectScale> mEffectScale;
    Ref<SceneObject> mHilightImg;
};
