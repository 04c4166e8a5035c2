/*
 * Plays one swipe out over the puzzle's plain data and tells how it ends, along with the strides,
 * the time and the switch states it led to. Play handles one request at a time: Move resolves it,
 * leaves the old cube and enters the new one, where the rules may queue a throw or a slide as the
 * next request. Switches act through Set and DriveLinks, which call each other along the links.
 * The ride goes on until nothing is queued or the fate is decided.
 */
#include "search/Turn.h"

namespace {

using eType = Puzzle::eType;

constexpr size_t LONGEST_RIDE = 40;  // Strides.
constexpr int SHORTEST_PUSH = 3;     // Cells.

// How long the hops of Prefabs/Hopper take. The replays fail when the two drift apart.
constexpr Frames HOP = 15;
constexpr Frames JUMP = 21;
constexpr Frames CLIMB = 18;
constexpr Frames PUSH = 30;
constexpr Frames SLIDE = 8;
constexpr Frames TELEPORT = 16;
constexpr Frames TOP_OF_HOP = 8;
constexpr Frames TOP_OF_JUMP = 12;
constexpr Frames DROP_PER_FLOOR = 12;

Frames LengthOfHop(int cells, int rise) {
    if (cells >= SHORTEST_PUSH)
        return PUSH;
    // A drop takes longer the deeper it is: a jump that lands two floors down lasts 12 + 2 * 12 =
    // 36 frames.
    if (rise < 0)
        return (cells == 2 ? TOP_OF_JUMP : TOP_OF_HOP) - rise * DROP_PER_FLOOR;
    return cells == 2 ? JUMP : rise > 0 ? CLIMB : HOP;
}

}  // namespace

Turn::Fate Turn::Play(Situation before, GridDirection direction, int cells) {
    mAfter = before;
    mStrides.clear();
    mCountedMoves = mKindsMet = mLength = 0;
    mFate = Fate::Rests;
    mRequest = {direction, cells, mPuzzle.mIsAssisted};
    while (mRequest && mFate == Fate::Rests) {
        // Bumpers and ice can pass the player round in a circle, so the ride is cut off here.
        if (mStrides.size() == LONGEST_RIDE)
            return Fate::Misfires;
        Move(*std::exchange(mRequest, std::nullopt));
    }
    return mFate == Fate::Rests && mStrides.empty() ? Fate::Refused : mFate;
}

std::optional<GridTile> Turn::TileAt(Int3 pos) const {
    const auto index = mPuzzle.CubeAt(pos);
    if (!index)
        return std::nullopt;
    const Puzzle::Cube& cube = mPuzzle.mCubes[*index];
    // Every door bit must be on to open the cube: with doorBits 11 and only 01 on, 10 is left and
    // it stays shut.
    const bool isShut = (cube.doorBits & ~mAfter.on) != 0;
    return GridTile{(cube.fallenBits & mAfter.on) == 0, isShut || cube.Has(eType::Blocking), cube.kinds};
}

void Turn::Move(Request request) {
    const Int3 from = Here().pos;
    const Landing landing = ResolveMove(*this, from, StepOf(request.direction) * request.cells, {request.isAssisted});
    if (landing.delta == Int3{} || (request.isSlide && landing.delta.y > 0))
        return;

    const int cells = std::abs(landing.delta.x + landing.delta.z);
    // Read before Leave, so a door counts as it was at take-off. Whether the cube stands is read
    // after Leave, and so takes in what letting go has changed.
    const bool endsOnObstacle = landing.cell && TileAt(*landing.cell)->blocking;
    Leave();
    if (endsOnObstacle || (cells >= SHORTEST_PUSH && HitsSomethingInFlight(from, landing.delta))) {
        mFate = Fate::Misfires;
    } else if (!landing.cell || !TileAt(*landing.cell)->stands) {
        mFate = Fate::Dies;
    } else {
        const int target = *mPuzzle.CubeAt(*landing.cell);
        const Frames start = mLength;
        mLength += request.isSlide ? SLIDE : LengthOfHop(cells, landing.delta.y);
        mCountedMoves += !request.isSlide;
        // Must come before Enter, which replaces mAfter.cube with the target.
        mStrides.push_back({mAfter.cube, target, request.direction, cells, start, mLength});
        Enter(target, request.direction);
    }
}

// Errs on the side of a hit: what the game does then depends on the arc, and on what the player swipes meanwhile.
bool Turn::HitsSomethingInFlight(Int3 from, Int3 delta) const {
    const auto stands = [this](Int3 pos) { return TileAt(pos).value_or(GridTile{.stands = false}).stands; };
    const Int3 step = glm::sign(Int3{delta.x, 0, delta.z});
    const Int3 landing = from + delta;
    // Cubes at the height of `from` are floor to fly over, while those one higher are in the way.
    // A throw of 3 cells checks cells 1 and 2 in this loop and the space above the landing after
    // it.
    for (Int3 over = from + step; over.x != landing.x || over.z != landing.z; over += step)
        if (stands(over + Int3{0, 1, 0}) || (delta.y < -1 && stands(over - Int3{0, 1, 0})))
            return true;
    return stands(landing + Int3{0, 1, 0});
}

void Turn::Leave() {
    // Set before the rules run, so that a trap switched on by letting go does not kill the player
    // who is just leaving it.
    mIsInTheAir = true;
    for (const int index : Here().rules)
        if (const Puzzle::Rule& rule = mPuzzle.mRules[index]; rule.type == eType::Falling)
            Set(rule, true);
        else if (rule.type == eType::SwitchHold)
            Set(rule, false);
}

void Turn::Enter(int cube, GridDirection going) {
    mIsInTheAir = false;
    mAfter.cube = static_cast<int16_t>(cube);
    // Pickups come before the rules, so a key on the exit's own cube already counts when the exit
    // is met.
    mAfter.pickups |= Here().pickups;
    mKindsMet |= Here().kinds;
    for (const int rule : mPuzzle.mCubes[cube].rules)
        if (mFate == Fate::Rests)
            Meet(mPuzzle.mRules[rule], going);
}

// `going` is none for a player whom a teleporter has put down.
void Turn::Meet(const Puzzle::Rule& rule, GridDirection going) {
    switch (rule.type) {
        case eType::Spikes:
        case eType::Electric: mFate = IsOn(rule) ? Fate::Dies : mFate; break;
        case eType::Exit: mFate = (mPuzzle.mKeys & ~mAfter.pickups) == 0 ? Fate::Wins : mFate; break;
        case eType::Bumper: mRequest = {going, rule.throwCells}; break;
        case eType::DirectionalBumper: mRequest = {rule.arrow, rule.throwCells}; break;
        case eType::Ice: mRequest = {going, 1, false, true}; break;
        case eType::SwitchHold: Set(rule, true); break;
        case eType::SwitchToggle: Set(rule, !IsOn(rule)); break;
        case eType::SwitchOneUse:
            if (!IsOn(rule))
                Set(rule, true);
            break;
        case eType::TwoWayTeleport:
        case eType::OneWayTeleporter:
            // The partner cube is entered with no direction, so its own teleporter does not send
            // the player straight back, again and again.
            if (going != GridDirection::none)
                Teleport(rule);
            break;
        default: break;
    }
}

void Turn::Teleport(const Puzzle::Rule& rule) {
    if (!IsOn(rule) || !rule.partnerCube) {
        mFate = Fate::Misfires;
        return;
    }
    mLength += TELEPORT;
    Enter(*rule.partnerCube, GridDirection::none);
}

void Turn::Set(const Puzzle::Rule& rule, bool on) {
    // A switch whose links are being driven is skipped, which ends the recursion when links lead
    // back to it. A fallen cube never comes up again.
    if ((mDrivingSwitches & rule.bit) || (rule.type == eType::Falling && !on))
        return;
    if (on || rule.type != eType::SwitchOneUse)
        DriveLinks(rule, on);
    mAfter.on = on ? mAfter.on | rule.bit : mAfter.on & ~rule.bit;

    const bool isTrap = rule.type == eType::Spikes || rule.type == eType::Electric;
    // Links can switch on a trap under a player who is already standing there, not only one that
    // is being landed on.
    if (on && isTrap && rule.cube == mAfter.cube && !mIsInTheAir)
        mFate = Fate::Dies;
}

void Turn::DriveLinks(const Puzzle::Rule& rule, bool on) {
    mDrivingSwitches |= rule.bit;
    for (const Puzzle::Link& link : rule.links) {
        const Puzzle::Rule& target = mPuzzle.mRules[link.rule];
        // With forcesState the link copies the switch or, in reverse, inverts it: on gives off.
        // Without it, each change flips the target, whichever way the switch went.
        Set(target, rule.forcesState ? on != link.reverse : !IsOn(target));
    }
    mDrivingSwitches &= ~rule.bit;
}
