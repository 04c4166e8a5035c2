/*
 * Builds what the game shares and hands it to the platform in two ways. Text, with or without a
 * picture, goes through ShareText to the platform's sharing; a feed post becomes a web address
 * with query parameters and is opened as a link. The sites come from the configuration through
 * AddressOn, and without one ShareApp and the feed post do nothing.
 */
#include "services/sharing/ZunaNativeShare.h"

#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"

namespace {

std::string AddressOn(std::string_view siteSetting, std::string_view path) {
    std::string site = ThePlatform().configuration.Text(siteSetting);
    // One trailing slash is dropped, so "site/" and "/share" give "site/share". An empty site
    // stays empty instead of becoming a bare path, and the callers test for that.
    if (site.ends_with('/'))
        site.pop_back();
    return site.empty() ? site : site.append(path);
}

}  // namespace

std::string ZunaNativeShare::APP_URL() {
    return AddressOn("links.shareSite", "/share");
}

void ZunaNativeShare::Share(const std::string& text, const std::string& filePath) {
    AndroidNativeShare::ShareText(text, filePath);
}

void ZunaNativeShare::ShareApp() {
    if (const std::string url = APP_URL(); !url.empty())
        Share(url, {});
}

void AndroidNativeShare::ShareText(const std::string& text, const std::string& imagePath) {
    Log::Info("AndroidNativeShare.ShareText({})", text);
    const Files& files = ThePlatform().files;
    Sharing::Content content{.chooserTitle = "Share to", .type = "text/plain", .text = text};
    if (!imagePath.empty()) {
        const Files::Path image = files.Folder() / imagePath;
        const bool exists = files.Exists(image);
        Log::Info("AndroidNativeShare uri path :{}", image.native());
        Log::Info("AndroidNativeShare file exist at uri path :{}", exists ? "True" : "False");
        // Image and type change together, so a missing picture leaves a complete plain text share.
        if (exists) {
            content.image = image;
            content.type = "image/*";
        }
    }
    ThePlatform().sharing->Share(content);
}

std::string FeedShare::APP_ID() {
    return ThePlatform().configuration.Text("links.feedAppId");
}

void FeedShare::Share(std::string_view link, std::string_view pictureUrl, std::string_view caption,
                      std::string_view description) {
    std::string url = AddressOn("links.feedSite", "/dialog/feed");
    if (url.empty())
        return;
    // The app id is written even when empty. It opens the query, so each later parameter can begin
    // with "&".
    url += "?app_id=" + PercentEncoded(APP_ID());
    const std::pair<const char*, std::string_view> parameters[] = {
        {"link", link}, {"picture", pictureUrl}, {"caption", caption}, {"description", description}};
    // Values are encoded, so an "&" inside a link cannot split it into further parameters.
    for (const auto& [name, value] : parameters)
        if (!value.empty())
            url += fmt::format("&{}={}", name, PercentEncoded(value));
    ThePlatform().links->Open(url);
}
