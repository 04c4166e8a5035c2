/*
 * Plays the game at random through the test game's window and clock, one act for each call of Act.
 * Act draws a habit by its weight, notes it in a short trail, carries it out and then records the
 * scene it ended up in, with the mode if that is a level. Taps on controls aim at points gathered
 * at that moment from what can be reached. The trail tells a caller what led up to a failure.
 */
#include "app/monkey/Monkey.h"

#include <fmt/format.h>

#include "engine/gui/Gui.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/input/Pointers.h"
#include "level/flow/LevelManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/VirtualWindow.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/TestGame.h"

namespace {

constexpr size_t TRAIL_LENGTH = 12;  // acts
constexpr int LARGEST_REMINDER_ID = 200;

// Indexed by the number of LevelManager::sGameMode, so the order has to follow that enumeration
// and a further mode needs a name here.
constexpr std::array MODES{"Classic", "TimeAttack", "Infinite"};

}  // namespace

void Monkey::Act() {
    static constexpr Habit HABITS[] = {{30, "taps a control", &Monkey::TapAControl},
                                       {6, "taps twice", &Monkey::TapTwice},
                                       {8, "taps anywhere", &Monkey::TapAnywhere},
                                       {4, "drags", &Monkey::Drag},
                                       {20, "hops", &Monkey::Hop},
                                       {4, "wins", &Monkey::Win},
                                       {3, "presses a key", &Monkey::PressAKey},
                                       {1, "types", &Monkey::TypeSomething},
                                       {18, "idles", &Monkey::Idle},
                                       {1, "opens a reminder", &Monkey::OpenAReminder},
                                       {2, "looks away", &Monkey::LookAway},
                                       {2, "resizes", &Monkey::Resize},
                                       {1, "sets the clock", &Monkey::SetTheClock}};
    // The shares add up to 100, so each roll from 0 to 99 falls to one habit. A roll of 40 becomes
    // 10, then 4, then -4, and so taps anywhere. Changing one share means changing another.
    int roll = mChance.Range(0, 100);
    for (const Habit& habit : HABITS) {
        if ((roll -= habit.share) >= 0)
            continue;
        if (mTrail.size() == TRAIL_LENGTH)
            mTrail.pop_front();
        // Noted before the act, so that the trail also holds an act that fails, with the scene it
        // began in.
        mTrail.push_back(fmt::format("{} in {}", habit.name, Scenes::ActiveName()));
        (this->*habit.act)();
        break;
    }
    NoteWhere();
}

std::string Monkey::Trail() const {
    std::string text;
    for (const std::string& act : mTrail)
        text += act + '\n';
    return text;
}

void Monkey::NoteWhere() {
    const bool inLevel = LevelManager::instance() != nullptr;
    mPlaces.insert(inLevel
                       ? fmt::format("{} ({})", Scenes::ActiveName(), MODES[static_cast<int>(LevelManager::sGameMode)])
                       : Scenes::ActiveName());
}

Vec2 Monkey::Anywhere() {
    return Vec2(mChance.Value(), mChance.Value()) * Vec2(Screen::Size());
}

Vec2 Monkey::AnyControl() {
    std::vector<Vec2> points;
    for (Control* control : Scenes::FindAll<Control>()) {
        const Pointers::Reach reach = Pointers::ReachOf(control->GetObject());
        if (control->TakesInput() && reach.verdict == Pointers::Reach::Verdict::Reachable)
            points.push_back(reach.point);
    }
    // The developers' panels are drawn anew each frame, and have no objects.
    std::ranges::copy(Gui::ControlPlaces(), std::back_inserter(points));
    // With nothing to press, any point will do, and OneOf is not given an empty list.
    return points.empty() ? Anywhere() : OneOf(points);
}

void Monkey::TapAControl() {
    mGame.Click(AnyControl());
}

void Monkey::TapAnywhere() {
    mGame.Click(Anywhere());
}

void Monkey::Drag() {
    mGame.Drag(Anywhere(), Anywhere());
}

void Monkey::TapTwice() {
    // One point for both: the second click lands there even if the first has changed what lies
    // under it.
    const Vec2 point = AnyControl();
    mGame.Click(point);
    mGame.Click(point);
}

void Monkey::Hop() {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    // Going only halfway to the random point keeps the swipe short: at 540x960, the corner (540,
    // 960) gives an end at (405, 720).
    mGame.Drag(middle, Lerp(middle, Anywhere(), 0.5f));
}

// Left to chance, it would seldom see what follows a level.
void Monkey::Win() {
    if (LevelManager::ReadyLevel() && LevelManager::instance()->TakesInput())
        LevelManager::instance()->EndLevel();
}

void Monkey::PressAKey() {
    mGame.Press(OneOf(std::array{Key::Escape, Key::Escape, Key::Return, Key::Up, Key::Down, Key::Left, Key::Right,
                                 Key::Space, Key::Delete, Key::M, Key::C, Key::Tab}));
}

void Monkey::TypeSomething() {
    // One text holds a zero byte and is given its length of 3, as it would otherwise end at "a".
    if (mGame.GetWindow().TakesText())
        mGame.Type(
            OneOf(std::array<std::string_view, 5>{"Ada", "Żółw 🐢", "'; --", std::string_view("a\0b", 3), "../../x"}));
}

// As a tap on one that the device shows. The game looks at it when the menu starts.
void Monkey::OpenAReminder() {
    auto* reminders = dynamic_cast<LocalNotifications*>(ThePlatform().notifications.get());
    // Opens the delivered reminder with the lowest id. With another kind of notification centre
    // the cast gives null and the loop does not start.
    for (int id = 1; reminders && id <= LARGEST_REMINDER_ID; ++id)
        if (reminders->StatusOf(id) == NotificationCentre::Status::Delivered)
            return reminders->Open(id);
}

void Monkey::Idle() {
    mGame.Wait(OneOf(std::array{0.1, 0.3, 0.6, 2.0}));
}

void Monkey::LookAway() {
    // The clock moves while the game is out of focus, so that the time passes as an absence.
    mGame.SetFocus(false);
    mGame.GetClock().Advance(OneOf(std::array{1, 600, 90'000}));
    mGame.SetFocus(true);
}

void Monkey::Resize() {
    mGame.Resize(OneOf(std::array{Int2(540, 960), Int2(540, 960), Int2(960, 540), Int2(400, 1000)}));
}

void Monkey::SetTheClock() {
    // The hours may be negative, so the clock can also go back.
    mGame.GetClock().SetUtc(mGame.GetClock().UtcNow() + std::chrono::hours(mChance.Range(-48, 49)));
}
