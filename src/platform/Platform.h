#pragma once

#include <memory>

#include "platform/Answers.h"
#include "platform/Device.h"
#include "platform/storage/Configuration.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"

class AdNetwork;
class AudioOutput;
class Clock;
class Http;
class Links;
class GamesService;
class NotificationCentre;
class Sharing;
class Store;
class VideoPlayer;
class Window;

/// The services of the machine, as the floors above see them. A new one touches nothing outside the process: the
/// program puts the real services in at its start, and a test swaps in whatever it wants to watch or to make fail.
struct Platform {
    Platform();
    ~Platform();

    /// Makes `folder` the persistent data folder, creating it if need be, clears it of what writes cut short by the end
    /// of the last run left there, and loads the settings store from it. Throws `FileError` when it cannot be made.
    void OpenDataFolder(const std::filesystem::path& folder);

    /// Made at random when first asked for, and kept in the settings store: it says nothing about the machine.
    std::string DeviceId();

    Device device;
    Files files;                             ///< The persistent data folder.
    std::filesystem::path shippedDocuments;  ///< The texts that come with the game, which `links` may open.
    SettingsStore settings{files};
    Configuration configuration;
    Answers answers;
    std::unique_ptr<Clock> clock;         ///< A `ManualClock` at first.
    std::unique_ptr<Window> window;       ///< A `VirtualWindow` at first.
    std::unique_ptr<AudioOutput> audio;   ///< Silent at first.
    std::unique_ptr<Links> links;         ///< Opens nothing at first.
    std::unique_ptr<Http> http;           ///< Reaches nobody at first.
    std::unique_ptr<GamesService> games;  ///< A `LocalGamesService`.
    std::unique_ptr<AdNetwork> ads;       ///< A `LocalAds` at first.

    std::unique_ptr<NotificationCentre> notifications;  ///< A `LocalNotifications`, which displays none, at first.
    std::unique_ptr<Store> store;                       ///< A `SandboxStore`.
    std::unique_ptr<Sharing> sharing;
    std::unique_ptr<VideoPlayer> video;
};

Platform& ThePlatform();

/// Puts a new platform in place of the old, with every service as it was at first; references to it stay good. For
/// another game in the same process, once nothing uses a service any longer.
void ResetThePlatform();

/// Puts a new `Service` in a slot of the platform and answers it: `Install<ManualClock>(ThePlatform().clock)`.
template <class Service, class Interface, class... Args>
Service& Install(std::unique_ptr<Interface>& slot, Args&&... args) {
    auto service = std::make_unique<Service>(std::forward<Args>(args)...);
    Service& installed = *service;
    slot = std::move(service);
    return installed;
}
