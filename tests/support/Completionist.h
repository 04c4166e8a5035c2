#pragma once

#include <string>

class TestGame;

/// A player who wants to win every level of the world, buys nothing, and presses whatever leads on: the likeliest
/// first. Plays by swipes and taps alone, replaying each level's recorded best run.
class Completionist {
public:
    explicit Completionist(TestGame& game) : mGame(game) {}

    /// Until the save counts that many won levels. Throws `std::runtime_error`, with a picture in "stuck.png", when
    /// nothing is won for a long while.
    void PlayUntil(int wins);

    static int Wins();

private:
    void Step();
    void WinTheLevel();
    bool UseTheMap();
    bool TryTap(const std::string& name);

    TestGame& mGame;
};
