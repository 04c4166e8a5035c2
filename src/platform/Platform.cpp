/*
 * Builds the set of services that the program shares and keeps it at one address, even across a
 * reset. Each service sits behind a pointer, so it can be replaced without touching its users. An
 * id kept from an earlier run is found only after `OpenDataFolder`, since that is what loads the
 * settings.
 */
#include "platform/Platform.h"

#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/Guid.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/Sharing.h"
#include "platform/VideoPlayer.h"
#include "platform/VirtualWindow.h"
#include "platform/ads/LocalAds.h"
#include "platform/games/LocalGamesService.h"
#include "platform/http/Http.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/store/SandboxStore.h"

Platform::Platform()
    : clock(std::make_unique<ManualClock>()),
      window(std::make_unique<VirtualWindow>()),
      audio(std::make_unique<AudioOutput>()),
      links(std::make_unique<Links>()),
      http(std::make_unique<Http>()),
      games(std::make_unique<LocalGamesService>()),
      ads(std::make_unique<LocalAds>()),
      notifications(std::make_unique<LocalNotifications>()),
      store(std::make_unique<SandboxStore>()),
      sharing(std::make_unique<Sharing>()),
      video(std::make_unique<VideoPlayer>()) {}

// Defined here, where the service classes are complete: a `unique_ptr` cannot delete a type that
// is only declared.
Platform::~Platform() = default;

void Platform::OpenDataFolder(const std::filesystem::path& folder) {
    files = Files(folder);
    files.CreateFolder(".");
    if (const int removed = files.RemoveUnfinishedWrites(); removed > 0)
        Log::Info("{} unfinished writes of the last run were removed", removed);
    settings.Load();
}

std::string Platform::DeviceId() {
    constexpr std::string_view KEY = "deviceId";
    // An empty string counts as no id, so a stored empty one is replaced too.
    if (settings.GetString(KEY).empty())
        settings.SetString(KEY, NewGuid());
    return settings.GetString(KEY);
}

// Never destroyed: other statics may still use a service, the graphics context above all, while the process ends.
Platform& ThePlatform() {
    static Platform& platform = *new Platform;
    return platform;
}

void ResetThePlatform() {
    Platform& platform = ThePlatform();
    // Destroyed and rebuilt in the same storage, which keeps references to the platform valid.
    // References to its services do not survive, as each service is a new object.
    platform.~Platform();
    new (&platform) Platform;
}
