/*
 * Plays the game one step at a time until the save counts enough wins. A step wins the level that
 * waits, if there is one; otherwise it tries the buttons that lead on, then the map, then a close
 * button, and at last a click to move a talk along. Steps share no plan: each decides afresh from
 * the screen and the save, so one that achieves nothing is followed by another, up to a limit.
 */
#include "support/Completionist.h"

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/hints/MoveCollection.h"
#include "level/world/WorldDataList.h"
#include "screens/map/MapGizmos.h"
#include "support/CoreGame.h"
#include "support/SwipeRun.h"
#include "support/TestGame.h"

namespace {

constexpr int MOST_STEPS_BETWEEN_WINS = 200;

/// What someone presses who wants to get on and buys nothing, the likeliest first.
constexpr const char* WAYS_ON[] = {"CloseAd",
                                   "SupportDevAd/Panel/Continue",
                                   "Accept",
                                   "ItemObtainedDialog/Panel/Ok",
                                   "LevelDialog/Panel/Play",
                                   "Buttons/Next",
                                   "Buttons/Home",
                                   "Panel/Later",
                                   "Canvas/Play"};

bool IsWon(const LevelDefData& level) {
    // A level with no record counts as not won.
    const UserData_Level* record = GameManager::GetUserDataLevel(&level, false);
    return record && record->mIsCompleted;
}

const LevelDefData* NextLevel() {
    const WorldDataList& world = WorldDataList::Packaged();
    // Areas are tried in this order, so a level in Spikes is chosen only when the whole linear
    // chain of Main is won.
    for (const AreaDefData* area : {world.mAreaMain, world.mAreaSpikes, world.mAreaIce, world.mAreaGhost})
        for (const LevelDefData* level = area->mRegionStart->FirstLevel(); level; level = level->mNextLinearLevel)
            if (!IsWon(*level))
                return level;
    return nullptr;
}

bool ALevelWaits() {
    const auto level = LevelManager::ReadyLevel();
    return level && !level->mCompleted && LevelManager::instance()->TakesInput();
}

}  // namespace

int Completionist::Wins() {
    return CoreGame::Save().mTmpNbTotalLevelCompleted;
}

void Completionist::PlayUntil(int wins) {
    int steps = 0;
    for (int won = Wins(); won < wins; won = Wins()) {
        Step();
        // Progress is judged by the save, not by what was pressed: a win sets the count back to 0,
        // and 200 steps in a row without one give up.
        steps = Wins() > won ? 0 : steps + 1;
        if (steps == MOST_STEPS_BETWEEN_WINS) {
            mGame.Shot("stuck.png");
            throw std::runtime_error("stuck after " + std::to_string(won) + " wins: see stuck.png");
        }
    }
    mGame.Wait(3);
}

bool Completionist::TryTap(const std::string& name) {
    try {
        mGame.Tap(name);
        // Success means that Tap did not throw, not that the press had an effect.
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Completionist::Step() {
    if (mGame.WaitUntil(ALevelWaits, 0.7))
        return WinTheLevel();
    // There is no return here: once the age is dragged, the same step goes on to press a button
    // such as Accept.
    if (TryTap("Ages")) {
        mGame.Drag(mGame.PointOf("Ages"), Vec2(Screen::Size()) * Vec2(0.5f, 0.9f));
        mGame.Wait(2);
    }
    // Stops at the first button that can be pressed, so the order of WAYS_ON decides when several
    // are on screen.
    if (std::ranges::any_of(WAYS_ON, [&](const char* name) { return TryTap(name); }))
        return;
    if (!UseTheMap() && !TryTap("Panel/Close"))
        mGame.Click(Vec2(Screen::Size()) * Vec2(0.5f, 0.22f));  // Someone is talking.
}

void Completionist::WinTheLevel() {
    const LevelDefData& level = *LevelManager::currentLevelDefData();
    const RegionDefData& region = *level.mParentRegion;
    const auto run =
        MoveCollection::LoadMovesCollectionFile(region.mParentArea->mId, region.mId, level.mId, level.mNbCollectibles);
    if (!run)
        throw std::runtime_error("no recorded run of " + level.GetLevelNamePath());
    // Read before the run, because winning raises the count.
    const bool isTutorial = Wins() == 0;  // It asks for a long press, which takes its time.
    if (const testing::AssertionResult won = SwipeRun(mGame, *run, !isTutorial); !won)
        throw std::runtime_error(level.GetLevelNamePath() + ": " + won.message());
}

bool Completionist::UseTheMap() {
    const LevelDefData* next = NextLevel();
    // True from this method means that something was tapped. False lets Step go on to its last
    // resorts.
    if (Scenes::ActiveName() != "Menu" || !next)
        return false;
    const std::string& area = next->mParentRegion->mParentArea->mId;
    if (CoreGame::Save().mCurrentAreaId != area)
        return TryTap(area + "/Land") || TryTap("WorldMap");
    if (!next->mLevelUIContainer)
        return false;
    if (TryTap(next->mLevelUIContainer->GetObject().Path()))
        return true;

    const Vec2 screen = Screen::Size();
    // The offset is counted from the middle of the screen. A level at 1.2 has an offset of 0.7, so
    // the finger goes from 0.5 to 0.1 of the width and pulls the map left. The drag still returns
    // false, and a later step taps the level.
    const float offset = Camera::Main()->WorldToViewport(next->mLevelUIContainer->GetTransform().Position()).x - 0.5f;
    if (std::abs(offset) > 0.4f)
        mGame.Drag(screen * Vec2(0.5f, 0.25f), screen * Vec2(offset > 0 ? 0.1f : 0.9f, 0.25f), 0.5);
    return false;
}
