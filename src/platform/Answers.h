#pragma once

#include <functional>
#include <vector>

/// What the platform's services have to tell the game. The main loop delivers it at the start of a frame, so that a
/// callback never runs inside the call that asked for it. A service that must be polled posts itself anew.
class Answers {
public:
    void Post(std::function<void()> answer) { mWaiting.push_back(std::move(answer)); }

    /// Runs the answers in the order posted. Those they post wait for the next call.
    void Deliver() {
        std::vector<std::function<void()>> due;
        due.swap(mWaiting);
        for (const auto& answer : due)
            answer();
    }

private:
    std::vector<std::function<void()>> mWaiting;
};
