/*
 * Runs a script against a game without a display and turns the outcome into an exit code. Drive
 * reads the arguments once to learn which script to open; Play then layers the script's own
 * options and the arguments again, builds the game from the result and obeys one line at a time.
 * Failures travel as exceptions up to main, which logs them.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "support/TestGame.h"
#include "support/drive/Commands.h"
#include "support/drive/Words.h"
#include "ui/localization/LocalizationManager.h"

namespace {

constexpr std::string_view USAGE =
    R"(Usage: vantrel-drive [--data DIR] [--size WxH] [--lang CODE] [--seed N] [--scene NAME] [--energy] [--strict] SCRIPT

Plays the game with no display and obeys SCRIPT ("-" is standard input), one command a line, up to the first that fails.
With --energy a win costs energy. With --strict a logged error is a failure too.
A first line such as "#! --lang ru" gives the script's own options.

)";

struct Options {
    GameOptions game{.scene = Application::FIRST_SCENE};
    std::string script;
    bool strict = false;
};

void PrintUsage() {
    fmt::print("{}", USAGE);
    // Name and arguments are joined first so that the padding to 26 columns covers both.
    for (const Command& command : Commands())
        fmt::print("  {:<26}{}\n", fmt::format("{} {}", command.name, command.arguments), command.does);
}

uint64_t ToSeed(std::string_view word) {
    uint64_t seed = 0;
    // The whole word must be digits that fit in 64 bits: "-1", "7a" and an empty word all throw.
    if (const auto [end, error] = std::from_chars(word.begin(), word.end(), seed);
        error != std::errc() || end != word.end())
        throw std::runtime_error(fmt::format("\"{}\" is not a seed", word));
    return seed;
}

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// As the device names it; the game would show another in English without a word.
std::string SpokenLanguage(const std::string& code) {
    std::string known;
    for (const LocalizationManager::SupportedLanguage& language : LocalizationManager::GetSupportedLanguage()) {
        // Only `code` is lowered, so "RU" finds "ru", but an entry with capitals would never
        // match.
        if (language.mSystemLanguage == LowerCase(code))
            return std::string(language.mSystemLanguage);
        known += fmt::format(" {}", language.mSystemLanguage);
    }
    throw std::runtime_error(fmt::format("The game does not speak \"{}\"; it speaks{}", code, known));
}

// Changes only the fields that the arguments name, so calls can be layered and the later value
// wins. A switch can be turned on but not off again. Of several plain words the last becomes the
// script, and "-" counts as a plain word.
void ReadOptions(const std::vector<std::string>& arguments, Options& options) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves `i` onto the value, so the loop's own step then passes it: in "--seed 7 a", `i`
        // goes from 0 to 1 here and the next turn reads "a" at 2.
        const auto value = [&] {
            return ++i < arguments.size() ? arguments[i] : throw std::runtime_error(option + " needs a value");
        };
        if (option == "--data")
            options.game.dataFolder = value();
        else if (option == "--size")
            options.game.size = Words::ToSize(value());
        else if (option == "--lang")
            options.game.language = SpokenLanguage(value());
        else if (option == "--seed")
            options.game.seed = ToSeed(value());
        else if (option == "--scene")
            options.game.scene = value();
        else if (option == "--energy")
            options.game.beforeStart = [] { ThePlatform().settings.SetInt(AnalyticsHelper::ENERGY_SWITCH_KEY, 1); };
        else if (option == "--strict")
            options.strict = true;
        else if (option.starts_with("--"))
            throw std::runtime_error(fmt::format("Unknown option {}; see --help", option));
        else
            options.script = option;
    }
}

std::vector<std::string> OptionsOfScript(std::string_view firstLine) {
    std::vector<std::string> options;
    // Words splits at spaces and knows no quotes, so a value given here cannot contain a space.
    if (firstLine.starts_with("#!"))
        for (Words words(firstLine.substr(2)); !words.AtEnd();)
            options.push_back(words.Word());
    return options;
}

// Line by line, so that a program on the other end of a pipe can read `state` and decide what to say next.
void Play(std::istream& script, Options options, const std::vector<std::string>& arguments) {
    std::string line;
    std::getline(script, line);
    ReadOptions(OptionsOfScript(line), options);
    ReadOptions(arguments, options);  // The command line has the last word.

    TestGame game(options.game);
    int lineNumber = 1;
    // The first line was already read for its options but may be a command as well, so it is
    // obeyed before the next is fetched. A "#!" line does nothing here, as it starts with "#".
    do {
        try {
            Obey(game, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", options.script, lineNumber, line, error.what()));
        }
        ++lineNumber;
    } while (std::getline(script, line));
    // Quitting comes before the count, so errors logged on the way out fail a strict run too.
    game.Quit();
    if (options.strict && Log::ErrorCount() > 0)
        throw std::runtime_error(fmt::format("{}: errors were logged: {}", options.script, Log::ErrorCount()));
}

void Drive(const std::vector<std::string>& arguments) {
    Options options;
    ReadOptions(arguments, options);
    if (options.script.empty())
        throw std::runtime_error("No script was named; see --help");
    if (options.script == "-")
        return Play(std::cin, options, arguments);
    std::ifstream file(options.script);
    // On some systems a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(options.script))
        throw std::runtime_error("Cannot read " + options.script);
    Play(file, options, arguments);
}

}  // namespace

int main(int argumentCount, char** argumentTexts) {
    const std::vector<std::string> arguments(argumentTexts + 1, argumentTexts + argumentCount);
    try {
        // "--help" wins wherever it stands, before any other option is checked, and counts as
        // success.
        std::ranges::count(arguments, "--help") > 0 ? PrintUsage() : Drive(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
