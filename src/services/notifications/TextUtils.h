#pragma once

#include <string>

namespace TextUtils {

/// Without emoji, what joins them, and everything above U+FFFF. Both texts are UTF-8.
std::string RemoveEmoji(std::string_view text);

}  // namespace TextUtils
