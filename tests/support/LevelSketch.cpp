/*
 * Turns rows of words into level data, and that into the text of a level file. The constructor
 * gives each word to AddColumn, which stacks the cubes and passes the marks one by one to AddMark
 * for the top cube. A mark either adds something to the cube or changes the property added last.
 * Wires are only noted on the way and connected at the end, because a wire may lead to a property
 * that is read later.
 */
#include "support/LevelSketch.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace {

using eType = CellPropertyData::eType;

// A letter's position becomes the property's type, so the order must follow the enum.
constexpr std::string_view PROPERTY_LETTERS = "FXGHOESUZWTAYIB^D";  // In the order of eType.
constexpr std::string_view ARROWS = "^v<>";                         // In the order of GridDirection.
constexpr int GAP_TO_SPARE_EXIT = 8;                                // Cells; farther than any test is thrown.

// The beat that all the game's traps keep, in tenths of a second.
constexpr int SAFE_TENTHS = 14;
// Of each 2.4 s, a trap is off for 1.4 s and on for the other 1.0 s.
constexpr int BEAT_TENTHS = 24;

// Takes 0 to 3 quarters. One quarter late is 6 tenths, so the trap begins 18 tenths into the beat:
// past 14, hence on, with a delay of -0.4 s. Two quarters late gives 12 tenths: still off, with a
// delay of -1.2 s.
void PutOnBeat(TimedPropertyData& trap, int quartersLate) {
    const auto seconds = [](int tenths) { return static_cast<float>(tenths) / 10; };
    // Being late by a quarter equals being three quarters into the beat. The remainder turns a
    // full 24, for a trap that is not late, into 0.
    const int intoBeat = (BEAT_TENTHS - quartersLate * BEAT_TENTHS / 4) % BEAT_TENTHS;
    trap.mAutoActivate = trap.mAutoDeactivate = true;
    trap.mAutoActivateDelay = seconds(SAFE_TENTHS);
    trap.mAutoDeactivateDelay = seconds(BEAT_TENTHS - SAFE_TENTHS);
    trap.mStartActivated = intoBeat >= SAFE_TENTHS;
    // Minus the time already spent in the current phase, be it on or off.
    trap.mStartDelay = seconds(trap.mStartActivated ? SAFE_TENTHS - intoBeat : -intoBeat);
}

// Sets one direction only, and ignores pairs that do not fit, such as spikes to a door. Two-way
// teleporters hold a single partner, so with three on one wire the last in reading order wins.
void Connect(CellPropertyData& from, const CellPropertyData& to) {
    if (auto* button = dynamic_cast<SwitchPropertyData*>(&from))
        button->AddLink(&to);
    else if (from.mType == eType::TwoWayTeleport && to.mType == eType::TwoWayTeleport)
        static_cast<CellPropertyTwoWayTeleporterData&>(from).mLinkedTeleporterId = to.mId;
    else if (from.mType == eType::OneWayTeleporter && to.mType == eType::OneWayTeleporterExit)
        static_cast<CellPropertyOneWayTeleporterData&>(from).mLinkedTeleporterExitId = to.mId;
}

}  // namespace

LevelSketch::LevelSketch(const std::vector<std::string>& rows) {
    mData.mCellDatas.emplace();
    mData.mCollectiblesDatas.emplace();
    // Counts down, so that the first row gets the largest z: three rows become 2, 1 and 0.
    int z = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        std::istringstream words(row);
        --z;
        int x = 0;
        for (std::string word; words >> word;)
            AddColumn(word, x++, z);
    }
    // In a sketch five columns wide the spare exit stands at x = 13, and the level's size grows to
    // 14.
    if (!mData.mExit)
        AddColumn("E", mData.mSize.x + GAP_TO_SPARE_EXIT, 0);
    ConnectWires();
}

std::string LevelSketch::Text() const {
    return mData.ToJson().dump();
}

void LevelSketch::AddColumn(const std::string& word, int x, int z) {
    const int floor = std::isdigit(word[0]) ? word[0] - '0' : 0;
    // Done before water returns, so that a "." at the edge still counts towards the level's size.
    mData.mSize = glm::max(mData.mSize, Int3{x, floor, z} + 1);
    if (word == ".")
        return;
    // From the bottom up, so that the last cell is the top one, which takes the marks.
    for (int y = 0; y <= floor; ++y)
        mData.mCellDatas->push_back({.mPos = {x, y, z}});
    // Only a leading digit is the floor. In "1X2" the 1 is the floor, and the 2 reaches AddMark as
    // the beat of the spikes.
    for (const char mark : word.substr(std::isdigit(word[0]) ? 1 : 0))
        AddMark(mark, mData.mCellDatas->back());
}

// The order of the tests matters: 'S', 'E' and '^' are property letters as well, and must be
// caught before that lookup to set the spawn, the exit or a direction.
void LevelSketch::AddMark(char mark, CellData& cell) {
    if (mark == 'S') {
        mData.mSpawn = std::make_shared<CellPropertySpawnData>();
        mData.mSpawn->mPos = cell.mPos;
    } else if (mark == 'E') {
        mData.mExit = std::make_shared<CellPropertyExitData>();
        mData.mExit->mPos = cell.mPos;
    } else if (mark == 'k') {
        mData.mCollectiblesDatas->push_back(CollectibleKeyData(cell.mPos));
    } else if (mark == '*') {
        mData.mCollectiblesDatas->push_back(CollectibleStarData(cell.mPos));
    } else if (const size_t arrow = ARROWS.find(mark); arrow != ARROWS.npos) {
        auto bumper = std::make_shared<CellPropertyDirectionalBumperData>();
        bumper->mDirection = GRID_DIRECTIONS[arrow];
        cell.AddProperty(bumper);
    } else if (const size_t type = PROPERTY_LETTERS.find(mark); type != PROPERTY_LETTERS.npos) {
        cell.AddProperty(CellPropertyData::Create(static_cast<eType>(type)));
    } else if (cell.Properties().empty()) {
        // The marks from here on refer to the property before them. Spawn, exit and collectibles
        // are not among the cube's properties, so "Sa" ends here too.
        throw std::invalid_argument(std::string("A sketch cannot begin a cube with ") + mark);
    } else if (mark == '+' || mark == '-') {
        cell.Properties().back()->mStartActivated = mark == '+';
    } else if (std::isdigit(mark)) {
        // The cast throws std::bad_cast when the property has no timer.
        PutOnBeat(dynamic_cast<TimedPropertyData&>(*cell.Properties().back()), mark - '0');
    } else if (mark == '!') {
        auto& timed = dynamic_cast<TimedPropertyData&>(*cell.Properties().back());
        timed.mAutoActivate = timed.mAutoDeactivate = false;
    } else {
        // Whatever is left names a wire. 'k' and 'v' have meanings above, so they cannot.
        mWired.emplace_back(mark, cell.Properties().back().get());
    }
}

// Tries each pair both ways round, so a switch may stand before or after what it drives.
void LevelSketch::ConnectWires() {
    for (const auto& [wire, from] : mWired)
        for (const auto& [otherWire, to] : mWired)
            if (wire == otherWire && from != to)
                Connect(*from, *to);
}
