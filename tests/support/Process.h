#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

/// Another program, started without a shell. If it still runs when this goes, it is ended.
class Process {
public:
    struct Options {
        std::vector<std::string> environment;  ///< "NAME=value" sets a variable, "NAME" removes it.
        std::string input;
        std::filesystem::path folder;  ///< Where it starts; empty for a fresh folder of its own.
    };

    /// The path of a program built beside the running one.
    static std::string Built(std::string_view name);

    /// Its input and output are kept in a fresh folder, which is also where it starts unless told otherwise.
    explicit Process(std::vector<std::string> command, const Options& options = {});
    ~Process();

    /// The exit status, or 128 plus the signal that ended it; nothing if it still runs after `seconds`.
    std::optional<int> Wait(double seconds = 60);
    void Signal(int signal) const;
    double ProcessorSeconds() const;  ///< What its main thread has used so far.
    double ResidentMiB() const;       ///< Of memory that it holds now.

    std::string Output() const { return ReadFile(mFolder / "stdout"); }
    std::string Errors() const { return ReadFile(mFolder / "stderr"); }
    const std::filesystem::path& WorkingFolder() const { return mFolder.Path(); }  ///< Its fresh folder.

private:
    TempFolder mFolder;
    int mId = 0;
    std::optional<int> mStatus;
};

/// Of memory that this process holds now.
double ResidentMiB();

/// Polls in real time until `condition` holds. False if it does not within `seconds`.
bool Eventually(const std::function<bool()>& condition, double seconds = 30);
