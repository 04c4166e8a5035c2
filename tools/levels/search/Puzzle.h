#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "level/format/LevelData.h"
#include "search/TrapTimer.h"

/// All that a try has changed, but for the clock.
struct Situation {
    bool operator==(const Situation&) const = default;

    uint64_t on = 0;       ///< The `Puzzle::Rule::bit` of every rule that is on.
    uint16_t pickups = 0;  ///< A bit for each key and star that is caught.
    int16_t cube = 0;      ///< Where the player stands.
};

/// A level as the search sees it: plain data, with no scene behind it.
class Puzzle {
public:
    using eType = CellPropertyData::eType;

    struct Link {
        int rule = 0;
        bool reverse = false;
    };

    struct Rule {
        eType type{};
        int cube = 0;
        uint64_t bit = 0;  ///< None for a rule that does the same on or off.
        std::vector<Link> links;
        bool forcesState = false;
        int throwCells = 0;
        GridDirection arrow = GridDirection::none;
        std::optional<int> partnerCube;  ///< Nothing for a teleporter that keeps the player.
    };

    struct Cube {
        bool Has(eType type) const { return (kinds & MaskOf(type)) != 0; }

        Int3 pos{};
        int kinds = 0;  ///< `MaskOf` bits.
        std::vector<int> rules;
        uint64_t fallenBits = 0;
        uint64_t doorBits = 0;
        uint16_t pickups = 0;
        std::optional<TrapTimer> timer;
    };

    /// Throws LevelFileError for a level that cannot be built, or that does what the search cannot follow.
    explicit Puzzle(const LevelData& level);

    std::optional<int> CubeAt(Int3 pos) const {
        const int slot = GridIndex(mSize, pos);
        return slot < 0 ? std::nullopt : mSlots[slot];
    }
    bool IsCovered(const Cube& cube) const { return CubeAt(cube.pos + Int3{0, 1, 0}).has_value(); }
    int Kinds() const;  ///< The `MaskOf` bits of all its cubes.

    std::vector<Cube> mCubes;
    std::vector<Rule> mRules;
    Situation mStart;
    uint16_t mKeys = 0;  ///< Their bits among the pickups.
    uint16_t mStars = 0;
    bool mIsAssisted = true;

private:
    using Records = std::vector<const CellPropertyData*>;  ///< In the order of the rules.

    void AddCube(const CellData& cell, Records& records);
    void AddRule(const CellPropertyData& record, int cube);
    uint64_t TakeBit();
    void Connect(Rule& rule, const CellPropertyData& record, const Records& records);
    void AddPickups(const LevelData& level);

    Int3 mSize{};
    std::vector<std::optional<int>> mSlots;
    uint64_t mNextBit = 1;
};
