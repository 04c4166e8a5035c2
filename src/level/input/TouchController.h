#pragma once

#include "level/input/MouseController.h"
#include "level/input/ZoomTouchController.h"

class BezierLineRenderer;
class JumpLineDisplay;
class Level;
class MeshRenderer;

/// The game's controls: drags by finger or by mouse, with a preview of where the move would end.
class TouchController : public MouseController {
public:
    static inline Ref<TouchController> sInstance;

    // Drags that gave a direction, and those of them that began on the player.
    static inline int sTotalJumpForAnalytics = 0;
    static inline int sJumpFromPlayerForAnalytics = 0;

    void Disable(bool disableUI) override;

    Direction direction() const { return mCurrentDirection; }  ///< Of the drag being held.
    bool TouchHasStarted() const { return mInputStarted; }
    Vec2 TouchStart() const { return mStartPosition; }
    bool isRotating() const { return false; }
    bool UiIsClicked() const;
    void ShowHint(bool /*show*/) {}

    void SetPortrait() { mZoomController.SetPortrait(); }
    void SetLandscape() { mZoomController.SetLandscape(); }

    /// Shows where a move would end, or hides that. `moveDist` is the drag's squared length.
    void UpdatePlayerGhost(Direction direction, float moveDist);

    // They fade the picture that shows where a thumb is best put.
    Routine CRHintAppear();
    Routine CRHintDissapear();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    Ref<JumpLineDisplay> mLinePreview;
    bool mAssisted = true;         ///< The preview shows the assisted jump.
    bool mForceLongPress = false;  ///< A drag counts only once it has been held for a moment.

private:
    void Init() override;
    void GetInput() override;

    bool CanStartDrag(const Touch& touch) const;
    void StartDrag(const Touch& touch);
    void HoldMouse(Vec2 position);
    void HoldFinger(Vec2 position);
    void Release(Vec2 position);
    void EndDrag();

    bool IsInDeadZone(Vec2 position) const;
    bool IsPressTooShort() const { return mForceLongPress && mCurrentLongPressDelay < mLongPressDelay; }
    bool WaitsForLongPress();
    void ManageHintTuto();
    void ManageJumpAnalytics() const;

    void DescribePreview(Fields& fields);
    void SetGhostVisible(bool visible);
    void ShowGhostRenderers(bool shown);
    void AimPreview(const Level& level, Int3 step, float moveDist);
    void BendLinePreview();
    void UpdateSecondaryLine(Vec2 currentPosition, float posMagnitude);
    float SquaredPreviewRange() const;

    float mDeadZonePercentage = 0.1f;  // Of the screen's width, along every edge.
    float mLongPressDelay = 0.5f;      // Seconds.
    ZoomTouchController mZoomController;

    int mDragFinger = Touch::MOUSE;
    Direction mCurrentDirection = Direction::none;
    float mCurrentLongPressDelay = 0;

    Ref<Image> mPosHintImg;
    float mHintAppearSpeed = 1;
    float mHintDissappearSpeed = 5;
    float mHintMaxAlpha = 0.8f;
    float mHintDelayAppear = 1.5f;
    int mTouchInBottomScreen = 0;
    int mTouchNeededToDisableHint = 3;
    bool mHintDisplayed = false;

    // The landing preview.
    Ref<Animator> mGhostAnimator;
    Ref<Transform> mPlayerGhost;
    Ref<Transform> mPlayerGhostTruePos;  // Where the secondary line ends.
    Ref<Transform> mCellGhost;           // Marks the cell that the move ends on.
    Ref<Transform> mCameraTarget;
    Ref<MeshRenderer> mPlayerGhostRenderer;
    Ref<MeshRenderer> mCellGhostRenderer;
    Ref<BezierLineRenderer> mSecondaryLinePreview;  // Runs straight along a mouse drag.
    bool mUseLinePreview = false;
    bool mUseSecondaryLinePreview = false;
    float mLinePreviewControlHeight = 2;
    bool mGhostVisible = false;
    Vec3 mPreviewPosition{};
    Vec3 mPreviewTargetPosition{};
};
