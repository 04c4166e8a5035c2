/*
 * Runs a region's lock on the map: a sign with the medal price, and a door that goes from closed
 * through opening to open. An unlock sets the flags, poses the animator and pays the linked
 * region's rewards once per save. The animation's events then come back to play the particles,
 * fade the lock and announce the rewards. That announcement ends the unlocking state and runs the
 * callback, so a door that can't animate makes it directly. Shakes for missing medals run as a
 * routine, which a new pose stops.
 */
#include "screens/map/MapDoor.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/items/RewardList.h"
#include "core/userdata/UserData_Global.h"
#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/text/WorldText.h"
#include "level/flow/LevelManager.h"
#include "level/world/RegionDefData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/helpers/EasyFadeHierarchy.h"
#include "presentation/screen/BatterySaverManager.h"
#include "ui/SetShown.h"
#include "ui/counters/UIResourcesValueManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/tutorials/MenuTutorials.h"
#include "ui/widgets/InterractionBlocker.h"

REGISTER_COMPONENT(RegionSelect3D);
REGISTER_COMPONENT(MapDoor);

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr std::string_view SHAKE = "Anim_locked_need_medal";

}  // namespace

void RegionSelect3D::Describe(Fields& fields) {
    FIELD(mMedalsToUnlock);
    FIELD(mMedalSprt);
    FIELD(mBoard);
    FIELD(mUnlockParticles);
}

// With 3 medals held and 5 needed the text is "3<b>/</b>5"; without a held count it is just "5". A
// price of zero hides all three parts, though the text and sprite are still filled in.
void RegionSelect3D::ShowPrice(const RegionDefData& region, std::optional<int> medalsHeld) {
    const int needed = region.mUnlockMedalsCount;
    SetShown(mMedalsToUnlock, needed > 0);
    SetShown(mMedalSprt, needed > 0);
    SetShown(mBoard, needed > 0);
    if (mMedalsToUnlock)
        mMedalsToUnlock->SetText(medalsHeld ? fmt::format("{}<b>/</b>{}", *medalsHeld, needed)
                                            : std::to_string(needed));
    if (mMedalSprt)
        mMedalSprt->mSprite = GameManager::GetMedalSprite(region.mUnlockMedalsType, true);
}

void RegionSelect3D::Unlock() {
    if (mUnlockParticles)
        mUnlockParticles->Play();
    // The particles play in either case; only the sound is held back when the demo has ended.
    if (!MapDoor::IsDemoOver())
        AudioManager::PlaySound("UI_lock_open");
}

void MapDoor::Describe(Fields& fields) {
    FIELD(mAnimatorLock);
    FIELD(mFader);
    OPERATION(StartFader);
    OPERATION(StartReward);
    OPERATION(StartParticles);
}

bool MapDoor::IsDemoOver() {
    return GameManager::IsDemoMode() && LevelManager::mReturnToMapReason == EReturnToMapReason::eDemoLimited;
}

bool MapDoor::MarkShown(const RegionDefData& region) {
    UserData_Global* save = GameManager::GetUserdata();
    // The exchange sets the flag and reads its old value in one step, so a second call for the
    // same region answers false and saves nothing. Without user data the answer is false too, and
    // so nothing is paid.
    if (!save || std::exchange(save->GetUserRegiondata(region, true)->mWasUnlockedOnMap, true))
        return false;
    GameManager::SaveUserData(false, true);
    return true;
}

void MapDoor::OnEnable() {
    // Taking the count resets it, so the next enable doesn't repeat the shakes. An open door is
    // posed again here because Pose leaves the animator alone while the object is inactive.
    if (const int shakes = std::exchange(mNeedMoreMedalsDelayedCount, 0))
        PlayNeedMoreMedals(shakes);
    else if (mIsOpen)
        Pose(true, "UnlockedState");
}

void MapDoor::OnDisable() {
    // If the door is switched off during an unlock, a rewards dialog that closes later finds this
    // flag down and runs no callback.
    mIsUnlocking = false;
    mOnRewardGrantedCallback = {};
}

void MapDoor::Pose(bool open, std::string_view state) {
    // Stopped before the checks, so that a shake still waiting its turn can't play over the new
    // state.
    mShaking.Stop();
    if (!mAnimatorLock || !GetObject().IsActiveInScene())
        return;
    mAnimatorLock->SetBool("open", open);
    mAnimatorLock->Play(state);
}

void MapDoor::SetIsOpen() {
    mIsOpen = true;
    Pose(true, "UnlockedState");
}

void MapDoor::SetIsClosed() {
    if (!std::exchange(mIsOpen, false))
        return;
    Pose(false, "Locked");
    if (!mFader)
        return;
    // StartFader may have faded the lock out, so the fader is shown again and the renderers below
    // it, switched-off ones included, get their full alpha back.
    SetShown(mFader, true);
    for (Renderer* part : mFader->GetObject().GetComponentsInChildren<Renderer>(SceneObject::Search::All))
        part->mColor.a = 1;
}

void MapDoor::Unlock(float delay) {
    // Both flags go up before any delay, so IsOpen is already true during the wait and Click
    // ignores the door. A delayed unlock passes through here twice, and pays only on the second
    // pass, when the delay is 0.
    mIsOpen = mIsUnlocking = true;
    if (mUnlockReward)
        InterractionBlocker::SetBlocking(true);
    if (delay > 0) {
        if (mAnimatorLock)
            mAnimatorLock->SetBool("open", true);
        StartRoutine(UnlockLater(delay));
        return;
    }
    Pose(true, "Unlock");
    // A door whose region was already shown still animates, but grants nothing. The granting
    // happens here, while StartReward only announces mUnlockReward.
    if (mLinkedRegionDefData && MarkShown(*mLinkedRegionDefData)) {
        GameItemManager::GrantReward(RewardList::Named(mLinkedRegionDefData->mUnlockReward).get());
        GameItemManager::GrantReward(RewardList::Named(mLinkedRegionDefData->mUnlockReward2).get());
    }
    if (!mAnimatorLock || !GetObject().IsActiveInScene())  // No animation will send the event.
        StartReward();
}

Routine MapDoor::UnlockLater(float delay) {
    co_await Seconds(delay);
    Unlock(0);
}

void MapDoor::PlayNeedMoreMedals(int count) {
    mPlayingCount = std::max(count, 1);
    if (!GetObject().IsActiveInScene()) {
        // OnEnable plays these later. A newer request replaces the stored count and doesn't add to
        // it.
        mNeedMoreMedalsDelayedCount = mPlayingCount;
        return;
    }
    mShaking.Stop();
    mShaking = StartRoutine(Shake());
}

// A count of 2 plays the shake, waits one clip length, plays it again and ends without a wait
// after the last. The count drops before the wait, so it holds the shakes still to come.
Routine MapDoor::Shake() {
    while (mPlayingCount > 0 && mAnimatorLock) {
        mAnimatorLock->Play(SHAKE);
        --mPlayingCount;
        const float length = mAnimatorLock->Length(SHAKE);
        if (length <= 0) {  // A door without the shake has nothing to time the next one by.
            mPlayingCount = 0;
            co_return;
        }
        if (mPlayingCount > 0)
            co_await Seconds(length);
    }
}

void MapDoor::Click() {
    if (mIsOpen || !mAnimatorLock)
        return;
    BatterySaverManager::SetHighFps(1);
    AudioManager::PlaySound("UI_level_lock_failed");
    // Played directly and not through the routine, so a tap leaves mPlayingCount as it is.
    mAnimatorLock->Play(SHAKE);
}

void MapDoor::StartFader() {
    if (!mFader) {
        GetObject().SetActive(false);
        return;
    }
    mFader->Init();
    mFader->StartFadeOut(FADE_SECONDS, 0);
}

void MapDoor::StartReward() {
    if (!mOnRewardGrantedCallback)  // The player stays on the map.
        mOnRewardGrantedCallback = MenuTutorials::GetTutoForRewardList(mUnlockReward.get());
    // The callback is moved out of the door, and mIsUnlocking is cleared on first use, so a second
    // call of finish does nothing. The door is tested first, as it may be gone by the time the
    // dialog closes.
    const auto finish = [door = Ref(this), then = std::exchange(mOnRewardGrantedCallback, {})] {
        if (door && std::exchange(door->mIsUnlocking, false) && then)
            then();
    };
    if (Dialogs::sInstance && !IsDemoOver()) {
        Dialogs::sInstance->ShowRewardsObtainedDialog(mUnlockReward.get(), finish);
        return;
    }
    // With no dialog to wait for, the block that Unlock set is lifted here and finish runs at
    // once.
    InterractionBlocker::SetBlocking(false);
    UIResourcesValueManager::AskForValuesUpdate(false);
    finish();
}

void MapDoor::StartParticles() {
    if (auto* sign = GetComponent<RegionSelect3D>())
        sign->Unlock();
}
