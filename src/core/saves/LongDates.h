#pragma once

#include <ctime>
#include <string>
#include <string_view>

/// A date and time written out in full, as a device set to that language writes them: "Tuesday, December 29, 2026
/// 1:05:09 PM". `language` is ISO 639-1; one that the game does not know is written in English.
std::string LongDateAndTime(const std::tm& local, std::string_view language);
