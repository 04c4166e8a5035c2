/*
 * Fades the gem counter in and out by the clock. Show and Close record the wanted state and start
 * a fade, which OnFrame carries through before switching the component off again.
 */
#include "ui/dialogs/CurrencyPanel.h"

#include "engine/math/EasingEquations.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(CurrencyPanel);

void CurrencyPanel::Describe(Fields& fields) {
    FIELD(mOpenShopButton);
    FIELD(mPlusImage);
    FIELD(mCanvasGroup);
    FIELD(mFadeDuration);
    FIELD(mHierarchy);
}

void CurrencyPanel::OnCreate() {
    if (!mCanvasGroup)
        mCanvasGroup = GetComponent<CanvasGroup>();
    if (mOpenShopButton)
        mOpenShopButton->Clicked().Add(this, [] {
            if (Dialogs::sInstance)
                Dialogs::sInstance->OpenGemsShopWithParam(false);
        });
}

void CurrencyPanel::Show(bool clickable) {
    // mIsShown turns false as soon as a close begins, so a call during the fade-out opens the
    // panel again.
    if (mIsShown)
        return;
    if (mOpenShopButton)
        mOpenShopButton->SetInteractable(clickable);
    SetShown(mPlusImage, clickable);
    SetShown(mHierarchy, true);
    GetObject().SetAsLastSibling();
    StartFade(true);
}

void CurrencyPanel::Close() {
    if (mIsShown)
        StartFade(false);
}

void CurrencyPanel::StartFade(bool open) {
    SetEnabled(true);
    mIsShown = open;
    mFadeStart = Time::Now();
    mFadeEndValue = open ? 1 : 0;
    // The fade runs from the opposite end: 0 to 1 when opening, 1 to 0 when closing.
    mFadeStartValue = 1 - mFadeEndValue;
    if (mCanvasGroup) {
        mCanvasGroup->SetBlocksPointer(open);
        mCanvasGroup->SetInteractable(open);
    }
}

void CurrencyPanel::OnFrame() {
    // Without a canvas group there is nothing to fade, and the first frame finishes the change.
    const float ratio = mCanvasGroup ? Progress(Time::Since(mFadeStart), mFadeDuration) : 1;
    if (mCanvasGroup)
        mCanvasGroup->SetAlpha(EasingEquations::EaseOutQuad(mFadeStartValue, mFadeEndValue, ratio));
    if (ratio < 1)
        return;
    // Hides the content only now, so that it stays visible throughout the fade-out.
    SetShown(mHierarchy, mIsShown);
    Disable();
}
