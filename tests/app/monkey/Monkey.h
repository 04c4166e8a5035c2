#pragma once

#include <deque>
#include <set>
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

class TestGame;

/// Does whatever a player could, in no sensible order, through real input.
class Monkey {
public:
    Monkey(TestGame& game, uint64_t seed) : mGame(game), mChance(seed) {}

    void Act();

    std::string Trail() const;  ///< The latest acts, the newest last.
    /// The scenes it has been in, and for a level the mode it was played in.
    const std::set<std::string>& Places() const { return mPlaces; }

private:
    struct Habit {
        int share;
        const char* name;
        void (Monkey::*act)();
    };

    template <class List>
    auto OneOf(const List& list) {
        return list[mChance.Range(0, static_cast<int>(std::size(list)))];
    }

    Vec2 Anywhere();
    Vec2 AnyControl();

    void TapAControl();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void Hop();
    void Win();
    void PressAKey();
    void TypeSomething();
    void OpenAReminder();
    void Idle();
    void LookAway();
    void Resize();
    void SetTheClock();

    void NoteWhere();

    TestGame& mGame;
    RandomStream mChance;
    std::deque<std::string> mTrail;
    std::set<std::string> mPlaces;
};
