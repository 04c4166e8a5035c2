/*
 * Opens each address by starting the configured program as a child of its own.
 */
#include "platform/desktop/DesktopLinks.h"

#include "platform/Platform.h"

bool DesktopOpener::Open(const std::string& address) {
    // Asking `IsRunning` also reaps children that have ended, which would otherwise remain as
    // zombies.
    mRunning.remove_if([](ChildProgram& opener) { return !opener.IsRunning(); });
    return mRunning.emplace_back(std::vector{ThePlatform().configuration.Text("links.opener"), address}).HasStarted();
}

void DesktopSharing::Share(const Content& content) {
    mOpener.Open("mailto:?body=" + PercentEncoded(content.text));
    if (content.image.is_absolute())
        mOpener.Open(content.image);
}
