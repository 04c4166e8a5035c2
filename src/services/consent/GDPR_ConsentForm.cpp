/*
 * Runs the ad network's consent steps as a chain of callbacks: update, load, show if required,
 * then load again, until consent is no longer required, no form exists or a step reports an error.
 */
#include "services/consent/GDPR_ConsentForm.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetwork.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"

namespace {

/// An error ends the flow; ads then run on the answers that the game has stored.
AdNetwork::OnError Then(void (*step)(AdNetwork&)) {
    return [step](const std::string& error) {
        if (error.empty())
            step(*ThePlatform().ads);
        else
            Log::Warning("{}", error);
    };
}

// Declared early because the two steps refer to each other.
void LoadForm(AdNetwork& network);

void ShowFormIfRequired(AdNetwork& network) {
    if (network.IsConsentRequired())
        network.ShowConsentForm(Then(LoadForm));
}

void LoadForm(AdNetwork& network) {
    if (network.HasConsentForm())
        network.LoadConsentForm(Then(ShowFormIfRequired));
}

}  // namespace

void GDPR_ConsentForm::CheckAndShow() {
    // An unanswered age counts as under 16 here.
    ThePlatform().ads->UpdateConsent(!PrivacyPolicyAndTosConsent::IsUserAtLeast16(), Then(LoadForm));
}
