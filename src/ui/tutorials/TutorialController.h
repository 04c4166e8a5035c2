#pragma once

#include "engine/math/Math.h"
#include "ui/tutorials/TutorialOverlay.h"

class PowerTutorialController;
class TouchController;
class UiRect;

/// Teaches the first level's player to press, slide and let go, and is the way to the hint button's tutorial.
/// The static operations do nothing in a scene without one.
class TutorialController final : public TutorialOverlay {
public:
    static inline Ref<TutorialController> sInstance;
    static inline bool mCompleted = false;  ///< Since it was last started.

    static bool TutorialIsActive() { return sInstance && sInstance->mIsActive; }
    static void SetTutorialComplete();  ///< At the first move.

    /// Locks the level's input until the hint button is pressed. Nothing while that button is hidden.
    static void StartSkipperTutorial();
    static void EndSkipperTutorial();

    static void SetObjectActive(bool active);  ///< The root of both overlays.

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    enum class State { Initial, Slide, Release };

    void ObjEndSkipperTutorial() { EndSkipperTutorial(); }
    void CheckTouch(const TouchController& touch);
    void SetInitialState();
    void SetSlideState(Vec2 touchStart);
    void SetReleaseState();
    void Enter(State state, std::string_view textKey);
    void EaseSpotlightHome();

    Ref<SceneObject> mMainParent;
    Ref<PowerTutorialController> mPowerTutorialController;
    Ref<UiRect> mTutoPanelRect;
    Ref<Image> mTouchSlideImage;
    Vec2 mSlideAnimOffset{};
    float mReturnSpeed = 5;  // shares of the way in a second

    State mState = State::Initial;
    Ref<UiRect> mHighlightRect;
    // Where the spotlight rests.
    Vec2 mStartPosition{};
    Vec2 mStartAnchorMin{};
    Vec2 mStartAnchorMax{};
};
