#pragma once

#include <string>

namespace ZunaNativeShare {

/// The game's web address for sharing, after the setting "links.shareSite". Empty when there is none.
std::string APP_URL();

/// `filePath` is a picture in the persistent data folder. Without one, or if it is not there, the text goes alone.
void Share(const std::string& text, const std::string& filePath);
void ShareApp();  ///< Nothing without an address.

}  // namespace ZunaNativeShare

namespace AndroidNativeShare {

void ShareText(const std::string& text, const std::string& imagePath);

}  // namespace AndroidNativeShare

/// The social network's page for posting a link, after the settings "links.feedSite" and "links.feedAppId".
namespace FeedShare {

std::string APP_ID();
/// Empty arguments are left out.
void Share(std::string_view link, std::string_view pictureUrl, std::string_view caption, std::string_view description);

}  // namespace FeedShare
