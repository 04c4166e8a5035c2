#pragma once

#include <span>
#include <string>
#include <string_view>

class TestGame;
class Words;

/// Something a script can say. `run` takes its arguments from `words`, and throws when it fails.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view does;
    void (*run)(TestGame& game, Words& words);
};

std::span<const Command> Commands();

/// Obeys one line of a script. An empty line, or one that starts with "#", does nothing.
void Obey(TestGame& game, std::string_view line);

/// The same for several commands, with ";" between them.
void Script(TestGame& game, const std::string& script);
