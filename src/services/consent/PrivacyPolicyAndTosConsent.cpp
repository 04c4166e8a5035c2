/*
 * Keeps the player's answers on age and terms in the settings store and finds the legal texts to
 * open. The age answers have three states, yes, no and not given, and the questions about the user
 * are all derived from them. `SetIsAtLeast18` and `Accept` save first and only then tell the rest
 * of the game.
 */
#include "services/consent/PrivacyPolicyAndTosConsent.h"

#include <fmt/format.h>

#include "platform/Links.h"
#include "platform/Platform.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace PrivacyPolicyAndTosConsent {
namespace {

constexpr int NO_ANSWER = -1;
constexpr int AGE_OF_CONSENT = 16;

constexpr const char* LEGAL_FOLDER = "/legal/";

constexpr const char* SHIPPED_TEXTS = "legal.html";  // both, a section for each language

/// On the maker's site when it has one; otherwise the copy that comes with the game, opened at its section in the
/// player's language.
std::string OnMakerSite(const char* name, const char* section) {
    // A configured site wins and gets no language section.
    const std::string site = ThePlatform().configuration.Text("makerSite");
    if (!site.empty())
        return site + LEGAL_FOLDER + name;
    const std::filesystem::path file = ThePlatform().shippedDocuments / SHIPPED_TEXTS;
    // With an error code the test doesn't throw; a missing file gives an empty address, which
    // callers have to expect.
    if (std::error_code error; !std::filesystem::is_regular_file(file, error))
        return {};
    return fmt::format("{}#{}-{}", FileAddress(file), section,
                       LocalizationManager::GetSelectedLanguage().mSystemLanguage);
}

}  // namespace

int GetIsAtLeast18Value() {
    return ThePlatform().settings.GetInt(USER_AT_LEAST_18_PREF_KEY, NO_ANSWER);
}

int GetIsAtLeast16Value() {
    return ThePlatform().settings.GetInt(USER_AT_LEAST_16_PREF_KEY, NO_ANSWER);
}

bool IsUserAtLeast18() {
    return GetIsAtLeast18Value() == 1;
}

bool IsUserAtLeast16() {
    // Without an answer for 16 the one for 18 decides; if that is missing too, the result is
    // false.
    return GetIsAtLeast16Value() == NO_ANSWER ? IsUserAtLeast18() : GetIsAtLeast16Value() == 1;
}

bool IsUserAgeSet() {
    return GetIsAtLeast18Value() != NO_ANSWER;
}

bool UserHasAccepted() {
    return ThePlatform().settings.GetInt(PRIVACY_CONSENT_PREFS_KEY) == 1;
}

bool AllPrivacySettingsSet() {
    return IsUserAgeSet() && UserHasAccepted();
}

// Age 17 with `value` false stores 0 for 18 and 1 for 16.
void SetIsAtLeast18(bool value, int age) {
    SettingsStore& settings = ThePlatform().settings;
    settings.SetInt(USER_AT_LEAST_18_PREF_KEY, value);
    settings.SetInt(USER_AT_LEAST_16_PREF_KEY, age >= AGE_OF_CONSENT);
    settings.Save();
    // Passed as text, since a flag would be stored as "True" or "False".
    AnalyticsHelper::AddUserProperty("atLeast18", value ? "1" : "0", true);
    AnalyticsHelper::AddUserProperty("age", age, true);
    AnalyticsHelper::AgeSelected(value, age);
}

void Accept() {
    ThePlatform().settings.SetInt(PRIVACY_CONSENT_PREFS_KEY, 1);
    ThePlatform().settings.Save();
    // Told after the save, so the acceptance is already stored when the ads manager reacts.
    if (AdsManager::sInstance)
        AdsManager::sInstance->OnPrivacySettingsSet();
    AnalyticsHelper::TosAccepted();
}

std::string GetPrivacyPolicyUrl() {
    return OnMakerSite("privacy.html", "privacy");
}

std::string GetTosUrl() {
    return OnMakerSite("TOS.html", "terms");
}

}  // namespace PrivacyPolicyAndTosConsent
