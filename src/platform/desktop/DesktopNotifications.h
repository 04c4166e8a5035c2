#pragma once

#include <list>

#include "platform/desktop/ChildProgram.h"
#include "platform/notifications/LocalNotifications.h"

/// Shows a due reminder through the program of the setting "notifier", which takes the options of `notify-send`. That
/// runs for as long as the reminder is on screen, and prints a word if it is clicked.
class DesktopNotifications : public LocalNotifications {
public:
    void RemoveDisplayed() override;
    void Poll() override;

private:
    struct Bubble {
        Bubble(int noticeId, std::vector<std::string> command)
            : id(noticeId), program(std::move(command), ChildProgram::Output::Kept) {}

        int id;
        ChildProgram program;
    };

    void Display(const Notice& notice) override;

    std::list<Bubble> mBubbles;
};
