#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "level/format/GridDirection.h"

class Animator;
class GridMovementManager;
class Image;
class TouchDisplay;

/// Turns a drag into a move: its angle, relative to the camera's turn, gives the direction, and its length tells a
/// step from a jump. A cross shows both at the place where the drag began. Positions and lengths are screen pixels.
class MouseController : public Component {
public:
    using Direction = GridDirection;

    virtual void Disable(bool disableUI);
    virtual void Enable(bool enableUI);

    /// None for a drag that is too short. Otherwise it also notes whether the drag is long enough to jump.
    Direction ComputeDirection(Vec2 releasePosition);
    void AdaptControllerSize();
    static Vec2 GetMainGameViewSize();  ///< The longer side, then the shorter.

    /// A drag that means exactly this move.
    Vec2 DragFor(Direction direction, bool jump) const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    virtual void Init() {}
    virtual void GetInput();
    virtual void DisableDisplay();

    void BeginDrag(Vec2 position);
    Direction ShowDrag(Vec2 position);
    void RequestMove(Direction direction);

    /// Fades an image to `alpha` at `speed` a second.
    static Routine FadeImage(Ref<Image> image, float alpha, float speed);

    Ref<GridMovementManager> mMovementManager;
    Vec2 mStartPosition{};
    bool mInputStarted = false;
    bool mWillJump = false;

    // The scene gives these in density-independent units; sizing turns them into pixels.
    float mMinMoveDist = 0;
    float mMinJumDist = 0;
    float mGhostLerpDistModifier = 50;  ///< How much further the preview needs to reach the jump's end.

private:
    void UpdateDisplay(Direction direction, float sqrDist);
    void AppearDissapearAnm(bool appear);
    void ShowIncentive(bool show);
    Routine FadeIncentiveIn();

    Ref<Transform> mTouchCanvas;
    Ref<Transform> mTouchDisplayTransform;
    std::vector<Ref<Image>> mTouchDisplayCross;
    Color mCrossColor;
    Ref<TouchDisplay> mInDisplay;   // A step.
    Ref<TouchDisplay> mOutDisplay;  // A jump.
    Ref<Animator> mScalerAnimator;
    bool mIsAnmShowing = false;

    Ref<Image> mCircleInsentive;  // Invites a drag while there is none.
    RoutineHandle mInsentiveCr;
    float mInsentiveAppearSpeed = 4;
    float mInsentiveDissappearSpeed = 8;
    float mInsentiveMaxAlpha = 0.66f;
    float mInsentiveDelayAppear = 0.2f;

    // As they were at creation, so that sizing again does not compound.
    float mStartMinMoveDist = 0;
    float mStartMinJumDist = 0;
    float mStartGhostLerpDistModifier = 0;
    Vec3 mTouchControllerStartScale{1};
    Vec3 mTouchCanvasStartScale{1};
    float mStartScreenSide = 1;
    Int2 mSizedForScreen{};
};
