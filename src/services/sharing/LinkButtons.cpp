/*
 * Connects buttons to places outside the game. The shared OnStart asks the subclass for its
 * address and hides the object when that is empty; the presses arrive as named operations, which
 * hand the address to the platform's links or to the sharing code.
 */
#include "services/sharing/LinkButtons.h"

#include "engine/scene/Describe.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/sharing/ZunaNativeShare.h"

REGISTER_COMPONENT(ShareAppLink);
REGISTER_COMPONENT(MailTo);
REGISTER_COMPONENT(OpenUrl);
REGISTER_COMPONENT(FeedShareTest);

void OutwardButton::OnStart() {
    if (Address().empty())
        GetObject().SetActive(false);
}

void ShareAppLink::Describe(Fields& fields) {
    fields.Operation("Share", Share);
}

void ShareAppLink::Share() {
    ZunaNativeShare::ShareApp();
    // Reported even when ShareApp had no address and shared nothing.
    AnalyticsHelper::ShareBtnPressed();
}

std::string ShareAppLink::Address() const {
    return ZunaNativeShare::APP_URL();
}

void MailTo::Describe(Fields& fields) {
    OPERATION(SendMail);
}

void MailTo::SendMail() {
    const std::string subject = "Vantrel v" + ThePlatform().device.gameVersion;
    // The subject holds a space, which a mailto address cannot carry unencoded.
    if (const std::string address = Address(); !address.empty())
        ThePlatform().links->Open("mailto:" + address + "?subject=" + PercentEncoded(subject));
}

std::string MailTo::Address() const {
    return ThePlatform().configuration.Text("links.supportMail");
}

void OpenUrl::Describe(Fields& fields) {
    FIELD(mUrl);
    OPERATION(OpenURL);
}

void OpenUrl::OpenURL() {
    // OpenURL is public and may be called without OnStart having hidden the button, so the address
    // is tested again.
    if (!mUrl.empty())
        ThePlatform().links->Open(mUrl);
}

void FeedShareTest::Describe(Fields& fields) {
    fields.Operation("Test", Test);
}

void FeedShareTest::Test() {
    FeedShare::Share(ZunaNativeShare::APP_URL(), {}, "Vantrel", "Hop over to the islands!");
}
