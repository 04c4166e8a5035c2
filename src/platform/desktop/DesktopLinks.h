#pragma once

#include <sys/types.h>

#include "platform/Links.h"

/// Starts the program that the setting "links.opener" names, without a shell and without waiting for it.
class DesktopLinks : public Links {
private:
    bool Launch(const std::string& url) override;

    std::vector<pid_t> mRunning;
};
