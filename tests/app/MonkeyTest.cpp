#include <gmock/gmock.h>

#include "app/monkey/Monkey.h"
#include "app/monkey/Troubles.h"
#include "app/monkey/WayHome.h"
#include "core/GameManager.h"
#include "core/saves/PersistentStorage.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/VirtualWindow.h"
#include "support/CoreGame.h"
#include "support/Progress.h"
#include "support/TestGame.h"

namespace {

/// The scenes that `--scene` opens for developers. The game's own are reached from its first scene.
constexpr std::array DEVELOPER_SCENES{"LevelEditor", "TestCameraFit", "LevelBatch", "TestKit",   "Showcase",
                                      "TestAudio",   "TestEngine",    "TestSaves",  "Benchmark", "TestNotifications"};
constexpr int FRAMES = 8'000;  // Over two minutes of play.
constexpr int GEMS_TO_SPEND = 2000;

/// One monkey's run. The seed also decides whether energy counts and how far the player has come.
struct Outing {
    std::string scene;
    int seed;
    int64_t frames = FRAMES;
};

void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.scene << " with seed " << outing.seed << " for " << outing.frames << " frames";
}

/// Runs that once found a fault, each as long as it took to find it: the leak check at exit fell over the software
/// renderer's thread-local memory (1053, 5071); the way home met a plain message (2038).
const std::vector<Outing> FAULTS = {{Application::FIRST_SCENE, 1053, 50'000},
                                    {Application::FIRST_SCENE, 5071, 50'000},
                                    {Application::FIRST_SCENE, 2038, 20'000}};

int64_t EnvironmentNumber(const char* name, int64_t fallback) {
    const char* wanted = std::getenv(name);
    return wanted ? std::atoll(wanted) : fallback;
}

/// A few seeds in the first scene, one for each developer's scene, and the faults. VANTREL_MONKEYS=1000 sends that
/// many monkeys instead, from the seed VANTREL_MONKEY_FIRST on, one in ten into a developer's scene, each for
/// VANTREL_MONKEY_FRAMES frames; `tools/monkeys` runs them side by side.
std::vector<Outing> Outings() {
    const int64_t count = EnvironmentNumber("VANTREL_MONKEYS", 0);
    const int64_t frames = EnvironmentNumber("VANTREL_MONKEY_FRAMES", FRAMES);
    const int first = static_cast<int>(EnvironmentNumber("VANTREL_MONKEY_FIRST", 0));
    std::vector<Outing> outings;
    if (count > 0) {
        for (int seed = first; seed < first + count; ++seed)
            outings.push_back(
                {seed % 10 == 9 ? DEVELOPER_SCENES[seed / 10 % DEVELOPER_SCENES.size()] : Application::FIRST_SCENE,
                 seed, frames});
        return outings;
    }
    for (int seed = 0; seed < 6; ++seed)
        outings.push_back({Application::FIRST_SCENE, seed});
    for (const char* scene : DEVELOPER_SCENES)
        outings.push_back({scene, 9, FRAMES / 4});
    outings.insert(outings.end(), FAULTS.begin(), FAULTS.end());
    return outings;
}

/// Notices each new write of the save, and reads it back through the game's own loader.
class SaveWatch {
public:
    /// False when the file on the disk has changed and does not load.
    bool StillLoads() {
        const std::string file =
            PersistentStorage::GetSaveFilename(GameManager::GetSaveName(), GameManager::SAVE_MAJOR_VERSION);
        std::error_code error;
        const auto written = std::filesystem::last_write_time(file, error);
        const auto size = std::filesystem::file_size(file, error);
        if (error || (written == mWritten && size == mSize))
            return true;
        mWritten = written;
        mSize = size;
        ++mWrites;
        return PersistentStorage::LoadFromLocal<UserData_Global>(GameManager::GetSaveName(),
                                                                 GameManager::SAVE_MAJOR_VERSION) != nullptr;
    }

    int Writes() const { return mWrites; }

private:
    std::filesystem::file_time_type mWritten{};
    uintmax_t mSize = 0;
    int mWrites = 0;
};

/// A player who has come some way, with gems to spend.
void GiveAPast() {
    SkipFirstLaunch();
    CompleteUpTo("Wood_Grove", true);
    GameManager::GetUserdata()->ModifyCurrencyAmount(GEMS_TO_SPEND, false, true);
}

/// From wherever the monkey stopped, the back key and taps reach the menu, which then asks before the game is left.
void ExpectTheWayHome(TestGame& game, const Monkey& monkey, const Outing& outing) {
    WayHome home(game);
    const bool reachesTheMenu = home.Walk();
    EXPECT_TRUE(reachesTheMenu) << "stuck after " << home.Steps() << "\n" << monkey.Trail();
    if (!reachesTheMenu) {
        game.Shot(fmt::format("monkey-stuck-{}_{}.png", outing.scene, outing.seed));
    } else if (!GameManager::IsDemoMode()) {
        EXPECT_TRUE(home.AsksBeforeLeaving());
    }
}

/// The save in memory, written now, loads again.
void ExpectTheSaveToLoad() {
    if (!GameManager::GetUserdata())
        return;
    GameManager::SaveUserData(true, false);
    EXPECT_TRUE(
        PersistentStorage::LoadFromLocal<UserData_Global>(GameManager::GetSaveName(), GameManager::SAVE_MAJOR_VERSION));
}

using MonkeyRun = testing::TestWithParam<Outing>;

TEST_P(MonkeyRun, BreaksNothingAndFindsItsWayBack) {
    const auto& [scene, seed, frames] = GetParam();
    const bool inTheGame = scene == Application::FIRST_SCENE;
    // The editor answers a designer's slips, such as saving a level without a name, with errors.
    const bool errorFree = scene != "LevelEditor";
    Troubles troubles(seed);
    TestGame game({.scene = scene, .seed = static_cast<uint64_t>(seed), .beforeStart = [&] {
                       ThePlatform().configuration.Set("energyEnabled", seed % 2 == 1);
                       troubles.Install();
                   }});
    const auto errors = [&] { return errorFree ? game.Logged().Errors() : std::vector<std::string>(); };
    game.GetWindow().IgnoreQuitRequests();
    if (inTheGame && seed % 3 > 0)
        GiveAPast();

    Monkey monkey(game, seed);
    SaveWatch save;
    for (int act = 0; game.FramesRun() < frames; ++act) {
        monkey.Act();
        troubles.Stir();
        const auto where = [&] {
            return fmt::format("act {}, frame {}; {}\n{}", act, game.FramesRun(), troubles.Describe(), monkey.Trail());
        };
        const UserData_Global* player = GameManager::GetUserdata();
        ASSERT_GE(player ? player->GetUserCurrencyAmount() : 0, 0) << where();
        ASSERT_TRUE(save.StillLoads()) << where();
        ASSERT_THAT(errors(), testing::IsEmpty()) << where();
    }
    std::cout << fmt::format("{} frames; {} saves; visited {}\n", game.FramesRun(), save.Writes(),
                             fmt::join(monkey.Places(), ", "));

    // The developers' scenes have no way to the menu: they are left by closing the window.
    if (inTheGame)
        ExpectTheWayHome(game, monkey, GetParam());
    EXPECT_THAT(errors(), testing::IsEmpty());
    ExpectTheSaveToLoad();
}

std::string NameOf(const testing::TestParamInfo<Outing>& info) {
    return fmt::format("{}_{}", info.param.scene, info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Slow, MonkeyRun, testing::ValuesIn(Outings()), NameOf);

}  // namespace
