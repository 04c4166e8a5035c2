#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataValue;

/// The game's data folder. Paths are relative to it, with "/" between their steps, and cannot leave it: one that is
/// absolute or holds "..", a backslash or a control character names nothing.
namespace AssetFolder {

void Open(std::filesystem::path folder);
void Reset();  ///< No overlay, nothing remembered, and the folder "assets" of the working folder.
const std::filesystem::path& Path();

/// Lays another folder over it, whose files are found first.
void AddOverlay(std::filesystem::path folder);
const std::filesystem::path& Topmost();  ///< Where to write a file that is to be found first.

std::optional<std::filesystem::path> Locate(std::string_view path);
std::optional<std::string> ReadBytes(std::string_view path);

/// Parsed once and remembered. Throws `DataError` if it is missing or malformed.
DataValue ReadJson(std::string_view path);

/// The files in and below a folder that have this extension (or any, if it is empty): sorted, relative to the folder,
/// without the extension.
std::vector<std::string> ListNames(std::string_view folder, std::string_view extension = {});
std::vector<std::string> ListFolders(std::string_view folder);  ///< Those directly in it, sorted.

}  // namespace AssetFolder
