#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Hands web and mail addresses to whatever the device opens them with. This one only remembers them.
class Links {
public:
    virtual ~Links() = default;

    /// False when nothing was opened: as for any address that does not start with "https://", "http://" or "mailto:",
    /// unless it is the "file://" address of a file in or below the platform's `shippedDocuments`, with or without a
    /// "#" and a place in it.
    bool Open(const std::string& url);

    const std::vector<std::string>& Opened() const { return mOpened; }

private:
    virtual bool Launch(const std::string& /*url*/) { return true; }

    std::vector<std::string> mOpened;
};

/// As one parameter of an address: every byte but letters, digits and "-._~" is written as %XX.
std::string PercentEncoded(std::string_view text);

/// The "file://" address of a whole path, each of its steps percent-encoded.
std::string FileAddress(const std::filesystem::path& file);
