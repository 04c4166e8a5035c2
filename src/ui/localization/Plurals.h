#pragma once

#include <string_view>

/// How a language bends a noun after a number. A string holds the forms in a slot "{0:gem|gems}": the number is
/// argument 0, and the forms stand in the order of `PluralForm`'s answers.
namespace Plurals {

/// The number of forms that the language of that string folder has: 1 for Indonesian, 3 for Russian, else 2.
int FormCount(std::string_view folderName);

/// Which of those forms a count takes, from 0.
int PluralForm(std::string_view folderName, long long count);

}  // namespace Plurals
