/*
 * Reads the program's arguments from left to right into a CommandLine. An option given twice keeps
 * its last value, and a bad argument throws even after --help, since parsing goes on to the end.
 */
#include "app/CommandLine.h"

#include <stdexcept>

#include <fmt/format.h>

const char* const CommandLine::USAGE = R"(Usage: vantrel [--data DIR] [--scene NAME] [--help] [--version]

  --data DIR    keep saves and settings in DIR instead of $XDG_DATA_HOME/vantrel
  --scene NAME  start in that scene (for developers)
  --help        show this text
  --version     show the version
)";

CommandLine CommandLine::Parse(std::span<const std::string> arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Steps the loop's own index, so that the value is not read as an option next. Whatever
        // follows is taken: "--data --help" names a folder "--help".
        const auto value = [&] {
            if (++i == arguments.size() || arguments[i].empty())
                throw std::invalid_argument(fmt::format("{} needs a value; see --help", option));
            return arguments[i];
        };
        if (option == "--data")
            line.dataFolder = value();
        else if (option == "--scene")
            line.scene = value();
        else if (option == "--help")
            line.help = true;
        else if (option == "--version")
            line.version = true;
        else
            throw std::invalid_argument(fmt::format("Unknown option {}; see --help", option));
    }
    return line;
}
