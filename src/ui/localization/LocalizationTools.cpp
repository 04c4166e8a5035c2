/*
 * Reads a language's string file into a table of texts by key, and prepares text for writing such
 * files. `Load` builds the path, fetches the resource and parses it as XML; each entry then passes
 * through `InnerText` and `Unescaped` before it is stored. Nothing is kept between calls.
 */
#include "ui/localization/LocalizationTools.h"

#include <charconv>

#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/text/Utf8.h"
#include "platform/Log.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` cannot loop
    // forever. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Takes what follows a backslash off the front of `rest`, and gives what it stands for.
std::string TakeEscape(std::string_view& rest) {
    // The two strings are matched by index, so a new letter needs its control character at the
    // same place.
    constexpr std::string_view LETTERS = "abefnrtv";
    constexpr std::string_view CONTROLS = "\a\b\x1b\f\n\r\t\v";
    const char letter = rest.front();
    rest.remove_prefix(1);
    if (const size_t index = LETTERS.find(letter); index != std::string_view::npos)
        return {CONTROLS[index]};

    const size_t digits = letter == 'u' ? 4 : letter == 'x' ? 2 : 0;
    unsigned code = 0;
    if (digits == 0 || rest.size() < digits ||
        std::from_chars(rest.data(), rest.data() + digits, code, 16).ptr != rest.data() + digits)
        return {letter};
    rest.remove_prefix(digits);
    return Utf8::Encode(code);
}

std::string Unescaped(std::string_view rest) {
    std::string text;
    while (!rest.empty()) {
        const char next = rest.front();
        rest.remove_prefix(1);
        // `TakeEscape` needs at least one character, so a backslash at the very end is kept as it
        // is.
        text += next == '\\' && !rest.empty() ? TakeEscape(rest) : std::string{next};
    }
    // A doubled backslash before n has become a single one by now, and this turns that pair into a
    // line break too.
    ReplaceAll(text, "\\n", "\n");
    return text;
}

// Elements have no value of their own, so markup drops out: "a<b>c</b>d" gives "acd". A tag meant
// for `GetString` must therefore be written with entities in the file.
std::string InnerText(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node.children())
        text += InnerText(child);
    return text;
}

}  // namespace

std::string LocalizationTools::GetStringsFilePath(std::string_view isoCode) {
    return fmt::format("{}{}/{}", PATH_FROM_RESOURCES, isoCode, STRINGS_FILE_NAME);
}

std::optional<StringTable> LocalizationTools::Load(std::string_view isoCode) {
    const std::string path = GetStringsFilePath(isoCode);
    const std::optional<std::string> content = Resources::LoadText(path);
    if (!content)
        return std::nullopt;

    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(content->data(), content->size()); !result) {
        Log::Error("{} is malformed at byte {}: {}", path, result.offset, result.description());
        return std::nullopt;
    }
    StringTable table;
    for (const pugi::xml_node entry : document.document_element().children("string")) {
        const pugi::xml_attribute key = entry.attribute("name");
        // One entry without a name rejects the whole file, while a duplicate key is logged and
        // skipped.
        if (!key) {
            Log::Error("{} is malformed at byte {}: a string has no name", path, entry.offset_debug());
            return std::nullopt;
        }
        if (!table.try_emplace(key.value(), Unescaped(InnerText(entry))).second)
            Log::Error("duplicate Key: {} in file: {}", key.value(), isoCode);
    }
    return table;
}

std::string LocalizationTools::EscapeChars(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
        {"<", "&lt;"}, {">", "&gt;"}, {"=", "&#61;"}, {"\n", "&#10;"}, {"\\n", "&#10;"}};
    for (const auto& [from, to] : ESCAPES)
        ReplaceAll(text, from, to);
    return text;
}
