/*
 * Turns a loaded level into the compact form that the search plays on: cubes, rules and a start
 * situation whose switchable parts are single bits. Cells are added first, then the spawn and the
 * exit as rules on their cubes. Links between rules are made only once all rules exist, and
 * pickups come last. Throughout, `records` and `mRules` grow in step, so a record's position is
 * also its rule's index. Levels with too many cubes, parts or pickups for the number types are
 * refused with a LevelFileError.
 */
#include "search/Puzzle.h"

#include <limits>

namespace {

using eType = Puzzle::eType;

constexpr int TRAPS = MaskOf(eType::Spikes) | MaskOf(eType::Electric);
constexpr int SWITCHES = MaskOf(eType::SwitchHold) | MaskOf(eType::SwitchOneUse) | MaskOf(eType::SwitchToggle);
// The kinds that take a bit of the situation. The 64 bits are scarce, so a kind that cannot change
// should stay out.
constexpr int WITH_STATE = TRAPS | SWITCHES | MaskOf(eType::Falling) | MaskOf(eType::Door) |
                           MaskOf(eType::TwoWayTeleport) | MaskOf(eType::OneWayTeleporter);

// The position found serves the callers as an index into `mRules`.
std::optional<int> IndexOf(int id, const std::vector<const CellPropertyData*>& records) {
    const auto found = std::ranges::find(records, id, &CellPropertyData::mId);
    return found == records.end() ? std::nullopt : std::optional<int>(found - records.begin());
}

}  // namespace

Puzzle::Puzzle(const LevelData& level) : mIsAssisted(!level.mDisableAssistedJump), mSize(level.mSize) {
    level.Validate();
    mSlots.resize(mSize.x * mSize.y * mSize.z);
    Records records;
    for (const CellData& cell : level.Cells())
        AddCube(cell, records);
    // Their cubes are looked up without a check, so the cells must be in place and there must be a
    // cube at both positions.
    for (const PlacedPropertyData* placed : std::array<PlacedPropertyData*, 2>{&*level.mSpawn, &*level.mExit}) {
        AddRule(*placed, *CubeAt(placed->mPos));
        records.push_back(placed);
    }
    // A link may lead to a record that comes later, so this cannot be done while the rules are
    // being added.
    for (size_t rule = 0; rule < mRules.size(); ++rule)
        Connect(mRules[rule], *records[rule], records);
    AddPickups(level);
    mStart.cube = static_cast<int16_t>(*CubeAt(level.mSpawn->mPos));
}

int Puzzle::Kinds() const {
    int kinds = 0;
    for (const Cube& cube : mCubes)
        kinds |= cube.kinds;
    return kinds;
}

void Puzzle::AddCube(const CellData& cell, Records& records) {
    const int cube = static_cast<int>(mCubes.size());
    // The situation holds the cube as an `int16_t`. Index 32,766 is the last one taken, and the
    // next cube throws.
    if (cube == std::numeric_limits<int16_t>::max())
        throw LevelFileError("there are too many cubes for the search");
    mSlots[GridIndex(mSize, cell.mPos)] = cube;
    mCubes.push_back({.pos = cell.mPos});
    for (const auto& record : cell.Properties()) {
        // Rule and record have to be added together and in this order for each property, or the
        // indexes of the two lists drift apart.
        AddRule(*record, cube);
        records.push_back(record.get());
    }
}

void Puzzle::AddRule(const CellPropertyData& record, int cubeIndex) {
    Cube& cube = mCubes[cubeIndex];
    cube.kinds |= MaskOf(record.mType);
    cube.rules.push_back(static_cast<int>(mRules.size()));
    // This reference holds only until the next rule is added, as the vector may move.
    Rule& rule = mRules.emplace_back(Rule{record.mType, cubeIndex});

    if (MaskOf(rule.type) & TRAPS)
        if (const auto timer = TrapTimer::Of(static_cast<const TimedPropertyData&>(record))) {
            // A trap on a timer goes by the clock and takes no bit. It leaves before the starting
            // state is looked at, and a switch that links to it is refused in `Connect`.
            cube.timer = timer;
            return;
        }
    if (MaskOf(rule.type) & WITH_STATE)
        rule.bit = TakeBit();
    // For a rule without state the bit is 0 and this changes nothing.
    if (record.mStartActivated)
        mStart.on |= rule.bit;
    if (rule.type == eType::Falling)
        cube.fallenBits |= rule.bit;
    if (rule.type == eType::Door)
        cube.doorBits |= rule.bit;
}

// Once the highest bit has been given out, the shift leaves 0. That marks the bits as used up, and
// the next call throws.
uint64_t Puzzle::TakeBit() {
    if (mNextBit == 0)
        throw LevelFileError("there are too many moving parts for the search");
    return std::exchange(mNextBit, mNextBit << 1);
}

void Puzzle::Connect(Rule& rule, const CellPropertyData& record, const Records& records) {
    // The partner is set only if the id is found and its rule has the wanted kind. Otherwise the
    // teleporter stays without one, and that is no error.
    const auto leadTo = [&](int id, eType wanted) {
        if (const auto partner = IndexOf(id, records); partner && mRules[*partner].type == wanted)
            rule.partnerCube = mRules[*partner].cube;
    };
    if (const auto* twoWay = dynamic_cast<const TwoWayTeleporterPropertyData*>(&record))
        leadTo(twoWay->mLinkedTeleporterId, eType::TwoWayTeleport);
    if (const auto* oneWay = dynamic_cast<const OneWayTeleporterPropertyData*>(&record))
        leadTo(oneWay->mLinkedTeleporterExitId, eType::OneWayTeleporterExit);
    if (const auto* bumper = dynamic_cast<const BumperPropertyData*>(&record))
        rule.throwCells = bumper->mBumpDistance;
    if (const auto* arrow = dynamic_cast<const DirectionalBumperPropertyData*>(&record))
        rule.arrow = arrow->mDirection;

    const auto* button = dynamic_cast<const SwitchPropertyData*>(&record);
    if (!button)
        return;
    rule.forcesState = button->mForceState;
    for (const SwitchLinkData& link : button->mLinkedSwitchData) {
        // Unlike a teleporter's partner, a missing target is an error here, and so is one without
        // a bit, since the switch would have nothing to flip.
        const auto target = IndexOf(link.mId, records);
        if (!target || mRules[*target].bit == 0)
            throw LevelFileError("a switch leads to nothing that the search can switch");
        rule.links.push_back({*target, link.mReverse});
    }
}

void Puzzle::AddPickups(const LevelData& level) {
    // Each pickup takes one bit of a `uint16_t`, so 16 fit.
    if (level.Collectibles().size() > std::numeric_limits<uint16_t>::digits)
        throw LevelFileError("there are too many pickups for the search");
    uint16_t bit = 1;
    for (const CollectibleData& pickup : level.Collectibles()) {
        (pickup.mType == CollectibleData::eType::Key ? mKeys : mStars) |= bit;
        if (const auto cube = CubeAt(pickup.mPos))
            mCubes[*cube].pickups |= bit;
        // The shift is done as an `int`, so the cast cuts it back to 16 bits. After the sixteenth
        // pickup that leaves 0, which is not used, as the loop ends there.
        bit = static_cast<uint16_t>(bit << 1);
    }
}
