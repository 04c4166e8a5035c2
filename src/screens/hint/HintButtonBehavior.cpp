/*
 * Carries a hint from the level's best run to its playback. A level load turns the run into a path
 * and leaves the button off if there is none. RestartAndPlayHint raises a request and respawns the
 * player; WasHintRequestedAndConsume answers it in the next try. Both lead to PlayHintForReal,
 * which clears the old hint, starts the path pointer and, in one area, the ghost's replay.
 */
#include "screens/hint/HintButtonBehavior.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Progress.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/widgets/graphics/Image.h"
#include "level/player/Player.h"
#include "level/world/WorldDataList.h"
#include "presentation/tweens/TransformEffects.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/tutorials/TutorialController.h"

REGISTER_COMPONENT(HintButtonBehavior);

namespace {

constexpr std::string_view TIMED_AREA = "Spikes";
constexpr float ATTENTION_DELAY = 0.1f;  // Seconds.

}  // namespace

void HintButtonBehavior::Describe(Fields& fields) {
    FIELD(mBaseModel);
    FIELD(mReplayMovePrefab);
    FIELD(mPlayerReplayPrefab);
    FIELD(mReplayMoveContainer);
    FIELD(mGhostMaterial);
    FIELD(mGhostBubbleMaterial);
    FIELD(mColorHintAquired);
    FIELD(mFillImage);
    FIELD(mFillImageDuration);
    FIELD(mActiveHint);
    OPERATION(PlayHint);
    OPERATION(TryPlayHintIncentiveEffect);
}

void HintButtonBehavior::OnStart() {
    mListHintObjSpawn.reserve(NB_INITIAL_ALLOC_HINTS);
    // In arcade OnLevelLoaded is not registered, so it does not turn the button back on after the
    // line below.
    if (!LevelManager::IsArcade())
        LevelManager::AddLevelLoadedListener(*this);
    GetObject().SetActive(false);  // Until a level says that it has a hint.
}

void HintButtonBehavior::OnLevelLoaded(Level& newLevel, bool) {
    // The old path goes before the run is looked up, so that a level without a run does not keep
    // the path of the level before.
    mLevelMovesHelper = {};
    RemovePathObjects();
    const auto& bestRun = MoveCollection::GetInstance().mLevelMovesLoaded;
    if (!bestRun) {
        GetObject().SetActive(false);
        return;
    }
    EnableLevelHintButton();
    mLevelMovesHelper = PathOf(bestRun->mMoves, newLevel);
    BuildPathObjects(bestRun->mMoves, newLevel);
}

void HintButtonBehavior::AllowLevelHint(bool allow) {
    if (!sInstance)
        return;
    // Stored as well as applied, because EnableLevelHintButton sets the button's state from it
    // again at each level load and each hint.
    sInstance->mAllowLevelHintDisplay = allow;
    sInstance->GetObject().SetActive(allow);
}

void HintButtonBehavior::EnableLevelHintButton() {
    GetObject().SetActive(mAllowLevelHintDisplay);
    if (mAllowLevelHintDisplay && mActiveHint) {
        mActiveHint->SetEnabled(IsHintAquired());
        mActiveHint->SetColor(WHITE);
    }
}

bool HintButtonBehavior::IsLevelHintAvailable() {
    return sInstance && sInstance->mLevelMovesHelper.HasData();
}

bool HintButtonBehavior::IsHintAquired() {
    const UserData_Level* record = GameManager::GetUserDataCurrentLevel();
    return record && (record->mHintAcquired || record->mIsSkipped);
}

Color HintButtonBehavior::GetAcquiredColor() {
    return sInstance ? sInstance->mColorHintAquired : Color{0, 1, 0, 1};
}

void HintButtonBehavior::PlayHintIncentiveEffect() {
    if (!sInstance)
        return;
    // A second call within the delay replaces the first, so the two start one pulse and not two.
    sInstance->mAttention.Stop();
    sInstance->mAttention = sInstance->StartRoutine(sInstance->DrawAttention());
}

Routine HintButtonBehavior::DrawAttention() {
    co_await Seconds(ATTENTION_DELAY);
    if (auto* pulse = GetComponent<Morvane::EasyEffectScale>())
        pulse->StartEffect(true);
}

void HintButtonBehavior::PlayHint() {
    const LevelDefData* definition = LevelManager::currentLevelDefData();
    if (!definition || !LevelManager::ReadyLevel())
        return;
    // Read once, so that the analytics event and the branch below agree.
    const bool owned = IsHintAquired();
    AnalyticsHelper::HintBtnPressed(definition, owned);
    if (owned)
        LevelManager::instance()->PlayHintLevel(false, true);
    else if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowHintLevelDialog();
    TutorialController::EndSkipperTutorial();
}

void HintButtonBehavior::RestartAndPlayHint() {
    if (!sInstance)
        return;
    sInstance->mAnHintIsRequested = true;  // Before the death, which then does not count towards an ad.
    // After a respawn the request waits for WasHintRequestedAndConsume. With no player, or when
    // the respawn returns false, the hint starts right here instead.
    if (!Player::sInstance || !Player::sInstance->OnRespawnButtonPressed(true))
        sInstance->PlayHintForReal();
}

bool HintButtonBehavior::WasHintRequested() {
    return sInstance && sInstance->mAnHintIsRequested;
}

bool HintButtonBehavior::WasHintRequestedAndConsume() {
    if (!WasHintRequested())
        return false;
    // This clears the request by way of ResetHint, so one request plays one hint.
    sInstance->PlayHintForReal();
    return true;
}

void HintButtonBehavior::PlayHintForReal() {
    // Has to come first: it ends the previous replay and clears the path helper, and would undo
    // the starts below if it ran after them. It also drops the request when there is no level to
    // play.
    ResetHint();
    const LevelDefData* definition = LevelManager::currentLevelDefData();
    if (!definition || !definition->mParentRegion)
        return;
    EnableLevelHintButton();
    LevelHelperManager::StartLevelHelperAsHint(mLevelMovesHelper);
    if (const AreaDefData* area = definition->mParentRegion->GetArea(); area && area->mId == TIMED_AREA)
        mReplay = StartRoutine(Replay());
}

void HintButtonBehavior::SetHintPlayed(int index) {
    // IsLevelHintAvailable is false without an instance, so it also guards the access that follows
    // it.
    if (!IsLevelHintAvailable() || !sInstance->mFillImage)
        return;
    const auto cells = std::ssize(sInstance->mLevelMovesHelper.mCells);
    // On a path of 8 cells, index 2 fills a quarter of the image. An index of 8 or more is past
    // the end and empties it.
    sInstance->mFillImage->SetFill(index < cells ? static_cast<float>(index) / static_cast<float>(cells) : 0);
}

// Stops whatever is playing or waiting but keeps mLevelMovesHelper, so the same level's hint can
// be played again without a reload.
void HintButtonBehavior::ResetHint() {
    if (!sInstance)
        return;
    sInstance->mAttention.Stop();
    sInstance->mAnHintIsRequested = false;
    sInstance->EndReplay();
    sInstance->HideLines(true);
    SetHintPlayed(0);
    LevelHelperManager::ClearLevelHelperAsHint();
}
