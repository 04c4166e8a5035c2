// A best run, laid out over the level.

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "level/grid/Level.h"
#include "level/input/JumpLineDisplay.h"
#include "level/movement/Character.h"
#include "presentation/curves/BezierLineRenderer.h"
#include "screens/hint/HintButtonBehavior.h"

namespace {

// The height of a line's control point for each unit of mI: a move with an mI of 2 gets 2 * 1.5 =
// 3.
constexpr float ARC_HEIGHT_PER_CELL = 1.5f;

bool Sends(const Cell* cell) {
    using enum CellPropertyData::eType;
    return cell && (cell->HaveProperty(TwoWayTeleport) || cell->HaveProperty(OneWayTeleporter));
}

/// A run does not say where a move lands. But the run goes on from there, unless a teleporter came between.
Int3 LandingOf(Int3 aimedAt, Int3 goesOnFrom, const Level& level) {
    // Height is left out of the comparison: a run that goes on from another level of the same
    // column still landed there.
    if (aimedAt.x == goesOnFrom.x && aimedAt.z == goesOnFrom.z)
        return goesOnFrom;
    // Searches the aimed column downwards, from one above the aim but no higher than mSize.y. With
    // an aim at y 2 in a level of 5, it looks at 3, 2, 1 and 0, and the highest teleporter wins.
    for (Int3 pos{aimedAt.x, std::min(aimedAt.y + 1, level.mSize.y), aimedAt.z}; pos.y >= 0; --pos.y)
        if (Sends(level.GetCell(pos)))
            return pos;
    return goesOnFrom;  // A throw that was cut short.
}

}  // namespace

// Gives the cell aimed at, which need not be the landing: from (2, 0, 3), with a step of (1, 0, 0)
// and an mI of 2, it is (4, 0, 3). LandingOf settles the rest.
Int3 HintButtonBehavior::GetNextPos(const MoveCollection::MoveRecord& move) {
    return move.mPreviousPos + StepOf(move.mD) * move.mI;
}

// Gives one cell per move, in the same order, since BuildPathObjects looks a move's end up by its
// index.
LevelHelperData HintButtonBehavior::PathOf(const Moves& moves, const Level& level) {
    LevelHelperData path;
    for (size_t index = 0; index < moves.size(); ++index) {
        // A move ends where the next one begins. The last has no next and takes the exit, so a
        // level with moves must have one.
        const Int3 goesOnFrom = index + 1 < moves.size() ? moves[index + 1].mPreviousPos : level.GetExit()->pos();
        path.mCells.push_back(LandingOf(GetNextPos(moves[index]), goesOnFrom, level));
    }
    return path;
}

// Needs mLevelMovesHelper filled from these same moves and an empty step list, because the list's
// size serves as the index into mCells.
void HintButtonBehavior::BuildPathObjects(const Moves& moves, const Level& level) {
    if (!mReplayMovePrefab || !mReplayMoveContainer)
        return;
    float time = 0;
    for (const MoveCollection::MoveRecord& move : moves) {
        // Move times count from the start of the run, so a duration is the difference to the move
        // before: times of 1.0 and 2.5 give durations of 1.0 and 1.5.
        HintObjMeta step{.mMove = move,
                         .mTimeTrigger = move.mT,
                         .mDuration = move.mT - std::exchange(time, move.mT),
                         .mStartPos = move.mPreviousPos,
                         .mEndPos = mLevelMovesHelper.mCells[mListHintObjSpawn.size()]};
        AddPathObjects(step, level);
        mListHintObjSpawn.push_back(step);
    }
    mFillDuration = time + END_MOVE_STAY;
}

// Fills in the step before it joins the list, so the list's size is still this step's index. When
// it returns early the step is kept all the same, with empty references that later loops have to
// test.
void HintButtonBehavior::AddPathObjects(HintObjMeta& step, const Level& level) const {
    step.mLineDisplay = mReplayMovePrefab->Instantiate<JumpLineDisplay>(mReplayMoveContainer);
    if (!step.mLineDisplay)
        return;
    const size_t index = mListHintObjSpawn.size();
    const Vec3 origin = level.mLevelTransform->Position();
    step.mLine = &step.mLineDisplay->GetObject();
    step.mLine->SetName(fmt::format("Move_{}", index));
    step.mLine->GetTransform().SetLocalPosition(origin + Vec3(step.mEndPos));
    step.mMarker = &SceneObject::Create(fmt::format("start_move_{}", index), mReplayMoveContainer);
    step.mMarker->GetTransform().SetLocalPosition(origin + Vec3(step.mStartPos));

    BezierLineRenderer* curve = step.mLineDisplay->mBezierLineRenderer;
    if (!curve || !curve->mControlPoint)
        return;
    // Measured from the end, where the line object stands: a start at x 0 and an end at x 4 give
    // -2. The y of this vector is not used.
    const Vec3 halfWayBack = Vec3(step.mStartPos - step.mEndPos) / 2.0f;
    curve->mStartPoint = &step.mMarker->GetTransform();
    curve->mEndPoint = &step.mLine->GetTransform();
    curve->mControlPoint->SetLocalPosition(
        {halfWayBack.x, static_cast<float>(step.mMove.mI) * ARC_HEIGHT_PER_CELL, halfWayBack.z});
}

// Takes the ghost away together with the lines. Clearing the list also brings the index back to 0
// for the next build.
void HintButtonBehavior::RemovePathObjects() {
    for (const HintObjMeta& step : mListHintObjSpawn)
        for (SceneObject* object : {step.mLine.Get(), step.mMarker.Get()})
            if (object)
                object->Destroy();
    mListHintObjSpawn.clear();
    if (mPlayerCharacter)
        mPlayerCharacter->GetObject().Destroy();
}

void HintButtonBehavior::HideLines(bool instant) const {
    for (const HintObjMeta& step : mListHintObjSpawn)
        if (step.mLineDisplay)
            step.mLineDisplay->Dissapear(instant, 0);
}
