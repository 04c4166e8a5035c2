#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

class Animator;
class EasyFadeHierarchy;
class ParticleEmitter;
class RewardList;
class SpriteRenderer;
class WorldText;
struct RegionDefData;

/// The sign on a region's lock, which says what it takes to open it.
class RegionSelect3D : public Component {
public:
    /// With `medalsHeld`, it also says how far the player is.
    void ShowPrice(const RegionDefData& region, std::optional<int> medalsHeld);
    void Unlock();

    void Describe(Fields& fields) override;

private:
    Ref<WorldText> mMedalsToUnlock;
    Ref<SpriteRenderer> mMedalSprt;
    Ref<SceneObject> mBoard;  // behind those two
    Ref<ParticleEmitter> mUnlockParticles;
};

/// The door of a region's lock: closed, then opening, then open.
class MapDoor : public Component {
public:
    /// The demo came back to the map at its limit, and wants no ceremony.
    static bool IsDemoOver();
    /// Marks the region as shown opened. False if it was already, and its rewards are therefore paid.
    static bool MarkShown(const RegionDefData& region);

    /// Opens it, and pays the linked region's rewards if they are still owed.
    void Unlock(float delay);
    void SetIsOpen();
    void SetIsClosed();  ///< For a save that has been replaced.
    void PlayNeedMoreMedals(int count);
    void Click();

    bool IsOpen() const { return mIsOpen; }
    bool IsUnlocking() const { return mIsUnlocking; }  ///< From `Unlock` until its rewards have been announced.

    // Events of the opening animation.
    void StartFader();
    void StartReward();
    void StartParticles();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<RewardList> mUnlockReward;
    const RegionDefData* mLinkedRegionDefData = nullptr;
    std::function<void()> mOnRewardGrantedCallback;  ///< Runs once, when the rewards dialog has closed.

private:
    Routine UnlockLater(float delay);
    Routine Shake();
    void Pose(bool open, std::string_view state);

    Ref<Animator> mAnimatorLock;
    Ref<EasyFadeHierarchy> mFader;

    bool mIsOpen = false;
    bool mIsUnlocking = false;
    int mPlayingCount = 0;
    int mNeedMoreMedalsDelayedCount = 0;  // shakes that were asked for while it was switched off
    RoutineHandle mShaking;
};
