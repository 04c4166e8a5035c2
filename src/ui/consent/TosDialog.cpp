/*
 * Shows the terms and passes the flow on. ShowTosDialog keeps the callback and shows only the
 * links that have an address; Accept records the consent and gives the callback to Dialogs for the
 * steps that follow.
 */
#include "ui/consent/TosDialog.h"

#include "engine/scene/Describe.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(TosDialog);

void TosDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mTosLink);
    FIELD(mPrivacyPolicyLink);
    OPERATION(Accept);
    OPERATION(OpenTos);
    OPERATION(OpenPrivacyPolicy);
}

void TosDialog::ShowTosDialog(std::function<void()> callback) {
    if (callback)
        mCallback = std::move(callback);
    SetShown(mTosLink, !PrivacyPolicyAndTosConsent::GetTosUrl().empty());
    SetShown(mPrivacyPolicyLink, !PrivacyPolicyAndTosConsent::GetPrivacyPolicyUrl().empty());
    AnalyticsHelper::TosShown();
    Show();
}

void TosDialog::Accept() {
    // Recorded first, so that the next step already finds the terms accepted. The callback is not
    // moved out, because a later ShowTosDialog with an empty one relies on it.
    PrivacyPolicyAndTosConsent::Accept();
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowPrivacyDialogsOrContinue(mCallback);
    Close();
}

void TosDialog::OpenTos() {
    ThePlatform().links->Open(PrivacyPolicyAndTosConsent::GetTosUrl());
}

void TosDialog::OpenPrivacyPolicy() {
    ThePlatform().links->Open(PrivacyPolicyAndTosConsent::GetPrivacyPolicyUrl());
}
