#include "presentation/helpers/SpecialRURibbon.h"

#include "engine/scene/Describe.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/TextCurve.h"

REGISTER_COMPONENT(SpecialRURibbon);

namespace {

constexpr float STRAIGHT_TEXT_LIFT = 24;  // canvas units

}  // namespace

void SpecialRURibbon::Describe(Fields& fields) {
    FIELD(mRibbonTextCurve);
}

void SpecialRURibbon::OnEnable() {
    const bool isStraight = mRibbonTextCurve && LocalizationManager::GetSelectedLanguage().mIso2 == "RU";
    if (mRibbonTextCurve)
        mRibbonTextCurve->SetEnabled(!isStraight);
    Vec3 position = GetTransform().LocalPosition();
    position.y = isStraight ? STRAIGHT_TEXT_LIFT : 0;
    GetTransform().SetLocalPosition(position);
}
