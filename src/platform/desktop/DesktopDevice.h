#pragma once

#include <string_view>

#include "platform/Device.h"

/// What this computer says about itself.
Device DescribeDesktop();

/// "de" for "de_AT.UTF-8"; empty for a locale that names no language, such as "C".
std::string LanguageOfLocale(std::string_view locale);
