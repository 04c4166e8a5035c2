#include "platform/Links.h"

#include <fmt/format.h>

bool Links::Open(const std::string& url) {
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isLink || !Launch(url))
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
