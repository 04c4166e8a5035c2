#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/saves/PersistentStorage.h"
#include "core/userdata/UserData_Global.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/input/Pointers.h"
#include "level/flow/LevelManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/VirtualWindow.h"
#include "support/Progress.h"
#include "support/TestGame.h"

namespace {

/// Does whatever a player could, in no sensible order.
class Monkey {
public:
    Monkey(TestGame& game, uint64_t seed) : mGame(game), mChance(seed) {}

    void Act() {
        static constexpr std::pair<int, void (Monkey::*)()> HABITS[] = {
            {30, &Monkey::TapAControl}, {6, &Monkey::TapTwice}, {8, &Monkey::TapAnywhere}, {4, &Monkey::Drag},
            {20, &Monkey::Hop},         {4, &Monkey::Win},      {3, &Monkey::PressAKey},   {20, &Monkey::Idle},
            {2, &Monkey::LookAway},     {2, &Monkey::Resize},   {1, &Monkey::SetTheClock}};
        int roll = mChance.Range(0, 100);
        for (const auto& [share, habit] : HABITS)
            if ((roll -= share) < 0)
                return (this->*habit)();
    }

private:
    template <class List>
    auto OneOf(const List& list) {
        return list[mChance.Range(0, static_cast<int>(std::size(list)))];
    }

    Vec2 Anywhere() { return Vec2(mChance.Value(), mChance.Value()) * Vec2(Screen::Size()); }

    Vec2 AnyControl() {
        std::vector<Vec2> points;
        for (Control* control : Scenes::FindAll<Control>()) {
            const Pointers::Reach reach = Pointers::ReachOf(control->GetObject());
            if (control->TakesInput() && reach.verdict == Pointers::Reach::Verdict::Reachable)
                points.push_back(reach.point);
        }
        return points.empty() ? Anywhere() : OneOf(points);
    }

    void TapAControl() { mGame.Click(AnyControl()); }
    void TapAnywhere() { mGame.Click(Anywhere()); }
    void Drag() { mGame.Drag(Anywhere(), Anywhere()); }
    void PressAKey() { mGame.Press(OneOf(std::array{Key::Escape, Key::Escape, Key::Return, Key::Up, Key::Right})); }
    void Idle() { mGame.Wait(OneOf(std::array{0.1, 0.3, 0.6, 2.0})); }
    void Resize() { mGame.Resize(OneOf(std::array{Int2(540, 960), Int2(540, 960), Int2(960, 540), Int2(400, 1000)})); }

    void TapTwice() {
        const Vec2 point = AnyControl();
        mGame.Click(point);
        mGame.Click(point);
    }

    void Hop() {
        const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
        mGame.Drag(middle, Lerp(middle, Anywhere(), 0.5f));
    }

    // Left to chance, it would seldom see what follows a level.
    void Win() {
        if (LevelManager::ReadyLevel() && LevelManager::instance()->TakesInput())
            LevelManager::instance()->EndLevel();
    }

    void LookAway() {
        mGame.SetFocus(false);
        mGame.GetClock().Advance(OneOf(std::array{1, 600, 90'000}));
        mGame.SetFocus(true);
    }

    void SetTheClock() {
        mGame.GetClock().SetUtc(mGame.GetClock().UtcNow() + std::chrono::hours(mChance.Range(-48, 49)));
    }

    TestGame& mGame;
    RandomStream mChance;
};

/// The parameter is the seed. It also decides whether energy counts, and how far the player has come.
using MonkeyRun = testing::TestWithParam<int>;

TEST_P(MonkeyRun, BreaksNothing) {
    constexpr int ACTS = 500;
    const int seed = GetParam();
    TestGame game({.scene = Application::FIRST_SCENE, .seed = static_cast<uint64_t>(seed), .beforeStart = [seed] {
                       ThePlatform().configuration.Set("energyEnabled", seed % 2 == 1);
                   }});
    game.GetWindow().IgnoreQuitRequests();
    if (seed % 3 > 0) {
        SkipFirstLaunch();
        CompleteUpTo("Wood_Grove", true);
        GameManager::GetUserdata()->ModifyCurrencyAmount(2000, false, true);
    }

    Monkey monkey(game, seed);
    for (int act = 0; act < ACTS; ++act) {
        monkey.Act();
        ASSERT_GE(GameManager::GetUserdata()->GetUserCurrencyAmount(), 0) << "act " << act;
        ASSERT_THAT(game.Logged().Errors(), testing::IsEmpty()) << "act " << act;
    }

    GameManager::SaveUserData(true, false);
    EXPECT_TRUE(
        PersistentStorage::LoadFromLocal<UserData_Global>(GameManager::GetSaveName(), GameManager::SAVE_MAJOR_VERSION));
}

/// VANTREL_MONKEYS=5000 makes a night of it.
int MonkeyCount() {
    const char* wanted = std::getenv("VANTREL_MONKEYS");
    return wanted ? std::atoi(wanted) : 6;
}

INSTANTIATE_TEST_SUITE_P(Slow, MonkeyRun, testing::Range(0, MonkeyCount()));

}  // namespace
