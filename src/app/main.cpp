/*
 * Starts the desktop game: it parses the arguments, then prints the usage text or the version, or
 * fills the platform's slots with desktop implementations and runs the application until it ends.
 * A standard exception from parsing or playing is logged and becomes a failing exit status. On
 * both paths the audio slot is replaced last, just before the status is returned.
 */
#include <cstdlib>
#include <random>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Version.h"
#include "devtools/DeveloperAccess.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopVideo.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/OpenAlOutput.h"
#include "platform/desktop/SystemClock.h"

namespace {

// An empty scene name gives the first scene. Any other name needs a debug build or the marker
// file, and throws without them, which ends in main's handler.
std::string SceneToStartIn(const CommandLine& line) {
    if (line.scene.empty())
        return Application::FIRST_SCENE;
    if (!ThePlatform().device.isDebugBuild && !EnterDevSettingsBtn::ReleaseCheckFileExist())
        throw std::runtime_error("--scene needs a debug build or the developer marker file");
    return line.scene;
}

void Play(const CommandLine& line) {
    Platform& platform = ThePlatform();
    // The device comes first because SceneToStartIn reads `isDebugBuild` from it.
    platform.device = DescribeDesktop();
    Application::OpenFolders(AssetsFolder(), line.dataFolder.empty() ? UsualDataFolder() : line.dataFolder);
    // Resolved before the window and the other services are installed, so a refused scene stops
    // the start early.
    const std::string scene = SceneToStartIn(line);
    Install<DesktopWindow>(platform.window);
    Install<OpenAlOutput>(platform.audio);
    Install<DesktopLinks>(platform.links);
    Install<DesktopSharing>(platform.sharing);
    Install<DesktopVideo>(platform.video);
    Install<DesktopNotifications>(platform.notifications);
    Install<CurlHttp>(platform.http);
    Install<SystemClock>(platform.clock);

    Application application(std::random_device{}());
    application.Start(scene);
    application.Run();
}

}  // namespace

int main(int argumentCount, char** arguments) {
    KeepTheHeapLean();
    int status = EXIT_SUCCESS;
    try {
        const CommandLine line = CommandLine::Parse(std::vector<std::string>(arguments + 1, arguments + argumentCount));
        if (line.help)
            fmt::print("{}", CommandLine::USAGE);
        else if (line.version)
            fmt::print("Vantrel {}\n", GameVersion());
        else
            Play(line);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        status = EXIT_FAILURE;
    }
    Install<AudioOutput>(ThePlatform().audio);  // Closes the sound card, whose thread must not outlive main.
    return status;
}
