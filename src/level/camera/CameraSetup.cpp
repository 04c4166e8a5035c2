/*
 * Keeps the zoom, the rotate areas and the touch controls in step with the shape of the screen,
 * and changes a camera's clear mode after a short count of frames. The screen is polled each
 * frame, but the orientation is passed on only when it differs from the last one or has not yet
 * reached the controls.
 */
#include "level/camera/CameraSetup.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "level/camera/CameraAutoZoom.h"
#include "level/input/TouchController.h"

REGISTER_COMPONENT(CameraManagementFromOrientation);
REGISTER_COMPONENT(CameraClearFlagSetup);

void CameraManagementFromOrientation::Describe(Fields& fields) {
    FIELD(mRotateAreaPortrait);
    FIELD(mRotateAreaLandscape);
}

void CameraManagementFromOrientation::OnFrame() {
    if (!mIsSet || mIsPortrait != Screen::IsPortrait())
        SetOrientation(Screen::IsPortrait());
}

void CameraManagementFromOrientation::SetOrientation(bool portrait) {
    mIsPortrait = portrait;
    if (CameraAutoZoom::sInstance)
        CameraAutoZoom::sInstance->SetPortrait(portrait);
    if (mRotateAreaPortrait)
        mRotateAreaPortrait->SetActive(portrait);
    if (mRotateAreaLandscape)
        mRotateAreaLandscape->SetActive(!portrait);

    TouchController* controls = TouchController::sInstance;
    // With no touch controls yet the orientation counts as undelivered, so OnFrame repeats this
    // whole call until they exist.
    mIsSet = controls != nullptr;
    if (controls && portrait)
        controls->SetPortrait();
    else if (controls)
        controls->SetLandscape();
}

void CameraClearFlagSetup::Describe(Fields& fields) {
    FIELD(mFrameDelay);
}

void CameraClearFlagSetup::OnFrame() {
    // A delay of 5 returns here on four frames and acts on the fifth; zero or less acts at once.
    if (--mFrameDelay > 0)
        return;
    if (Camera* camera = GetComponent<Camera>())
        camera->mClear = Camera::Clear::Color;
    SetEnabled(false);
}
