/*
 * Opens and closes the purchase window and keeps a log for developers. Show plays the opening
 * animation and picks the buy panel or the notice; Hide plays the closing one. IAPLogger::Log is
 * static and writes to the game's log first, so it can be called before a logger exists.
 */
#include "services/store/IAPDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/PurchaseListener.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(IAPDialog);
REGISTER_COMPONENT(IAPLogger);

void IAPDialog::Describe(Fields& fields) {
    FIELD(mRoot);
    FIELD(mContentPanel);
    FIELD(mNotAvailablePanel);
    FIELD(mIAPLogPanel);
    FIELD(mWindowAnimator);
    OPERATION(Hide);
}

void IAPDialog::OnCreate() {
    // Scale zero keeps the window out of sight, and the animator stays off until Show needs it.
    mRoot->GetTransform().SetLocalScale(Vec3{0});
    mWindowAnimator->SetEnabled(false);
}

void IAPDialog::Show() {
    AnalyticsHelper::ShopOpened();
    GetObject().SetAsLastSibling();
    mWindowAnimator->SetEnabled(true);
    mWindowAnimator->Play("Show");
    mVisible = true;
    SetShown(mIAPLogPanel, true);

    // Judged once for each Show; a network that returns while the window is open does not change
    // the panels.
    const bool isOnline = ThePlatform().device.isNetworkReachable();
    const bool isAvailable = PurchaseListener::initializationComplete && isOnline;
    SetShown(mContentPanel, isAvailable);
    SetShown(mNotAvailablePanel, !isAvailable);
    IAPLogger::Log(isAvailable ? "IAP is available!"
                               : fmt::format("IAP not available, internet reachable: {}", isOnline ? "True" : "False"));
}

void IAPDialog::Hide() {
    // A repeated Hide ends here and does not replay the animation. Clearing the flag also lets
    // HandDown block the buttons while the window is still closing.
    if (!std::exchange(mVisible, false))
        return;
    mWindowAnimator->Play("Hide");
    SetShown(mIAPLogPanel, false);
}

void IAPLogger::Describe(Fields& fields) {
    FIELD(mText);
    FIELD(mEnabled);
}

void IAPLogger::OnCreate() {
    sInstance = this;
    SetShown(mText, mEnabled);
}

void IAPLogger::Log(const std::string& text, ::Log::Severity severity) {
    ::Log::Write(severity, text);
    if (!sInstance || !sInstance->mEnabled || !sInstance->mText)
        return;
    Text& shown = *sInstance->mText;
    shown.SetText(shown.GetText() + "\n" + text);
    // Read after the new text is set, so that the page count includes it.
    shown.SetPage(shown.PageCount());
}
