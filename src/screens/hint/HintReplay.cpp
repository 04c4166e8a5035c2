// The ghost that replays a best run in its own time.

#include "core/items/GameItemManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "level/grid/Level.h"
#include "level/movement/Character.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/PlayerModel.h"
#include "screens/hint/HintButtonBehavior.h"
#include "ui/SetShown.h"

namespace {

using enum CellPropertyData::eType;

constexpr float VANISHING_TIME = 1.5f;  // Seconds from setting off for a teleporter or the exit to what follows.

// Null when no level is ready or the cell is missing, which Has turns into false.
const Cell* CellAt(Int3 pos) {
    const auto level = LevelManager::ReadyLevel();
    return level ? level->GetCell(pos) : nullptr;
}

bool Has(Int3 pos, CellPropertyData::eType type) {
    const Cell* cell = CellAt(pos);
    return cell && cell->HaveProperty(type);
}

// Null at any missing link, from the manager to the prefab; SpawnGhostPlayer then falls back on
// mBaseModel.
std::shared_ptr<Template> SelectedModel() {
    const SkinManager* skins = GameItemManager::GetSkinManager();
    const auto skin = skins ? skins->SelectedCharacter() : nullptr;
    return skin ? skin->mPlayerPrefab : nullptr;
}

}  // namespace

// Plays the steps in order against one clock, mTimer. Trigger times are points on that clock and
// not pauses between moves, so a late frame does not push back the steps after it.
Routine HintButtonBehavior::Replay() {
    if (mListHintObjSpawn.empty() || !SpawnGhostPlayer())
        co_return;
    co_await EndOfFrame();
    SetShown(mPlayerReplayModel, true);
    mPlayerCharacter->TriggerAnim("tp_appear");
    PlaceGhost(mListHintObjSpawn.front().mStartPos);
    mTimer = 0;

    bool isTeleporting = false;
    for (const HintObjMeta& step : mListHintObjSpawn) {
        // The flag comes from the step before. The ghost's own move does not carry it through a
        // teleporter, so it vanishes, waits and is put down where the next step starts.
        if (isTeleporting) {
            Routine transit = RunClockTo(mTimer + VANISHING_TIME);
            co_await transit;
            PlaceGhost(step.mStartPos);
            mPlayerCharacter->TriggerAnim("tp_appear");
        }
        // Returns at once if the clock is already past the trigger. After a teleport set off at
        // 4.0, the ghost reappears just after 5.5, and a step due at 5.0 follows without a wait.
        Routine pause = RunClockTo(step.mTimeTrigger);
        co_await pause;
        MoveGhost(step);
        isTeleporting = Has(step.mEndPos, TwoWayTeleport) || Has(step.mEndPos, OneWayTeleporter);
        if (isTeleporting)
            mPlayerCharacter->TriggerAnim("tp_disappear");
    }

    Routine bow = RunClockTo(mTimer + VANISHING_TIME);
    co_await bow;
    mPlayerCharacter->TriggerAnim("tp_disappear");
    // Lets the fill run to its end. If the bow has already passed mFillDuration, nothing is left
    // to wait for.
    Routine rest = RunClockTo(mFillDuration);
    co_await rest;

    SetHintPlayed(0);
    HideLines(false);
    EndReplay();
}

// Moves the shared clock on by a frame at a time until it is past the given time. The overshoot is
// kept: with frames of 0.4, a wait for 1.0 ends at 1.2 and the next one counts on from there.
Routine HintButtonBehavior::RunClockTo(float time) {
    while (mTimer <= time) {
        co_await EndOfFrame();
        mTimer += Time::Delta();
        if (mFillImageDuration)
            mFillImageDuration->SetFill(mTimer / mFillDuration);
    }
}

// Without a cell at that position the ghost stays where it is.
void HintButtonBehavior::PlaceGhost(Int3 pos) {
    if (const Cell* cell = CellAt(pos))
        mPlayerCharacter->SetCurPos(*cell, true);
}

// It sets off no rule, so each slide and throw is one more move of the run.
void HintButtonBehavior::MoveGhost(const HintObjMeta& step) {
    // Starting from the recorded cell keeps a difference in one move from adding up over the run.
    // The frozen state and the direction have to be set before MoveOnGrid uses them.
    PlaceGhost(step.mStartPos);
    mPlayerCharacter->mFrozen = Has(step.mStartPos, Ice);
    mMovementManager->SetNextDirection(step.mMove.mD, step.mMove.mI, true);
    mMovementManager->MoveOnGrid();
}

// Hides the ghost but does not destroy it; the next SpawnGhostPlayer or RemovePathObjects does
// that. Replay calls this last, because it stops the routine.
void HintButtonBehavior::EndReplay() {
    mReplay.Stop();
    if (mFillImageDuration)
        mFillImageDuration->SetFill(0);
    SetShown(mPlayerReplayModel, false);
}

// Replaces an earlier ghost, so there is one at a time. False means that a prefab, a skin or a
// component is missing, and Replay then ends before its clock starts.
bool HintButtonBehavior::SpawnGhostPlayer() {
    if (mPlayerCharacter)
        mPlayerCharacter->GetObject().Destroy();
    const auto skin = SelectedModel() ? SelectedModel() : mBaseModel;
    mPlayerCharacter =
        mPlayerReplayPrefab ? mPlayerReplayPrefab->Instantiate<Character>(mReplayMoveContainer) : nullptr;
    if (!mPlayerCharacter || !skin)
        return false;
    mMovementManager = mPlayerCharacter->GetComponent<GridMovementManager>();
    mPlayerReplayModel = skin->Instantiate<PlayerModel>(&mPlayerCharacter->GetObject());
    if (!mMovementManager || !mPlayerReplayModel)
        return false;

    PlayerModel& model = *mPlayerReplayModel;
    model.GetObject().SetName("MainCharacterModel_Replay");
    model.SetEnabled(false);
    DressAsGhost(model);
    // The model is chosen at run time, so the character gets its animators here, before Replay
    // triggers the first animation.
    mPlayerCharacter->mAnimator = model.mBaseAnimator;
    mPlayerCharacter->mFaceAnimator = model.mFaceAnimator;
    SetShown(&model, false);
    return true;
}

// Both materials are needed; with one missing, the model keeps the look of its skin instead of
// being half changed.
void HintButtonBehavior::DressAsGhost(const PlayerModel& model) const {
    if (!mGhostMaterial || !mGhostBubbleMaterial)
        return;
    if (auto* bubble = model.mBubbleMesh ? model.mBubbleMesh->GetComponent<Renderer>() : nullptr)
        bubble->SetMaterial(mGhostBubbleMaterial);
    for (Renderer* part : model.mCharacterSubParts)
        if (part)
            part->SetMaterial(mGhostMaterial);
}
