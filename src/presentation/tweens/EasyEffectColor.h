#pragma once

#include "engine/animation/Gradient.h"
#include "presentation/tweens/EasyEffectBase.h"

class Image;
class SpriteRenderer;
class Text;
class WorldText;

namespace Morvane {

/// Runs whatever the object shows, be it a sprite, an image or a text, through a gradient.
class EasyEffectColor : public EasyEffectBase {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateEffect(float ratioValue) override;
    void ResetEffect() override { UpdateEffect(0); }
    void InitEffect() override { UpdateEffect(0); }
    void Setup() override;

    Gradient mColorOverTime;

    Ref<SpriteRenderer> mSpRend;
    Ref<Image> mImg;
    Ref<Text> mTxt;
    Ref<WorldText> mTxtMesh;
};

}  // namespace Morvane
