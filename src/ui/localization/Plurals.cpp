#include "ui/localization/Plurals.h"

namespace Plurals {

namespace {

// Russian: 1, 21, 101 take the first form; 2-4, 22-24 the second; 0, 5-20, 25-30 and 11-14 the third.
int RussianForm(long long count) {
    const long long units = count % 10;
    const long long tens = count % 100;
    if (units == 1 && tens != 11)
        return 0;
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
}

}  // namespace

int FormCount(std::string_view folderName) {
    if (folderName == "IN")
        return 1;
    return folderName == "RU" ? 3 : 2;
}

int PluralForm(std::string_view folderName, long long count) {
    if (count < 0)
        count = -count;
    if (folderName == "IN")
        return 0;
    if (folderName == "RU")
        return RussianForm(count);
    // French and Portuguese say "0 gemme" as "1 gemme"; the others put 0 in the plural.
    const bool zeroIsSingular = folderName == "FR" || folderName == "PT";
    return count == 1 || (count == 0 && zeroIsSingular) ? 0 : 1;
}

}  // namespace Plurals
