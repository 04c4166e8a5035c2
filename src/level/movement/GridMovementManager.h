#pragma once

#include "engine/scene/Component.h"
#include "level/format/GridDirection.h"
#include "level/grid/Cell.h"

/// Moves the Character on its object over the running level. It holds one request at a time, asks the level where
/// that really leads, carries the character there and hands it to the cell's rules, or lets it fall.
class GridMovementManager : public Component {
public:
    using Direction = GridDirection;

    static Int3 GetDirectionVector(Direction direction) { return StepOf(direction); }
    static Direction RotateDirection(Direction dir, bool clockwise) { return Turned(dir, clockwise); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Asks for a move of `increment` cells, in place of any that still waits. Ignored during a fall.
    void SetNextDirection(Direction direction, int increment, bool assisted);
    /// Starts the move that waits. If the character is under way, dead or held, the request waits on.
    void MoveOnGrid();
    void ExecuteBufferedInput() { MoveOnGrid(); }

    bool IsMoving() const { return mNextGridPos != mCurrentGridPos; }
    bool IsFalling() const { return mIsFalling; }
    bool HasRequest() const { return mNextDirection != Direction::none; }
    Character* GetLinkCharacter() const { return mLinkedChar; }
    /// Where a move that way would end, without help.
    CellAndDelta GetNextCellInDirection(Direction direction) const;

    void SetPosition(const Cell& cell, bool clearBufferedDir);  ///< At once; no rule of the cell runs.
    /// A negative speed stands for the usual one. A fall outside the level kills.
    void SetFalling(float initialFallSpeed, bool isFallingOutside);
    void SetFallingToCell(Cell& cell);

    Int3 mCurrentGridPos{};  ///< Where it stands, or where its move began.
    Int3 mNextGridPos{};     ///< Where its move ends; the same when there is none.
    Vec3 mDestWorldPos{};
    Direction mLastDirection = Direction::none;  ///< Of the last move that began.
    bool mAssistedDisabledOverride = false;      ///< No move is helped.
    float mMovementDurationInSeconds = 1;        ///< Of a slide, and of any move of a character that has no hops.

    /// Seconds that its hops have taken on average, from setting off to arriving, since this was last asked; they
    /// count whole frames. Without a hop since, `mMovementDurationInSeconds`.
    float TakeMeanHopSeconds();

private:
    bool CanSetOff() const;
    bool IsAssisted() const;
    bool MayFall() const;
    void SetOff(Level& level, const CellAndDelta& target);
    void Aim(Int3 gridPos, const Level& level);
    void Travel(Level& level);
    void Arrive(Level& level);
    void SweepForCollision(Level& level);
    const Cell* ObstacleAt(Vec3 worldPosition, const Level& level) const;
    void BounceOff(const Cell& obstacle, Level& level);
    void Fall();
    void Land();

    float mFallSpeed = 10;  ///< Both the acceleration and the top speed of a fall, in units.
    float mInitialFallSpeed = 0;
    /// One that is not real only replays moves: it sets off no rule, never falls and passes through what blocks.
    bool mIsrealCharacter = true;

    Ref<Character> mLinkedChar;
    bool mHaveCodeAnimController = false;

    Direction mNextDirection = Direction::none;
    int mNextMoveIncrement = 1;
    int mLastMovementIncrement = 0;  ///< Of the latest request, begun or not.
    bool mIsAssisted = true;

    double mMoveStartTime = 0;
    bool mIsHopping = false;  // The move under way is a hop, not a slide.
    double mHopSeconds = 0;   // Of the hops since they were last asked for.
    int mHopCount = 0;
    Vec3 mPreviousWorldPos{};  ///< Where the move began.
    Vec3 mSweptWorldPos{};     ///< How far a push has been searched for obstacles.

    bool mIsFalling = false;
    float mCurrentFallSpeed = 0;
    Ref<Cell> mFallingDest;
};
