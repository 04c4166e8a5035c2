#pragma once

#include "platform/Platform.h"

/// The player's stored answers about age and terms.
class PrivacyPolicyAndTosConsent {
public:
    static bool IsUserAtLeast18() { return ThePlatform().settings.GetInt("userIsAtLeast18", -1) == 1; }
};
