/*
 * Shows the player where the current drag would lead: a ghost, a marker on the landing cell, and
 * lines to them. UpdatePlayerGhost decides whether the drag is long enough, starts the fades, then
 * has AimPreview work out mPreviewTargetPosition, which the camera target follows, before
 * BendLinePreview shapes the curve. UpdateSecondaryLine works apart from that path and places a
 * second end point straight from the finger's direction. Drag lengths arrive squared, so they are
 * compared with squared thresholds.
 */
#include "engine/animation/Animator.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Describe.h"
#include "level/grid/Level.h"
#include "level/input/JumpLineDisplay.h"
#include "level/input/TouchController.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/CharacterPower.h"
#include "level/player/Player.h"
#include "presentation/curves/BezierLineRenderer.h"

namespace {

// On level ground the ghost starts a little short of the next cell, so that it passes over it as the drag grows.
constexpr float GHOST_START_SHARE = 0.8f;
// Added to the landing position, which sets the marker half a unit lower.
constexpr Vec3 TO_CELL_TOP{0, -0.5f, 0};

}  // namespace

void TouchController::DescribePreview(Fields& fields) {
    FIELD(mGhostAnimator);
    FIELD(mPlayerGhost);
    FIELD(mPlayerGhostTruePos);
    FIELD(mCellGhost);
    FIELD(mCameraTarget);
    FIELD(mLinePreview);
    FIELD(mSecondaryLinePreview);
    FIELD(mUseLinePreview);
    FIELD(mUseSecondaryLinePreview);
    FIELD(mLinePreviewControlHeight);
}

void TouchController::UpdatePlayerGhost(Direction direction, float moveDist) {
    const std::shared_ptr<Level> level = LevelManager::ReadyLevel();
    // When this is true, level and mMovementManager are both set, and the calls below dereference
    // them without asking again.
    const bool shows =
        direction != Direction::none && moveDist >= mMinMoveDist * mMinMoveDist && level && mMovementManager;
    SetGhostVisible(shows);
    if (!shows) {
        if (mCameraTarget && Player::sInstance)
            mCameraTarget->SetPosition(Player::sInstance->GetTransform().Position());
        return;
    }
    // Renderers are switched on here but not off when the preview ends, which leaves them drawn
    // for the fade-out.
    ShowGhostRenderers(true);
    AimPreview(*level, StepOf(direction), moveDist);
    if (mCameraTarget)
        mCameraTarget->SetPosition(mPreviewTargetPosition);
    BendLinePreview();
}

void TouchController::SetGhostVisible(bool visible) {
    // Acts only on a change, so repeated calls during one drag don't restart the fade or the
    // line's appearance. Passing true requires mMovementManager to be set.
    if (std::exchange(mGhostVisible, visible) == visible)
        return;
    // It sets out from the player, not from wherever the last drag left it.
    if (visible)
        mPreviewPosition = mMovementManager->mDestWorldPos;
    if (mGhostAnimator)
        mGhostAnimator->Play(visible ? "Ghost_Fade_In" : "Ghost_Fade_Out");
    if (!mUseLinePreview || !mLinePreview)
        return;
    if (visible)
        mLinePreview->Appear(false);
    else
        mLinePreview->Dissapear(true, 0);
}

void TouchController::ShowGhostRenderers(bool shown) {
    for (MeshRenderer* renderer : {mPlayerGhostRenderer, mCellGhostRenderer})
        if (renderer)
            renderer->SetEnabled(shown);
}

// The span of squared drag over which a preview goes from its near end to its far end. With 3 and
// 4 for the two fields it is 25, not 49. AimPreview counts it from the minimum drag,
// UpdateSecondaryLine from zero.
float TouchController::SquaredPreviewRange() const {
    return mMinJumDist * mMinJumDist + mGhostLerpDistModifier * mGhostLerpDistModifier;
}

void TouchController::AimPreview(const Level& level, Int3 step, float moveDist) {
    const bool assisted = mAssisted && !CharacterPower::ShouldSkipMovementAssist(Player::sInstance);
    // Both probes leave from where the move under way will end, so a drag made during a hop
    // previews the move after it. The origin below matches that cell.
    const CellAndDelta move = level.GetReachableCell(mMovementManager->mNextGridPos, step, assisted, false);
    const CellAndDelta jump = level.GetReachableCell(mMovementManager->mNextGridPos, step * 2, assisted, false);
    const Vec3 origin = mMovementManager->mDestWorldPos;

    // If both targets lie at the same height, a one-cell delta of (1, 0, 0) is shortened to 0.8.
    // With a jump delta of (2, 0, 0) and along at 0.5, the ghost is then aimed 1.4 units away. If
    // the heights differ, it starts over the next cell itself.
    const float share = move.mDelta.y == jump.mDelta.y ? GHOST_START_SHARE : 1;
    const Vec3 nearEnd = Vec3(move.mDelta) * Vec3(share, 1, share);
    const float along = Progress(moveDist - mMinMoveDist * mMinMoveDist, SquaredPreviewRange());
    mPreviewTargetPosition = origin + Lerp(nearEnd, Vec3(jump.mDelta), along);

    if (mCellGhost) {
        const auto& [cell, delta] = mWillJump ? jump : move;
        // The probe may return no cell, or one that does not exist; the marker then goes to the
        // bare grid offset.
        const Vec3 landing = cell && cell->exist() ? cell->GetTransform().Position() : origin + Vec3(delta);
        mCellGhost->SetPosition(landing + TO_CELL_TOP);
    }
}

void TouchController::BendLinePreview() {
    BezierLineRenderer* line = mUseLinePreview && mLinePreview ? mLinePreview->mBezierLineRenderer.Get() : nullptr;
    if (!line)
        return;
    // Taken from the player once and then kept, as long as the line holds a start point.
    if (!line->mStartPoint && Player::sInstance)
        line->mStartPoint = Player::sInstance->mLinePreviewStart;
    if (!line->mStartPoint || !line->mEndPoint || !line->mControlPoint)
        return;
    // The control point sits above the midpoint: ends at x 0 and 2 with a height of 1.5 put it at
    // x 1, raised by 1.5.
    const Vec3 middle = (line->mStartPoint->Position() + line->mEndPoint->Position()) / 2.0f;
    line->mControlPoint->SetPosition(middle + WORLD_UP * mLinePreviewControlHeight);
    line->UpdatePoints();
}

void TouchController::UpdateSecondaryLine(Vec2 currentPosition, float posMagnitude) {
    BezierLineRenderer* line = mSecondaryLinePreview;
    if (!line || !line->mStartPoint || !line->mEndPoint || !mPlayerGhostTruePos)
        return;
    // The line is one unit long for no drag and grows with progress, so half the range gives 1.5
    // units. Screen y becomes depth (z) in the position below.
    const Vec2 reach =
        Normalized(currentPosition - mStartPosition) * (1 + Progress(posMagnitude, SquaredPreviewRange()));
    const Vec3 start = line->mStartPoint->Position();
    mPlayerGhostTruePos->SetLocalPosition({start.x + reach.x, 0, start.z + reach.y});

    const bool shows = posMagnitude >= mMinMoveDist * mMinMoveDist;
    line->GetObject().SetActive(shows);
    line->mEndPoint->GetObject().SetActive(shows);
}
