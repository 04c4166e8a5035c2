#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

using StringTable = std::map<std::string, std::string, std::less<>>;

/// The string files: XML whose root holds one `<string name="key">text</string>` for each key.
namespace LocalizationTools {

inline constexpr std::string_view PATH_FROM_RESOURCES = "Values/values-";
inline constexpr std::string_view STRINGS_FILE_NAME = "strings";

std::string GetStringsFilePath(std::string_view isoCode);

/// None when the file is missing, or malformed, which is logged. Of two entries with one key the first holds.
std::optional<StringTable> Load(std::string_view isoCode);

/// For tools that write string files.
std::string EscapeChars(std::string text);

}  // namespace LocalizationTools
