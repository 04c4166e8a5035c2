#include "presentation/helpers/KeyShortcuts.h"

#include "engine/assets/AssetFolder.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Describe.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Window.h"

REGISTER_COMPONENT(EasyExitApp);
REGISTER_COMPONENT(EasyKeyTrigger);
REGISTER_COMPONENT(EasyScreenshot);

namespace {

/// As in "2024-3-7_9-5-2-41".
std::string TimeStamp() {
    const Clock& clock = *ThePlatform().clock;
    const std::tm now = clock.LocalCalendar();
    const auto milliseconds = clock.UtcNow().time_since_epoch() / std::chrono::milliseconds(1) % 1000;
    return fmt::format("{}-{}-{}_{}-{}-{}-{}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                       now.tm_sec, milliseconds);
}

}  // namespace

void EasyExitApp::Describe(Fields& fields) {
    FIELD(mKeyToExit);
}

void EasyExitApp::OnFrame() {
    if (Input::WasPressed(mKeyToExit))
        ThePlatform().window->RequestQuit();
}

void EasyKeyTrigger::Describe(Fields& fields) {
    FIELD(mKeyTrigger);
    FIELD(mEvents);
}

void EasyKeyTrigger::OnFrame() {
    if (mKeyTrigger && Input::WasPressed(*mKeyTrigger))
        mEvents.Send();
}

void EasyScreenshot::Describe(Fields& fields) {
    FIELD(mCaptureKey);
    FIELD(mScreenshotName);
    FIELD(mSupersize);
}

void EasyScreenshot::OnFrame() {
    if (Input::WasPressed(mCaptureKey))
        Capture();
}

void EasyScreenshot::Capture() const {
    const std::optional<std::string> png = Rendering::CaptureEnlargedPng(mSupersize);
    if (!png)
        return Log::Error("The screen cannot be captured");
    try {
        Files dataFolder(AssetFolder::Path());
        const auto file = dataFolder.Folder() / "Screenshots" / fmt::format("{}_{}.png", mScreenshotName, TimeStamp());
        dataFolder.WriteText(file, *png);
        Log::Info("Screenshot saved at : {}", file.string());
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}
