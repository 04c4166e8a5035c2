/*
 * Takes one requested move at a time from request to arrival. MoveOnGrid asks the level for the
 * real target, SetOff leaves the old cell and aims, and OnFrame then carries the character until
 * Arrive enters the new cell and tries the next request. A character is under way exactly while
 * mNextGridPos differs from mCurrentGridPos, so code that ends a move must make the two agree.
 * Long pushes are also searched for obstacles, which lead to BounceOff, and a fall replaces normal
 * travel until Land aims the move at the cell below.
 */
#include "level/movement/GridMovementManager.h"

#include "arcade/run/InfiniteMode.h"
#include "engine/math/EasingEquations.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/hints/LevelHelperManager.h"
#include "level/hints/MoveCollection.h"
#include "level/movement/Character.h"
#include "level/player/CharacterPower.h"
#include "presentation/motion/CodeAnimationController.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr int SHORTEST_PUSH = 3;          // Cells.
constexpr float SWEEP_STEP = 0.1f;        // Units.
constexpr float FALL_STEERING_RATE = 10;  // Share of the remaining way, a second.
constexpr float USUAL_FALL_SPEED = -1;

}  // namespace

REGISTER_COMPONENT(GridMovementManager);

void GridMovementManager::Describe(Fields& fields) {
    FIELD(mMovementDurationInSeconds);
    FIELD(mFallSpeed);
    FIELD(mInitialFallSpeed);
    FIELD(mIsrealCharacter);
}

void GridMovementManager::OnCreate() {
    mLinkedChar = GetComponent<Character>();
    // The per-frame methods dereference mLinkedChar without asking, so the component is switched
    // off when there is none.
    if (!mLinkedChar)
        SetEnabled(false);
    const auto* hops = GetObject().GetComponentInChildren<CodeAnimationController>();
    mHaveCodeAnimController = hops && hops->IsEnabled();
}

void GridMovementManager::OnFrame() {
    if (mIsFalling) {
        Fall();
    } else if (const auto level = LevelManager::ReadyLevel(); level && IsMoving()) {
        SweepForCollision(*level);
        // Asked again because the sweep may have bounced the character into a fall or back to the
        // cell it came from.
        if (IsMoving() && !mIsFalling)
            Travel(*level);
    }
}

void GridMovementManager::SetNextDirection(Direction direction, int increment, bool assisted) {
    if (mIsFalling)
        return;
    mNextDirection = direction;
    // SetOff puts mNextMoveIncrement back to 1, while mLastMovementIncrement keeps the length for
    // SweepForCollision to read during the flight.
    mLastMovementIncrement = mNextMoveIncrement = increment;
    mIsAssisted = assisted && !mAssistedDisabledOverride;
}

CellAndDelta GridMovementManager::GetNextCellInDirection(Direction direction) const {
    const auto level = LevelManager::ReadyLevel();
    if (!level)
        return {};
    return level->GetReachableCell(mCurrentGridPos, StepOf(direction) * mNextMoveIncrement, false, false);
}

// Asking also empties the tally: hops of 0.3 and 0.5 seconds give 0.4, and asking again at once
// gives mMovementDurationInSeconds.
float GridMovementManager::TakeMeanHopSeconds() {
    const float mean = mHopCount > 0 ? static_cast<float>(mHopSeconds / mHopCount) : mMovementDurationInSeconds;
    mHopSeconds = 0;
    mHopCount = 0;
    return mean;
}

void GridMovementManager::SetPosition(const Cell& cell, bool clearBufferedDir) {
    mDestWorldPos = mPreviousWorldPos = cell.GetTransform().Position();
    GetTransform().SetPosition(mDestWorldPos);
    // Making both grid positions equal ends any move under way, so the next frame does not travel
    // or arrive.
    mCurrentGridPos = mNextGridPos = cell.pos();
    mFallingDest = nullptr;
    mIsFalling = false;
    mLastDirection = Direction::none;
    if (clearBufferedDir)
        mNextDirection = Direction::none;
}

bool GridMovementManager::CanSetOff() const {
    if (!mLinkedChar || !HasRequest() || IsMoving() || mIsFalling)
        return false;
    // Death holds the character back only while its component is active.
    const bool dead = !mLinkedChar->mIsAlive && mLinkedChar->IsActiveAndEnabled();
    return !dead && mLinkedChar->mCanMove;
}

bool GridMovementManager::IsAssisted() const {
    return mIsAssisted && !CharacterPower::ShouldSkipMovementAssist(mLinkedChar);
}

void GridMovementManager::MoveOnGrid() {
    // Leaving here keeps the request for a later call. Past this point it is used up, even if it
    // leads nowhere.
    if (!CanSetOff())
        return;
    if (const auto level = LevelManager::ReadyLevel()) {
        const Int3 asked = StepOf(mNextDirection) * mNextMoveIncrement;
        const CellAndDelta target = level->GetReachableCell(mCurrentGridPos, asked, IsAssisted(), !mIsrealCharacter);
        // A slide can't go uphill. It ends like one that is blocked, and the character thaws.
        const bool slideWouldClimb = mLinkedChar->mFrozen && target.mDelta.y > 0;
        if (target.mDelta == Int3{} || slideWouldClimb)
            mLinkedChar->Unfreeze();
        else
            SetOff(*level, target);
    }
    // Cleared last, because SetOff still reads the direction for the move record and for
    // mLastDirection.
    mNextDirection = Direction::none;
}

void GridMovementManager::SetOff(Level& level, const CellAndDelta& target) {
    mMoveStartTime = Time::Now();
    mIsHopping = mHaveCodeAnimController && !mLinkedChar->mFrozen;
    mSweptWorldPos = mPreviousWorldPos = GetTransform().Position();
    if (mIsrealCharacter) {
        // The old cell's exit and the end of the turn come before Aim, while IsMoving still
        // answers false. A character that is not real skips both.
        level.ExitCell(level.GetCell(mCurrentGridPos), *mLinkedChar);
        level.UpdateEndTurn();
    }
    Aim(mCurrentGridPos + target.mDelta, level);
    if (mIsrealCharacter) {
        // mCurrentGridPos still holds the start of the move here; it changes only on arrival.
        MoveCollection::GetInstance().Move(mCurrentGridPos, mNextDirection,
                                           std::abs(target.mDelta.x + target.mDelta.z));
        LevelHelperManager::StaticHidePointer();
    }
    mLinkedChar->PlayMoveAnim(target.mDelta, {target.mDelta.x, 0, target.mDelta.z});
    // A longer request counts for one move only, so the next one is a single step unless it asks
    // for more.
    mNextMoveIncrement = 1;
    mLastDirection = mNextDirection;
}

void GridMovementManager::Aim(Int3 gridPos, const Level& level) {
    mNextGridPos = gridPos;
    mDestWorldPos = level.mLevelTransform->TransformPoint(gridPos);
}

void GridMovementManager::Travel(Level& level) {
    const bool hopping = mHaveCodeAnimController && !mLinkedChar->mFrozen;
    // A hop's position is not written here, only watched for its arrival. Slides, and moves
    // without a hop controller, are placed by elapsed time.
    if (!hopping) {
        const float progress = Progress(Time::Since(mMoveStartTime), mMovementDurationInSeconds);
        // The exponential ease stops a thousandth short, which over a long way is too far to count as arriving.
        const bool linear = mLinkedChar->mFrozen || progress == 1;
        const float share = linear ? progress : EasingEquations::EaseOutExpo(0, 1, progress);
        GetTransform().SetPosition(Lerp(mPreviousWorldPos, mDestWorldPos, share));
    }
    if (glm::distance(GetTransform().Position(), mDestWorldPos) <= ARRIVAL_DISTANCE)
        Arrive(level);
}

void GridMovementManager::Arrive(Level& level) {
    // Only hops count towards the mean, and the flag is cleared so that each is added once.
    if (std::exchange(mIsHopping, false)) {
        mHopSeconds += Time::Since(mMoveStartTime);
        ++mHopCount;
    }
    // The move is complete before the cell's rules run, so they find the character standing on its
    // new cell and MoveOnGrid can set off again.
    mCurrentGridPos = mNextGridPos;
    mLinkedChar->StopAnimation(false);
    GetTransform().SetPosition(mDestWorldPos);

    Cell* cell = level.GetCell(mCurrentGridPos);
    // With no ground here, no cell is entered and the waiting request is not started. SetFalling
    // does nothing for a character that may not fall, which then stays where it is.
    if (!cell || !cell->exist()) {
        SetFalling(USUAL_FALL_SPEED, true);
        return;
    }
    // The cell's rules run before the next move starts, so a request they make or a hold they
    // place counts at once.
    if (mIsrealCharacter)
        level.EnterCell(cell, *mLinkedChar, true);
    MoveOnGrid();
}

// Searches the whole way flown since the last frame, so that a slow device hits what a fast one does.
void GridMovementManager::SweepForCollision(Level& level) {
    const Vec3 to = GetTransform().Position();
    // Moved on even for short moves, so each search covers only the way since the last one.
    const Vec3 from = std::exchange(mSweptWorldPos, to);
    if (mLastMovementIncrement < SHORTEST_PUSH)
        return;

    // A flight of 0.35 units is searched in 4 steps, the last exactly at its end. Without any
    // movement there are no steps, and so no division by zero.
    const float steps = std::ceil(glm::distance(from, to) / SWEEP_STEP);
    for (float step = 1; step <= steps; ++step) {
        const Vec3 point = Lerp(from, to, step / steps);
        if (const Cell* obstacle = ObstacleAt(point, level)) {
            // Set back to the point of contact, so that a fall starts there and not beyond the
            // obstacle.
            GetTransform().SetPosition(point);
            BounceOff(*obstacle, level);
            return;
        }
    }
}

const Cell* GridMovementManager::ObstacleAt(Vec3 worldPosition, const Level& level) const {
    Int3 probe = RoundToInt(level.mLevelTransform->InverseTransformPoint(worldPosition));
    if (probe.y == mCurrentGridPos.y)
        ++probe.y;  // Cells level with the start are the ground that it flies over.

    // Multiplying by the step leaves only the axis of travel, and squaring drops its sign. For a
    // push from x 0 to x 4, a probe at x 5 gives 25 against 16 and is ignored as lying beyond the
    // target.
    const auto reach = [this](Int3 pos) {
        return SquaredLength(Vec3((pos - mCurrentGridPos) * StepOf(mLastDirection)));
    };
    if (reach(probe) > reach(mNextGridPos) || probe == mNextGridPos)
        return nullptr;
    const Cell* cell = level.GetCell(probe);
    return cell && cell->exist() ? cell : nullptr;
}

void GridMovementManager::BounceOff(const Cell& obstacle, Level& level) {
    mLinkedChar->StopAnimation(false);
    // Looks one step back from the obstacle: one at (3, 1, 0), hit while moving along +x, is asked
    // for a step of (-1, 0, 0). The delta is relative to the obstacle, so it is added to the
    // obstacle's position.
    const CellAndDelta back = level.GetReachableCell(obstacle.pos(), -StepOf(mLastDirection), IsAssisted(), false);
    if (!MayFall()) {
        Aim(obstacle.pos() + back.mDelta, level);
        // With start and destination the same, Travel keeps the character in place and completes
        // the move in this same frame, if the cell differs from the one it left.
        mSweptWorldPos = mPreviousWorldPos = mDestWorldPos;
        GetTransform().SetPosition(mDestWorldPos);
    } else if (back.mCell) {
        SetFallingToCell(*back.mCell);
    } else {
        SetFalling(0, true);
    }
}

bool GridMovementManager::MayFall() const {
    return mIsrealCharacter && CharacterPower::ShouldFall(mLinkedChar) && !InfiniteMode::HasRunEnded();
}

void GridMovementManager::SetFalling(float initialFallSpeed, bool isFallingOutside) {
    if (!mLinkedChar || !MayFall())
        return;
    // The speed is renewed even during a fall, but the animation and the death below happen only
    // when the fall begins.
    mCurrentFallSpeed = initialFallSpeed < 0 ? mInitialFallSpeed : initialFallSpeed;
    if (std::exchange(mIsFalling, true))
        return;
    mLinkedChar->PlayFall(false);
    // A fall outside kills at its start, since there is no cell to land on.
    if (isFallingOutside)
        mLinkedChar->OnDied(Character::eDeathType::Fall);
}

void GridMovementManager::SetFallingToCell(Cell& cell) {
    mFallingDest = &cell;
    SetFalling(0, false);
}

void GridMovementManager::Fall() {
    // Speed counts downwards. With mFallSpeed at 10, a fall from rest reaches 5 units a second
    // after half a second and stays at 10 after a full one.
    mCurrentFallSpeed = std::min(mCurrentFallSpeed + mFallSpeed * Time::Delta(), mFallSpeed);
    Vec3 position = GetTransform().Position() - WORLD_UP * (mCurrentFallSpeed * Time::Delta());
    if (mFallingDest) {
        const Vec3 ground = mFallingDest->GetTransform().Position();
        // Tested before the position is written, so a long frame lands on the cell and doesn't
        // drop through it.
        if (position.y <= ground.y) {
            Land();
            return;
        }
        // Draws it over the middle of the cell without touching the height. A frame of 0.02
        // seconds covers a fifth of the sideways distance left.
        position = Lerp(position, Vec3(ground.x, position.y, ground.z), FALL_STEERING_RATE * Time::Delta());
    }
    GetTransform().SetPosition(position);
}

// The next frame completes the move, as if it had been aimed here all along.
void GridMovementManager::Land() {
    // mCurrentGridPos is left as it was, so the character still counts as moving and Arrive can
    // run the cell's rules.
    mNextGridPos = mFallingDest->pos();
    mSweptWorldPos = mPreviousWorldPos = mDestWorldPos = mFallingDest->GetTransform().Position();
    GetTransform().SetPosition(mDestWorldPos);
    // Let go only after its position has been read above.
    mFallingDest = nullptr;
    mIsFalling = false;
    mLinkedChar->PlayIdle();
}
