/*
 * Setup looks up the components that can carry a colour, and each update samples the gradient once
 * and gives the result to those that were found.
 */
#include "presentation/tweens/EasyEffectColor.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/text/WorldText.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Morvane {

REGISTER_COMPONENT(EasyEffectColor);

void EasyEffectColor::Describe(Fields& fields) {
    EasyEffectBase::Describe(fields);
    FIELD(mColorOverTime);
}

// The base class runs this once, before the first colour is applied, so a component added to the
// object afterwards is not picked up.
void EasyEffectColor::Setup() {
    mSpRend = GetComponent<SpriteRenderer>();
    mImg = GetComponent<Image>();
    mTxt = GetComponent<Text>();
    mTxtMesh = GetComponent<WorldText>();
}

void EasyEffectColor::UpdateEffect(float ratioValue) {
    const Color color = mColorOverTime.Evaluate(ratioValue);
    for (Renderer* renderer : std::initializer_list<Renderer*>{mSpRend, mTxtMesh})
        if (renderer)
            renderer->mColor = color;
    for (Graphic* graphic : std::initializer_list<Graphic*>{mImg, mTxt})
        if (graphic)
            graphic->SetColor(color);
}

}  // namespace Morvane
