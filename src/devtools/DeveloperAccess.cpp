/*
 * Opens the developers' way in from one button: by a press in a debug build, or by a single finger
 * held on its image, timed frame by frame, if the marker file is there. A second component shows
 * or hides its object by the access flag.
 */
#include "devtools/DeveloperAccess.h"

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Image.h"
#include "platform/Platform.h"
#include "ui/SetShown.h"
#include "ui/settings/SettingsUI.h"

REGISTER_COMPONENT(EnterDevSettingsBtn);
REGISTER_COMPONENT(DisableIfNotDevMode);

bool EnterDevSettingsBtn::ReleaseCheckFileExist() {
    try {
        return ThePlatform().files.Exists(MARKER_FILE);
    } catch (const FileError&) {
        // A file error counts as no file, so it does not escape into OnFrame.
        return false;
    }
}

void EnterDevSettingsBtn::Describe(Fields& fields) {
    FIELD(mTimeToTrigger);
    FIELD(mSettingsUI);
}

void EnterDevSettingsBtn::OnCreate() {
    mImage = GetComponent<Image>();
}

void EnterDevSettingsBtn::OnPointerDown(const PointerEvent&) {
    if (ThePlatform().device.isDebugBuild && mSettingsUI)
        mSettingsUI->ShowDevSettings();
}

// Checked in each frame, so a finger that slides off the image, or a second finger, ends the hold.
bool EnterDevSettingsBtn::IsHeldByOneFinger() const {
    const std::span<const Touch> touches = Input::Touches();
    return touches.size() == 1 && !touches[0].IsOver() && mImage &&
           UiRect::Of(mImage->GetObject()).ScreenRect().Contains(touches[0].position);
}

void EnterDevSettingsBtn::OnFrame() {
    if (!IsHeldByOneFinger()) {
        mTouch = mTriggered = false;
        return;
    }
    // The exchange answers the old value, so the time is noted only in the first frame of a hold.
    if (!std::exchange(mTouch, true))
        mTimeTouch = Time::Now();
    // The second exchange is reached only once the time is up. It marks the hold as used, so the
    // file is looked for once, found or not, until a new hold begins.
    if (Time::Since(mTimeTouch) <= mTimeToTrigger || std::exchange(mTriggered, true))
        return;
    if (mSettingsUI && ReleaseCheckFileExist())
        mSettingsUI->ShowDevPasswordField();
}

void DisableIfNotDevMode::Describe(Fields& fields) {
    FIELD(mToDisable);
}

void DisableIfNotDevMode::OnEnable() {
    SetShown(mToDisable, GameManager::sInstance && GameManager::sInstance->mDevAccess);
}
