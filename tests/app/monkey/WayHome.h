#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

class SceneObject;
class TestGame;

/// Leads the game back to the menu's main screen as a player would: with the back key, and with a tap on a close or
/// back button, on "Yes" where the game asks whether to leave a level, or on the answer to a question.
class WayHome {
public:
    explicit WayHome(TestGame& game) : mGame(game) {}

    /// False when, after all its steps, the menu's start screen or its map still does not take a tap.
    bool Walk();
    /// In the menu: the back key asks whether to leave the game, and again lets the question go.
    bool AsksBeforeLeaving();
    std::string Steps() const { return mSteps; }  ///< Where each step was taken.

private:
    void Step();
    std::optional<Vec2> WayOut() const;
    std::optional<Vec2> AnyPicker() const;
    SceneObject* Pressable(std::string_view name) const;  ///< One that a tap would press, if any.

    TestGame& mGame;
    std::string mSteps;
    int mStepsTaken = 0;
    bool mBackKeyOnlyAsksToLeave = false;  // in the menu, under a question that the back key cannot close
};

/// The "Menu" scene shows its start screen or its map, and a tap there would reach one of its controls.
bool MenuTakesInput();
