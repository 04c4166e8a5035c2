/*
 * Sends finger, mouse and key events to a running level and checks the moves, the preview and the
 * camera that come out of them. Most touch tests press at a point, drag by a screen vector, wait
 * for the player to rest and compare the cell reached with the starting one. The camera tests
 * cover the yaw read from a scene, the fit of a level on several screens, and the framing after a
 * resize or a turn. TouchController, CameraRotate and GameManager are reached through static
 * members, so the order of steps within a test matters.
 */
#include "core/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "level/camera/CameraAutoZoom.h"
#include "level/camera/CameraRotate.h"
#include "level/input/JumpLineDisplay.h"
#include "level/input/TouchController.h"
#include "presentation/curves/BezierLineRenderer.h"
#include "support/BareEngine.h"
#include "support/LevelPlay.h"

namespace {

// The middle of a 540 by 960 window.
constexpr Vec2 MIDDLE{270, 480};
// With that yaw, x grows towards the upper right of the screen and z towards the upper left. The
// lengths are about 57 and 170 pixels, one on either side of the border between a hop and a jump.
constexpr Vec2 STEP_RIGHT{40, 40}, JUMP_RIGHT{120, 120};  // The camera is turned by 45 degrees.
constexpr Int3 START{2, 0, 2};

class TouchControls : public LevelPlay {
protected:
    // Two cells lie on every side of the start, so a jump in any of the four directions finds
    // ground.
    TouchControls() { Play({"0 0 0 0 0", "0 0 0 0 0", "0 0 S 0 0", "0 0 0 0 0", "0 0 0 0 0"}); }

    void Finger(int finger, TouchPhase phase, Vec2 position) { mGame.Send(FingerEvent{finger, phase, position}); }

    /// The way that the player goes for a whole drag.
    Int3 Dragged(bool byFinger, Vec2 from, Vec2 by) {
        // The player is put back first, so one level serves a whole table of drags and the answer
        // is relative to START.
        ThePlayer().SetCurPos(*TheLevel().GetCell(START), true);
        if (byFinger) {
            Finger(0, TouchPhase::Began, from);
            Finger(0, TouchPhase::Moved, from + by);
            Finger(0, TouchPhase::Ended, from + by);
        } else {
            mGame.Drag(from, from + by);
        }
        WaitForRest();
        return Where() - START;
    }

    static TouchController& Touch() { return *TouchController::sInstance; }
    Vec3 PlaceOf(std::string_view name) { return mGame.Find(name).GetTransform().Position(); }
};

TEST_F(TouchControls, ADragsAngleAndLengthChooseTheMove) {
    // The angle picks the nearest grid direction and the length picks one or two cells: (170, -5)
    // points right on the screen, which is a jump towards smaller z. The drag (0, 60) lies midway
    // between two directions and goes to z. At about 11 pixels, (8, 8) is too short to count.
    const struct {
        Vec2 drag;
        Int3 move;
    } cases[] = {
        {STEP_RIGHT, {1, 0, 0}}, {JUMP_RIGHT, {2, 0, 0}}, {{-60, 10}, {0, 0, 1}}, {{-10, -60}, {-1, 0, 0}},
        {{170, -5}, {0, 0, -2}}, {{0, 60}, {0, 0, 1}},    {{8, 8}, {0, 0, 0}},
    };
    for (const bool byFinger : {false, true})
        for (const auto& [drag, move] : cases)
            EXPECT_EQ(Dragged(byFinger, MIDDLE, drag), move) << drag.x << ", " << drag.y << " by finger: " << byFinger;
}

TEST_F(TouchControls, KeysFollowTheGridAndDragsTheView) {
    const Vec2 handle = mGame.PointOf("RotatePortrait");
    EXPECT_EQ(Dragged(false, handle, {-200, 0}), Int3(0)) << "a drag on a widget is no move";
    // The drag turned the view instead of moving the player.
    EXPECT_GT(CameraRotate::mTargetY, 320);
    // Rotate takes a difference, so this turns by whatever is left to a yaw of 90, where the
    // camera looks along x. The same upward drag that gave z before now gives x.
    CameraRotate::sInstance->Rotate(DeltaAngle(CameraRotate::mTargetY, 90));
    mGame.Wait(1);
    EXPECT_TRUE(IsNear(mGame.Find("CameraRig").GetTransform().LocalEulerAngles(), {40, 90, 0}));
    EXPECT_EQ(Dragged(true, MIDDLE, {0, 60}), Int3(1, 0, 0));

    mUsesKeys = true;
    // Keys ignore the yaw. From START + (1, 0, 0), where the last drag ended, u adds 1 to z and L
    // takes 2 from x, which leaves (-1, 0, 1).
    Moves("uL");
    EXPECT_EQ(Where() - START, Int3(-1, 0, 1));
}

TEST_F(TouchControls, OnlyFingersHaveADeadZone) {
    // The press is 10 pixels from the left edge, where a finger is ignored and the mouse is not.
    EXPECT_EQ(Dragged(true, {10, 480}, STEP_RIGHT), Int3(0));
    EXPECT_EQ(Dragged(false, {10, 480}, STEP_RIGHT), Int3(1, 0, 0));
}

TEST_F(TouchControls, ADragThatIsCancelledOrLockedOutAsksForNothing) {
    Finger(0, TouchPhase::Began, MIDDLE);
    Finger(0, TouchPhase::Moved, MIDDLE + STEP_RIGHT);
    // The second finger's opposite, longer drag would turn the direction to the left if it were
    // followed.
    Finger(1, TouchPhase::Began, MIDDLE);
    Finger(1, TouchPhase::Ended, MIDDLE - JUMP_RIGHT);
    EXPECT_EQ(Touch().direction(), GridDirection::right) << "a second finger is ignored";
    Finger(0, TouchPhase::Canceled, MIDDLE + STEP_RIGHT);
    EXPECT_FALSE(Touch().TouchHasStarted());

    mGame.MouseDown(MIDDLE);
    // The lock is lifted again before the button goes up, so the release finds the controls
    // enabled and still must not complete the old drag.
    Manager().DisableControls(LevelManager::eDisabledControlPriority::cellEffect, false);
    Manager().EnableControls(LevelManager::eDisabledControlPriority::cellEffect, 0);
    mGame.MouseUp(MIDDLE + STEP_RIGHT);
    WaitForRest();
    EXPECT_EQ(Where(), START);
    // Nothing of the dropped drag may linger and swallow the next one.
    EXPECT_EQ(Dragged(true, MIDDLE, STEP_RIGHT), Int3(1, 0, 0));
}

TEST_F(TouchControls, ALockDropsTheDragAndItsPreviewButLeavesTheFrameRate) {
    // Set so that the 60 expected below speaks for the drag and not for the ordinary rate.
    GameManager::sInstance->m30fps = true;
    mGame.Wait(3);  // For the first level's measure of the frame rate.
    mGame.MouseDown(MIDDLE);
    mGame.Send(MouseMoveEvent{MIDDLE + JUMP_RIGHT});
    // The preview needs frames to come up before the lock can be seen to take it away.
    mGame.Frames(2);
    ASSERT_TRUE(Touch().mLinePreview->GetObject().IsActive());
    Manager().DisableControls(LevelManager::eDisabledControlPriority::cellEffect, false);
    EXPECT_FALSE(Touch().TouchHasStarted());
    EXPECT_EQ(Touch().direction(), GridDirection::none);
    EXPECT_FALSE(Touch().mLinePreview->GetObject().IsActive());
    EXPECT_FALSE(mGame.Find("Preview/Ghost").GetComponentInChildren<MeshRenderer>()->IsEnabled());
    mGame.Wait(1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60) << "the drag's window stays open";

    // The old press has to end before a new one can begin.
    mGame.MouseUp(MIDDLE + JUMP_RIGHT);
    Manager().EnableControls(LevelManager::eDisabledControlPriority::cellEffect, 0);
    mGame.Frames(2);
    mGame.MouseDown(MIDDLE);
    mGame.Send(MouseMoveEvent{MIDDLE + JUMP_RIGHT});
    mGame.Frames(2);
    EXPECT_TRUE(Touch().mLinePreview->GetObject().IsActive()) << "the next drag shows its line again";
}

TEST_F(TouchControls, AnImposedLongPressRefusesAFlickButCountsIt) {
    Touch().mForceLongPress = true;
    // The finger goes down, moves and lifts without any time passing, so this is no long press.
    EXPECT_EQ(Dragged(true, MIDDLE, STEP_RIGHT), Int3(0));
    EXPECT_EQ(TouchController::sTotalJumpForAnalytics, 1);
    // Held for 0.6 seconds, the same drag is accepted. The refused one left the player on START,
    // so the difference can still be taken from there.
    mGame.Drag(MIDDLE, MIDDLE + STEP_RIGHT, 0.6);
    WaitForRest();
    EXPECT_EQ(Where() - START, Int3(1, 0, 0));
}

TEST_F(TouchControls, SizingAgainChangesNothing) {
    const Vec2 drag = Touch().DragFor(GridDirection::left, true);
    const Vec3 scale = mGame.Find("Touch/Cross").GetTransform().WorldScale();
    // The last size is the one that MIDDLE is the middle of, so the values measured at the start
    // have to come back. A scale that builds on its own last result could drift with these
    // repeated calls.
    for (const Int2 size : {Int2(1080, 1920), Int2(540, 960)}) {
        mGame.Resize(size);
        Touch().AdaptControllerSize();
        mGame.Frames();
    }
    EXPECT_EQ(Touch().DragFor(GridDirection::left, true), drag);
    EXPECT_TRUE(IsNear(mGame.Find("Touch/Cross").GetTransform().WorldScale(), scale));
}

TEST_F(TouchControls, AWiderWindowNeedsNoLongerDrag) {
    // The window is 1400 pixels wide, yet the pixel lengths that chose a hop and a jump in the
    // upright window still do so.
    mGame.Resize({1400, 540});
    mGame.Frames();
    EXPECT_EQ(Dragged(false, {700, 270}, STEP_RIGHT), Int3(1, 0, 0));
    EXPECT_EQ(Dragged(false, {700, 270}, JUMP_RIGHT), Int3(2, 0, 0));
}

TEST_F(TouchControls, ThePreviewShowsWhereTheMoveWillEnd) {
    Play({"S . 0 1"});
    mGame.MouseDown(MIDDLE);
    mGame.Send(MouseMoveEvent{MIDDLE + STEP_RIGHT});
    // The player stands on the origin, so the move's delta is also the place where it ends. The
    // marker lies half a unit below that, at the foot of the cell.
    EXPECT_TRUE(IsNear(PlaceOf("Preview/Marker"),
                       Vec3(TheLevel().GetReachableCell({}, {1, 0, 0}, true, false).mDelta) - WORLD_UP / 2.0f));

    // One and a half times the jump's drag still reaches just two cells.
    mGame.Send(MouseMoveEvent{MIDDLE + JUMP_RIGHT * 1.5f});
    mGame.Wait(0.6);
    EXPECT_TRUE(IsNear(PlaceOf("Preview/Ghost"), {2, 0, 0}));
    EXPECT_TRUE(IsNear(PlaceOf("Preview/Marker"), {2, -0.5f, 0}));
    const std::vector<Vec3>& line = mGame.Find<LineRenderer>("Preview/Line").mPoints;
    ASSERT_FALSE(line.empty());
    EXPECT_TRUE(IsNear(line.back(), {2, 0, 0}));
    // The line rises in the middle, so it is drawn as an arc and not along the ground.
    EXPECT_GT(line[line.size() / 2].y, 0.5f);
    EXPECT_EQ(Touch().mLinePreview->Alpha(), 1);

    // Letting go where the press began takes the preview away.
    mGame.MouseUp(MIDDLE);
    EXPECT_FALSE(Touch().mLinePreview->GetObject().IsActive());
}

TEST_F(TouchControls, TheJumpLineFadesAsFarAsItIsTold) {
    JumpLineDisplay& line = *Touch().mLinePreview;
    line.Appear(true);
    line.Dissapear(false, 0.3f);
    mGame.Wait(1);
    // Faded to 0.3 the line stays visible; fading it to 0 also switches its object off.
    EXPECT_EQ(line.Alpha(), 0.3f);
    line.Dissapear(false, 0);
    mGame.Wait(0.4);
    EXPECT_FALSE(line.GetObject().IsActive());

    BezierLineRenderer& curve = *line.mBezierLineRenderer;
    // A curve without length and with a negative segment count has to give an empty line.
    curve.mStartPoint = curve.mEndPoint;
    curve.mSegmentCount = -5;
    curve.UpdatePoints();
    EXPECT_TRUE(curve.mLineRenderer->mPoints.empty());
}

using CameraRig = BareEngine;

TEST_F(CameraRig, ReadsTheYawThatTheSceneGivesItAsAPositiveAngle) {
    // The target yaw is static and outlives the rigs made here, so it is put back at the end.
    const float before = CameraRotate::mTargetY;
    // Angles are brought into one positive turn: -45 + 360 = 315 and 400 - 360 = 40.
    const struct { float yaw, target; } cases[] = {{-45, 315}, {45, 45}, {400, 40}};
    for (const auto& [yaw, target] : cases) {
        Make(fmt::format(R"({{"rotation": [30, {}, 0], "components": {{"CameraRotate": {{}}}}}})", yaw));
        EXPECT_NEAR(CameraRotate::mTargetY, target, 1e-3f) << yaw;
    }
    CameraRotate::mTargetY = before;
}

using LevelCamera = LevelPlay;

TEST_F(LevelCamera, FitsTheLevelOnEveryScreenAndClosesInOnAWin) {
    for (const Int2 size : {Int2(540, 960), Int2(450, 1050), Int2(960, 540)}) {
        mGame.Resize(size);
        PlayInWorld({{"0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "S E 0 0 0"}});
        mGame.Wait(3);
        const Rect level = CameraAutoZoom::sInstance->GetPixelSpaceMax();
        // Both limits matter: 20 free pixels on every side keep the level in view, and a width of
        // at least 0.4 of the shorter side, 216 pixels at 960 by 540, keeps the camera from
        // standing too far off.
        EXPECT_TRUE(level.min.x > 20 && level.min.y > 20 && level.max.x < size.x - 20 && level.max.y < size.y - 20)
            << size.x;
        EXPECT_GT(level.Size().x, 0.4f * std::min(size.x, size.y)) << size.x;
    }

    mGame.Resize({540, 960});
    // One hop to the right reaches the exit next to the start, and the camera then moves in on the
    // player.
    Ask('r');
    mGame.Wait(1);
    const Vec3 player = Camera::Main()->WorldToViewport(ThePlayer().GetTransform().Position());
    EXPECT_NEAR(player.x, 0.5f, 0.05f);
    EXPECT_LT(player.z, 13);
}

TEST_F(LevelCamera, FramesTheLevelAgainWhenTheWindowChangesOrTheViewIsTurned) {
    const auto fits = [&](const char* after) {
        // The camera takes time to settle, so the frame is measured after 3 seconds. The margin
        // follows the shorter side, and at 540 by 960 it is 43.2 pixels.
        mGame.Wait(3);
        const Rect level = CameraAutoZoom::sInstance->GetPixelSpaceMax();
        const Vec2 screen = Screen::Size();
        const float margin = 0.08f * std::min(screen.x, screen.y);
        EXPECT_TRUE(level.min.x > margin && level.min.y > margin && level.max.x < screen.x - margin &&
                    level.max.y < screen.y - margin)
            << after << ": " << level.min.x << ", " << level.min.y << " to " << level.max.x << ", " << level.max.y;
    };
    // Built for a wide window, it is played in an upright one.
    mGame.Resize({900, 600});
    PlayInWorld({{"0 0 0 0 0 0 E", "0 . . . . . 0", "S 0 0 0 0 0 0"}});
    for (const Int2 size : {Int2(600, 400), Int2(540, 960)}) {
        mGame.Resize(size);
        fits("a resize");
    }
    // Along the line of sight at first, then across it.
    PlayInWorld({{". . . . . E", ". . . . 0 .", ". . . 0 . .", ". . 0 . . .", ". 0 . . . .", "S . . . . ."}});
    // Four eighths make half a turn, so the diagonal row lies across the view after the second and
    // along it again after the fourth.
    for (int eighth = 1; eighth <= 4; ++eighth) {
        CameraRotate::sInstance->Rotate(45);
        fits("a turn");
    }
}

}  // namespace
