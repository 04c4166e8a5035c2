/*
 * Builds a random GUID by filling the placeholders of a template; the hyphens and the version
 * digit 4 stay as written.
 */
#include "platform/Guid.h"

#include <random>

std::string NewGuid() {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    constexpr std::string_view VARIANT_DIGITS = "89ab";
    std::random_device random;
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        // Both digit counts divide the generator's range evenly, so no digit is favoured.
        if (place == 'x')
            place = DIGITS[random() % DIGITS.size()];
        else if (place == 'v')
            place = VARIANT_DIGITS[random() % VARIANT_DIGITS.size()];
    }
    return guid;
}
