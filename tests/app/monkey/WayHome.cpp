/*
 * Steers a running game back to the menu by looking at the scene, acting once and waiting. Walk
 * repeats Step until MenuTakesInput holds, the game has quit or the steps run out. Step alternates
 * the back key with a tap or drag, whose target comes from WayOut or, failing that, AnyPicker.
 */
#include "app/monkey/WayHome.h"

#include "core/scenes/LevelFader.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/input/Pointers.h"
#include "support/TestGame.h"

namespace {

constexpr int MOST_STEPS = 40;
constexpr double STEP_SECONDS = 1.5;
constexpr float PICKER_DRAG = 150;  // pixels
// The closing slash keeps out objects whose names merely begin the same way.
constexpr std::array MAIN_SCREENS{"StartScreen/", "MapOverlay/"};

bool IsReachable(SceneObject& object) {
    return Pointers::ReachOf(object).verdict == Pointers::Reach::Verdict::Reachable;
}

bool IsOnAMainScreen(const SceneObject& object) {
    const std::string path = object.Path();
    return std::ranges::any_of(MAIN_SCREENS, [&](const char* screen) { return path.starts_with(screen); });
}

}  // namespace

bool MenuTakesInput() {
    if (Scenes::ActiveName() != "Menu" || LevelFader::isInFade())
        return false;
    return std::ranges::any_of(Scenes::FindAll<Control>(), [](Control* control) {
        return control->TakesInput() && IsOnAMainScreen(control->GetObject()) && IsReachable(control->GetObject());
    });
}

bool WayHome::Walk() {
    for (int step = 0; step < MOST_STEPS && !mGame.HasQuit(); ++step) {
        if (MenuTakesInput())
            return true;
        Step();
    }
    // Looks once more, because the last step may be the one that arrived.
    return !mGame.HasQuit() && MenuTakesInput();
}

bool WayHome::AsksBeforeLeaving() {
    mGame.Press(Key::Escape);
    mGame.Wait(STEP_SECONDS);
    const bool asks = Pressable("Answers/Yes") != nullptr;
    // Pressed whether or not the question came up, so a missing question shows in the result and
    // not as a skipped step.
    mGame.Press(Key::Escape);
    mGame.Wait(STEP_SECONDS);
    return asks && MenuTakesInput();
}

// The back key first, then a tap on whatever would close what stands in the way. Where the back key only brings up
// the question whether to leave the game, taps alone go on.
void WayHome::Step() {
    mSteps += Scenes::ActiveName() + ' ';
    if (mStepsTaken++ % 2 == 0 && !mBackKeyOnlyAsksToLeave) {
        mGame.Press(Key::Escape);
        mGame.Wait(STEP_SECONDS);
        // The menu is still blocked and the key has only added a question on top. From now on the
        // even steps tap as well, since pressing again would just toggle that question.
        mBackKeyOnlyAsksToLeave = Scenes::ActiveName() == "Menu" && Pressable("Answers/Yes") && !MenuTakesInput();
        return;
    }
    if (const std::optional<Vec2> way = WayOut())
        mGame.Click(*way);
    else if (const std::optional<Vec2> picker = AnyPicker())  // Some questions want an answer: any age will do.
        mGame.Drag(*picker, *picker + Vec2(0, PICKER_DRAG), 1);
    mGame.Wait(STEP_SECONDS);
}

SceneObject* WayHome::Pressable(std::string_view name) const {
    for (SceneObject* object : mGame.FindAll(name)) {
        const Control* control = object->GetComponent<Control>();
        // An object without a Control is judged by reach alone.
        if ((!control || control->TakesInput()) && IsReachable(*object))
            return object;
    }
    return nullptr;
}

std::optional<Vec2> WayHome::AnyPicker() const {
    for (SceneObject* picker : mGame.FindAll("Picker/Window"))
        if (UiRect* rect = picker->GetComponent<UiRect>(); rect && picker->IsActiveInScene())
            return rect->ScreenRect().Center();
    return std::nullopt;
}

std::optional<Vec2> WayHome::WayOut() const {
    const struct {
        const char* name;
        // The order is the preference. In the menu the first two would end the game, so with
        // "Answers/Yes" and "Close" both pressable there, "Close" is taken.
        bool leavesTheGameFromTheMenu;
    } ways[] = {{"Answers/Yes", true}, {"Panel/Quit", true}, {"Close", false},
                {"Back", false},       {"Panel/Ok", false},  {"Panel/Accept", false}};
    const bool inMenu = Scenes::ActiveName() == "Menu";
    for (const auto& [name, leaves] : ways)
        if (SceneObject* control = Pressable(name); control && !(inMenu && leaves))
            return Pointers::ReachOf(*control).point;
    return std::nullopt;
}
