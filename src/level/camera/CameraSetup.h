#pragma once

#include "engine/scene/Component.h"

/// Tells the zoom and the controls when the screen turns, and swaps the rotate areas.
class CameraManagementFromOrientation : public Component {
public:
    void SetPortrait() { SetOrientation(true); }
    void SetLandscape() { SetOrientation(false); }

    void Describe(Fields& fields) override;
    void OnStart() override { OnFrame(); }
    void OnFrame() override;

private:
    void SetOrientation(bool portrait);

    Ref<SceneObject> mRotateAreaPortrait;
    Ref<SceneObject> mRotateAreaLandscape;
    bool mIsSet = false;
    bool mIsPortrait = false;
};

/// Makes the camera on its object clear to its colour after the scene's first frames, and then retires.
class CameraClearFlagSetup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    int mFrameDelay = 5;
};
