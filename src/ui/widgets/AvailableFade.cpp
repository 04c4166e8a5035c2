/*
 * Alternates between starting a colour effect and making the image transparent, with mIsLit
 * remembering which is next.
 */
#include "ui/widgets/AvailableFade.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "presentation/tweens/EasyEffectColor.h"

REGISTER_COMPONENT(AvailableFade);

void AvailableFade::Describe(Fields& fields) {
    OPERATION(AvailableClick);
}

void AvailableFade::AvailableClick() {
    // An object without the effect never becomes lit, so its image is not cleared either.
    if (auto* effect = GetComponent<Morvane::EasyEffectColor>(); effect && !mIsLit) {
        effect->StartEffect(true);
        mIsLit = true;
    } else if (Image* image = GetComponent<Image>(); image && mIsLit) {
        image->SetColor(WHITE.WithAlpha(0));
        mIsLit = false;
    }
}
