/*
 * Turns a two-finger pinch into a zoom of the main camera. Each call of isZooming first brings
 * mValidTouchList up to date from the frame's touches, then compares the fingers' distance before
 * and after their latest movement and hands the difference to Zoom. SetPortrait and SetLandscape
 * only swap the depth limits, which take effect at the next zoom.
 */
#include "level/input/ZoomTouchController.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/input/Pointers.h"
#include "level/camera/CameraAutoZoom.h"

void ZoomTouchController::Describe(Fields& fields) {
    FIELD(mZoomSpeed);
    FIELD(mMinZoom);
    FIELD(mMaxZoom);
    FIELD(mMinDistPortrait);
    FIELD(mMaxDistPortrait);
    FIELD(mMinDistLandscape);
    FIELD(mMaxDistLandscape);
}

void ZoomTouchController::SetPortrait() {
    mMinDist = mMinDistPortrait;
    mMaxDist = mMaxDistPortrait;
}

void ZoomTouchController::SetLandscape() {
    mMinDist = mMinDistLandscape;
    mMaxDist = mMaxDistLandscape;
}

void ZoomTouchController::AddTouch(const Touch& touch) {
    // A touch that begins over the interface is left out for its whole life, because UpdateTouch
    // only replaces fingers already listed.
    if (!Pointers::IsOverUi(touch.finger) && !std::ranges::count(mValidTouchList, touch.finger, &Touch::finger))
        mValidTouchList.push_back(touch);
}

void ZoomTouchController::UpdateTouch(const Touch& touch) {
    std::ranges::replace(mValidTouchList, touch.finger, touch, &Touch::finger);
}

void ZoomTouchController::RemoveTouch(int fingerId) {
    std::erase_if(mValidTouchList, [fingerId](const Touch& touch) { return touch.finger == fingerId; });
}

bool ZoomTouchController::isZooming() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsOver())
            RemoveTouch(touch.finger);
        else if (touch.phase == TouchPhase::Began)
            AddTouch(touch);
        else
            UpdateTouch(touch);
    }
    // A third accepted finger stops the zoom too, until one of them lifts.
    if (mValidTouchList.size() != 2)
        return false;
    const Touch &a = mValidTouchList[0], &b = mValidTouchList[1];
    // Positive when the fingers close in: 200 pixels before and 180 now give 20, which at a speed
    // of 0.5 is a change of 10.
    Zoom(glm::distance(a.position - a.delta, b.position - b.delta) - glm::distance(a.position, b.position));
    return true;
}

void ZoomTouchController::Zoom(float shrink) const {
    Camera* camera = Camera::Main();
    if (!camera)
        return;
    const float change = shrink * mZoomSpeed;
    camera->mOrthographicSize = glm::clamp(camera->mOrthographicSize + change, mMinZoom, mMaxZoom);
    // Depths are negative, so the farthest one is the lower bound. Pinching in lowers the depth
    // while it raises the orthographic size, and both zoom out.
    const float depth = glm::clamp(camera->GetTransform().LocalPosition().z - change, mMaxDist, mMinDist);
    camera->GetTransform().SetLocalPosition({0, 0, depth});
    CameraAutoZoom::CancelZoom();
}
