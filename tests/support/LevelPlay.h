#pragma once

#include <gtest/gtest.h>

#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"
#include "support/LevelSketch.h"
#include "support/TestGame.h"

/// Plays a level file as the editor's test button does, and returns once it takes input. Throws if it does not load.
void StartTestPlay(TestGame& game, std::string_view levelFile);

/// A real drag with the mouse, of the length for a step or a jump. The move is asked for in its second frame.
void Swipe(TestGame& game, GridDirection direction, bool jump);

/// A test that plays levels in the real level scene, through real input.
class LevelPlay : public testing::Test {
protected:
    /// In test play: nothing is recorded, and no level follows.
    void Play(const LevelSketch& sketch) { StartTestPlay(mGame, sketch.Text()); }
    /// In place of the world's first levels, starting with the first.
    void PlayInWorld(std::initializer_list<LevelSketch> sketches);

    /// One letter a move: "udlr" hop forward (up the sketch), backward, left and right; capitals jump. After each it
    /// waits until the player has come to rest, or has died.
    void Moves(std::string_view letters);
    void Ask(char letter);  ///< Only the input of one such move.
    void WaitForRest();
    void WaitForInput();  ///< After a death, or for a new level.

    static Level& TheLevel();  ///< The last one loaded.
    static Player& ThePlayer() { return *Player::sInstance; }
    static LevelManager& Manager() { return *LevelManager::instance(); }
    static Int3 Where() { return ThePlayer().GetCurPos(); }

    /// The rule of class T on the bottom floor.
    template <class T>
    static T& RuleAt(int x, int z = 0) {
        const Cell* cell = TheLevel().GetCell({x, 0, z});
        T* rule = cell ? cell->GetProperty<T>() : nullptr;
        return rule ? *rule : throw std::runtime_error("there is no such rule there");
    }

    TestGame mGame;
    bool mUsesKeys = false;  ///< For moves, in place of swipes.
};
