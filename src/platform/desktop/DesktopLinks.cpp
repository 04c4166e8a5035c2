#include "platform/desktop/DesktopLinks.h"

#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Platform.h"

bool DesktopLinks::Launch(const std::string& url) {
    std::erase_if(mRunning, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = ThePlatform().configuration.Text("links.opener");
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot start \"{}\": {}", program, std::strerror(error));
        return false;
    }
    mRunning.push_back(opener);
    return true;
}
