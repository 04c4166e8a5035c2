#include "platform/Links.h"

bool Links::Open(const std::string& url) {
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isLink || !Launch(url))
        return false;
    mOpened.push_back(url);
    return true;
}
