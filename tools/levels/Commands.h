#pragma once

#include <span>
#include <string>
#include <string_view>

/// One thing that vantrel-levels can be told to do.
struct LevelsCommand {
    using Arguments = std::span<const std::string>;

    static std::span<const LevelsCommand> All();

    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    bool (*run)(Arguments);  ///< False when it found faults. Throws when it cannot do its job.
};
