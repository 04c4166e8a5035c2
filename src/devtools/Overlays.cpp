/*
 * Draws small debug panels and clears the interface for automated capture. The panels keep nothing
 * between passes: each pass reads the screen, the device or the time scale anew, and a button acts
 * in the pass in which it answers true. The capture component decides once, at its start, and its
 * frame handler follows that decision.
 */
#include "devtools/Overlays.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "platform/Platform.h"
#include "screens/hud/HUD.h"
#include "services/ads/AdsManager.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(DebugSettingsDev);
REGISTER_COMPONENT(TimeSaleSetter);
REGISTER_COMPONENT(ItemDisabler);
REGISTER_COMPONENT(UIDisablerForVideo);

namespace {

constexpr Rect TIME_SCALE_AREA{{0, 200}, {300, 1000}};
constexpr float TIME_SCALE_BUTTON_HEIGHT = 200;
constexpr float TIME_SCALE_STEP = 0.1f;  // Also the slowest.

}  // namespace

void DebugSettingsDev::OnGui() {
    const Vec2 screen = Screen::Size();
    // A column one third of the screen wide, measured anew in each pass, so it follows a change of
    // the screen's size.
    const Gui::Area area("Device", {{0, 0}, {screen.x / 3, screen.y}}, Gui::Area::From::Bottom);
    Gui::Label(fmt::format("{}x{}\n{}MHz", Screen::Width(), Screen::Height(), ThePlatform().device.processorMhz));
}

void TimeSaleSetter::OnGui() {
    const Gui::Area area("Time scale", TIME_SCALE_AREA);
    Gui::Label(fmt::format("{:.1f}", Time::Scale()));
    // The lower bound keeps this button from stopping the game: from 0.2 a press gives 0.1, and a
    // further press leaves it at 0.1. Speeding up has no bound here.
    if (Gui::Button("SLOW DOWN", TIME_SCALE_BUTTON_HEIGHT))
        Time::SetScale(std::max(Time::Scale() - TIME_SCALE_STEP, TIME_SCALE_STEP));
    if (Gui::Button("SPEED UP", TIME_SCALE_BUTTON_HEIGHT))
        Time::SetScale(Time::Scale() + TIME_SCALE_STEP);
}

void ItemDisabler::OnGui() {
    if (!GetObject().IsActiveInScene())
        return;
    // The variable is needed for its lifetime alone: the group stays open until the function ends.
    const Gui::Group group("ItemDisabler");
}

void UIDisablerForVideo::Describe(Fields& fields) {
    FIELD(mImagesToDisable);
    FIELD(mObjectsToDisable);
}

void UIDisablerForVideo::OnStart() {
    mDisableUI = GameManager::IsAutomatedCapture();
    if (!mDisableUI)
        return;
    if (AdsManager::sInstance)
        AdsManager::sInstance->SetEnabled(false);
    // These images lose only their picture, while the second list is hidden as whole objects.
    // Empty entries in the image list are skipped.
    for (Image* image : mImagesToDisable)
        if (image)
            image->SetEnabled(false);
    for (SceneObject* object : mObjectsToDisable)
        SetShown(object, false);
}

void UIDisablerForVideo::OnFrame() {
    if (mDisableUI && Input::WasPressed(Key::Escape))
        HUD::BackToMainMenu();
}
