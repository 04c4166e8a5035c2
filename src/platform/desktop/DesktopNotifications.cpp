/*
 * Runs one child program for each notice shown and keeps it in a list until a poll finds that it
 * has ended; a click comes back as the program's output.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/Platform.h"

void DesktopNotifications::Display(const Notice& notice) {
    const std::string notifier = ThePlatform().configuration.Text("notifier");
    if (!notifier.empty())
        mBubbles.emplace_back(notice.id, std::vector<std::string>{notifier, "--action=default=" + notice.title, "--",
                                                                  notice.title, notice.text});
}

void DesktopNotifications::RemoveDisplayed() {
    for (Bubble& bubble : mBubbles)
        bubble.program.Interrupt();
    LocalNotifications::RemoveDisplayed();
}

void DesktopNotifications::Poll() {
    mBubbles.remove_if([this](Bubble& bubble) {
        // Asked before the output is taken: a program that prints and ends between the two calls
        // then stays listed for one more poll.
        const bool hasEnded = !bubble.program.IsRunning();
        if (bubble.program.TakeOutput().starts_with("default"))
            Open(bubble.id);
        return hasEnded;
    });
    LocalNotifications::Poll();
}
