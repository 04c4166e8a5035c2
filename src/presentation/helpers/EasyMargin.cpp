#include "presentation/helpers/EasyMargin.h"

#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(EasyMargin);

void EasyMargin::Describe(Fields& fields) {
    FIELD(mHAnchorMin);
    FIELD(mHAnchorMax);
    FIELD(mVAnchorMin);
    FIELD(mVAnchorMax);
}

void EasyMargin::OnStart() {
    mRectTransform = GetComponent<UiRect>();
    SetEnabled(mRectTransform);
    Mesure();
}

void EasyMargin::OnFrame() {
    if (mLastScreenSize != Screen::Size())
        Mesure();
}

void EasyMargin::Mesure() {
    if (!mRectTransform)
        return;
    if (Screen::IsPortrait())
        mRectTransform->SetAnchors(mHAnchorMin, mHAnchorMax);
    else
        mRectTransform->SetAnchors(mVAnchorMin, mVAnchorMax);
    mLastScreenSize = Screen::Size();
}
