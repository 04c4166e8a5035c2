/*
 * Finds and reads files in a stack of folders, where an overlay hides files of the same path
 * further down. Lookups check the path first, then try the folders from front to back; the
 * listings merge what all of them hold. Parsed JSON is remembered by relative path, so a change to
 * the stack also empties that memory.
 */
#include "engine/assets/AssetFolder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/DataValue.h"

namespace fs = std::filesystem;

namespace AssetFolder {
namespace {

constexpr const char* DEFAULT_FOLDER = "assets";

// Holds at least one folder; the main one stays last.
std::vector<fs::path> sFolders{DEFAULT_FOLDER};  // Overlays first.
std::map<std::string, DataValue, std::less<>> sParsed;

bool StaysInside(std::string_view path) {
    // Unsigned, because a byte of a UTF-8 letter could be negative as a plain `char` and pass for
    // a control character.
    const auto isForbidden = [](unsigned char character) { return character < ' ' || character == '\\'; };
    const fs::path steps(path);
    // Whole steps are compared: "a/../b" is refused, "a..b" is not.
    return steps.is_relative() && std::ranges::none_of(path, isForbidden) &&
           std::find(steps.begin(), steps.end(), "..") == steps.end();
}

}  // namespace

void Open(fs::path folder) {
    sFolders = {std::move(folder)};
    sParsed.clear();
}

void Reset() {
    Open(DEFAULT_FOLDER);
}

// The reference lasts until the next `Open` or `AddOverlay`, which change the list.
const fs::path& Path() {
    return sFolders.back();
}

void AddOverlay(fs::path folder) {
    sFolders.insert(sFolders.begin(), std::move(folder));
    // The new folder may hide files already parsed. Values handed out before stay usable, since
    // `DataValue` keeps their files.
    sParsed.clear();
}

const fs::path& Topmost() {
    return sFolders.front();
}

std::optional<fs::path> Locate(std::string_view path) {
    if (!StaysInside(path))
        return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : sFolders)
        if (fs::path file = folder / path; fs::is_regular_file(file, ignored))
            return file;
    return std::nullopt;
}

std::optional<std::string> ReadBytes(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    if (!file)
        return std::nullopt;
    // Binary, so that line ends arrive as they are on disk.
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

DataValue ReadJson(std::string_view path) {
    if (const auto known = sParsed.find(path); known != sParsed.end())
        return known->second;
    const std::optional<std::string> text = ReadBytes(path);
    if (!text)
        throw DataError(fmt::format("{}: cannot be read", path));
    // If parsing throws, nothing is stored, and the next call reads the file again.
    return sParsed.emplace(path, DataValue::Parse(std::string(path), *text)).first->second;
}

std::vector<std::string> ListNames(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder))
        return {};
    // The set sorts, and merges a name found in several folders.
    std::set<std::string> names;
    for (const fs::path& root : sFolders) {
        std::error_code ignored;
        const fs::path top = root / folder;
        // With the error code, a root that lacks this folder counts as empty instead of throwing.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, ignored))
            if (entry.is_regular_file(ignored) && (extension.empty() || entry.path().extension() == extension))
                names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> ListFolders(std::string_view folder) {
    if (!StaysInside(folder))
        return {};
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : sFolders)
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored))
            if (entry.is_directory(ignored))
                names.insert(entry.path().filename().string());
    return {names.begin(), names.end()};
}

}  // namespace AssetFolder
