/*
 * Starts a program with `posix_spawnp`, if asked with its standard output caught in a pipe, and
 * lets the owner look after it without waiting. The process id goes back to 0 once the child has
 * been reaped, so a later interrupt cannot hit another process that was given the same number.
 */
#include "platform/desktop/ChildProgram.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

ChildProgram::ChildProgram(std::vector<std::string> words, Output output) {
    if (words.empty())
        return;
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int ends[] = {-1, -1};
    // Close-on-exec keeps both ends out of the child, except for the copy made as its standard
    // output. If no pipe can be made, the output is inherited.
    if (output == Output::Kept && pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0)
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&mProcess, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    mOutput = ends[0];
    if (ends[1] >= 0)
        close(ends[1]);

    mHasStarted = error == 0;
    if (!mHasStarted) {
        mProcess = 0;
        Log::Warning("Cannot start \"{}\": {}", words.front(), std::strerror(error));
    }
}

ChildProgram::~ChildProgram() {
    if (mOutput >= 0)
        close(mOutput);
}

bool ChildProgram::IsRunning() {
    // `waitpid` gives 0 while the child runs. Its id, or -1, means there is nothing left to wait
    // for.
    if (mProcess > 0 && waitpid(mProcess, nullptr, WNOHANG) != 0)
        mProcess = 0;
    return mProcess > 0;
}

void ChildProgram::Interrupt() {
    if (IsRunning())
        kill(mProcess, SIGINT);
}

std::string ChildProgram::TakeOutput() {
    // At most 256 bytes a call; an empty pipe, its end and an error all give an empty string.
    char text[256];
    const ssize_t length = mOutput >= 0 ? read(mOutput, text, sizeof text) : 0;
    return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}
