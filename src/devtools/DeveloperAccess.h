#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerEvent.h"

class Image;
class SettingsUI;

/// An unseen button on the settings screen. Held down on a device with the marker file, it asks for the developers'
/// password. In a debug build a press opens their panel at once.
class EnterDevSettingsBtn final : public Component, public PressHandler {
public:
    static constexpr const char* MARKER_FILE = "dev.zuna";  ///< In the persistent data folder. It may be empty.

    static bool ReleaseCheckFileExist();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { mTouch = mTriggered = false; }
    void OnPointerDown(const PointerEvent& event) override;

private:
    bool IsHeldByOneFinger() const;

    float mTimeToTrigger = 3;  // seconds
    Ref<SettingsUI> mSettingsUI;
    Ref<Image> mImage;

    double mTimeTouch = 0;
    bool mTouch = false;
    bool mTriggered = false;  // once for each hold
};

/// Shows an object only with developer access. It looks each time that it is switched on.
class DisableIfNotDevMode final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<SceneObject> mToDisable;
};
