#pragma once

#include <string>

/// The player's answers about their age and the terms. They are kept in the settings store, apart from any save.
namespace PrivacyPolicyAndTosConsent {

inline constexpr const char* PRIVACY_CONSENT_PREFS_KEY = "tosAndPersonalDataUsageConsent";
inline constexpr const char* USER_AT_LEAST_18_PREF_KEY = "userIsAtLeast18";
inline constexpr const char* USER_AT_LEAST_16_PREF_KEY = "userIsAtLeast16";

// 1 for yes, 0 for no, -1 while there is no answer.
int GetIsAtLeast18Value();
int GetIsAtLeast16Value();

bool IsUserAtLeast18();
bool IsUserAtLeast16();  ///< Without an answer of its own, the one about 18.
bool IsUserAgeSet();
bool UserHasAccepted();
bool AllPrivacySettingsSet();

void SetIsAtLeast18(bool value, int age);
void Accept();

// On the site of the setting "makerSite", or the copies that come with the game; empty when neither is there.
std::string GetPrivacyPolicyUrl();
std::string GetTosUrl();

}  // namespace PrivacyPolicyAndTosConsent
