#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "platform/InputEvent.h"

class EasyExitApp : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Key mKeyToExit = Key::Escape;
};

/// Calls whatever the scene binds to a key.
class EasyKeyTrigger : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    std::optional<Key> mKeyTrigger;
    Event<> mEvents;
};

/// Saves the screen under "Screenshots/" in the game's own data folder, beside the assets.
class EasyScreenshot : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Capture() const;

    Key mCaptureKey = Key::F12;
    std::string mScreenshotName = "screenshot";
    int mSupersize = 1;  // Times the screen's width and height.
};
