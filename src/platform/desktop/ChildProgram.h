#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

/// Another program, started without a shell. It goes on running when this is destroyed.
class ChildProgram {
public:
    enum class Output { Inherited, Kept };

    /// The first word is the program, which is looked for on the path. A failure is logged, and leaves it not started.
    explicit ChildProgram(std::vector<std::string> words, Output output = Output::Inherited);
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram();

    bool HasStarted() const { return mHasStarted; }
    bool IsRunning();
    void Interrupt();
    std::string TakeOutput();  ///< The start of what it has written since the last call. It does not wait.

private:
    pid_t mProcess = 0;  // 0 once it has ended.
    int mOutput = -1;
    bool mHasStarted = false;
};
