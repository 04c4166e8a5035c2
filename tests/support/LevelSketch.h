#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "level/format/LevelData.h"

/// A level written as rows of text. The first row is the farthest (largest z), so forward is up the page; words are
/// columns, from x = 0. A word is "." for water, or one cube:
///
///     digit  its floor (0 when left out); the floors below are filled with plain cubes
///     S spawn       E exit         F falling      G ghost       I ice         B blocking    D door
///     X spikes      Z electric     O bumper       ^ v < >  directional bumper
///     H hold switch   U one-use switch   T toggle switch
///     W two-way teleporter   A one-way teleporter   Y its exit
///     k a key       * the star     + the property before it starts on       - it starts off
///     ! the spikes before it have no timer
///     0 to 3 after X or Z  it keeps the game's beat, that many quarters of it late
///     a b c d  a wire: switches drive, and teleporters lead to, the other properties on the same wire
///
///     LevelSketch({"S Ta Da 1k E"})
///
/// A sketch without "E" gets an exit out of the way, behind its last column.
class LevelSketch {
public:
    LevelSketch(std::initializer_list<std::string> rows) : LevelSketch(std::vector<std::string>(rows)) {}
    explicit LevelSketch(const std::vector<std::string>& rows);

    /// The record of class T in a column, for tuning what the letters cannot say.
    template <class T>
    T& At(int x, int z = 0) {
        for (const CellData& cell : mData.Cells())
            if (T* record = cell.GetProperty<T>(); record && cell.mPos.x == x && cell.mPos.z == z)
                return *record;
        throw std::invalid_argument("The sketch has no such record there");
    }

    std::string Text() const;  ///< The level file.

    LevelData mData;

private:
    void AddColumn(const std::string& word, int x, int z);
    void AddMark(char mark, CellData& cell);
    void ConnectWires();

    std::vector<std::pair<char, CellPropertyData*>> mWired;
};

namespace glm {

/// Lets a failed comparison show the position.
inline void PrintTo(const Int3& pos, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", pos.x, pos.y, pos.z);
}

}  // namespace glm
