/*
 * Decides which addresses may be opened, and builds addresses. `Links::Open` accepts web and mail
 * addresses by their prefix, while a file address must lead to a regular file inside the shipped
 * documents. Only an address that was accepted and launched is noted in `mOpened`. `FileAddress`
 * escapes a path with `PercentEncoded`, and the check undoes this with `PercentDecoded`.
 */
#include "platform/Links.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "platform/Platform.h"

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

/// Null for a malformed escape.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        unsigned value = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal: "%41" gives "A", while "%4" and "%4G" are
        // malformed.
        if (i + 2 >= text.size() || std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2)
            return std::nullopt;
        decoded += static_cast<char>(value);
        i += 2;
    }
    return decoded;
}

bool IsShippedDocument(const std::string& url) {
    const std::filesystem::path& shipped = ThePlatform().shippedDocuments;
    if (!url.starts_with(FILE_SCHEME) || shipped.empty())
        return false;
    // A fragment picks a place in the document, and is no part of its path.
    const std::string_view address = std::string_view(url).substr(FILE_SCHEME.size());
    const std::optional<std::string> path = PercentDecoded(address.substr(0, address.find('#')));
    // "%00" decodes to a zero byte, where a system call would take the path to end.
    if (!path || path->find('\0') != std::string::npos)
        return false;
    // The real path, links resolved, so that neither ".." nor a link can lead out of the folder.
    std::error_code fileError, folderError;
    // `canonical` fails for a path that does not exist, so a missing file is refused by way of
    // `fileError`.
    const std::filesystem::path real = std::filesystem::canonical(*path, fileError);
    const std::filesystem::path folder = std::filesystem::canonical(shipped, folderError);
    if (fileError || folderError || !std::filesystem::is_regular_file(real, fileError))
        return false;
    // Compares whole steps of the paths, not characters: a folder "docs" contains "docs/a.html"
    // but not "docs2/a.html".
    return std::mismatch(folder.begin(), folder.end(), real.begin(), real.end()).first == folder.end();
}

}  // namespace

bool Links::Open(const std::string& url) {
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!(isLink || IsShippedDocument(url)) || !Launch(url))
        return false;
    mOpened.push_back(url);
    return true;
}

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (PLAIN.find(byte) != PLAIN.npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string FileAddress(const std::filesystem::path& file) {
    std::string address(FILE_SCHEME);
    // Encodes step by step, so that the slashes between steps are not escaped: "a b/c.html" adds
    // "/a%20b/c.html".
    for (const std::filesystem::path& step : std::filesystem::absolute(file).relative_path())
        address += "/" + PercentEncoded(step.string());
    return address;
}
