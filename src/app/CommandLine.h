#pragma once

#include <filesystem>
#include <span>
#include <string>

/// What `vantrel` was asked to do.
struct CommandLine {
    static const char* const USAGE;

    /// Takes the arguments after the program's name. Throws `std::invalid_argument`, with one line for the player.
    static CommandLine Parse(std::span<const std::string> arguments);

    std::filesystem::path dataFolder;  ///< Empty for the usual one.
    std::string scene;                 ///< Empty for the first.
    bool help = false;
    bool version = false;
};
