#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of `text`, which must not be empty. Broken bytes read as REPLACEMENT.
char32_t TakeFirst(std::string_view& text);

/// The byte at which the character before or after the one at `offset` starts; the ends of the text stop both.
size_t Previous(std::string_view text, size_t offset);
size_t Next(std::string_view text, size_t offset);

std::string Encode(char32_t code);

size_t Length(std::string_view text);  ///< In characters.

}  // namespace Utf8
