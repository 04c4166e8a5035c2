// vantrel-levels: builds, solves and reviews the game's levels. See docs/levels.md.

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Commands.h"
#include "engine/assets/AssetFolder.h"
#include "platform/Log.h"
#include "platform/desktop/Folders.h"

namespace {

void PrintUsage() {
    fmt::print("Usage: vantrel-levels COMMAND\n\n");
    // The padding fits the present table: "sheets" fills 6 of 7 columns, so a name of 7 letters
    // would touch its arguments.
    for (const LevelsCommand& command : LevelsCommand::All())
        fmt::print("  {:<7}{:<17}{}\n", command.name, command.arguments, command.help);
}

}  // namespace

int main(int argumentCount, char** argumentTexts) {
    const std::vector<std::string> arguments(argumentTexts + 1, argumentTexts + argumentCount);
    // No arguments count as a request for help. "--help" is not in the table, so it takes the same
    // way as an unknown name and differs only in the exit status.
    const std::string name = arguments.empty() ? "--help" : arguments.front();
    const auto command = std::ranges::find(LevelsCommand::All(), name, &LevelsCommand::name);
    if (command == LevelsCommand::All().end()) {
        PrintUsage();
        return name == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        // The assets must be open before a command runs. Opening them inside the try also gets a
        // failure logged.
        AssetFolder::Open(AssetsFolder());
        return command->run(std::span(arguments).subspan(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
