/*
 * Holds a level in play: its cells, its pickups, its rules by id, and the counts of moves, keys
 * and tries. GetReachableCell works a move out without carrying it out; ExitCell and EnterCell
 * tell the cells about it, and EnterCell also has the pickups there caught. UpdateEndTurn closes a
 * turn, and Reinit starts a try by resetting cells, pickups and counts.
 */
#include "level/grid/Level.h"

#include "arcade/run/InfiniteMode.h"
#include "core/GameManager.h"
#include "core/userdata/UserData_Progress.h"
#include "devtools/capture/AutomatedCapture.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Collectible.h"
#include "level/hints/LevelHelperManager.h"
#include "level/hints/MoveCollection.h"
#include "level/player/Player.h"
#include "level/rules/Gates.h"
#include "level/world/LevelDefData.h"
#include "platform/Log.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "screens/hint/HintButtonBehavior.h"
#include "screens/hud/HUD.h"
#include "screens/hud/LevelKeyListUI.h"
#include "screens/hud/LevelStarUI.h"

namespace {

constexpr float STALLED_FRAME = 1;  // Seconds. A longer frame is not play time.

}  // namespace

Cell* Level::GetCell(Int3 pos) const {
    const int id = GetCellId(pos);
    return id < 0 ? nullptr : mCells[id].Get();
}

// No tile means no cell at that place; a fallen cell still gives a tile, with its exist flag
// false.
std::optional<GridTile> Level::TileAt(Int3 pos) const {
    const Cell* cell = GetCell(pos);
    return cell ? std::optional(cell->AsTile()) : std::nullopt;
}

Cell* Level::GetFirstYCellAt(Int3 pos) const {
    const auto found = FirstCellInColumn(*this, pos);
    return found ? GetCell(*found) : nullptr;
}

CellAndDelta Level::GetReachableCell(Int3 currentPosition, Int3 delta, bool assisted, bool ignoredBlocking) const {
    // ResolveMove answers with a position, which is turned back into a cell here. Without one the
    // cell is null, and the delta is passed on all the same.
    const Landing landing = ResolveMove(*this, currentPosition, delta, {assisted, ignoredBlocking});
    return {landing.cell ? GetCell(*landing.cell) : nullptr, landing.delta};
}

std::vector<Collectible*> Level::GetCollectiblesOnCell(Int3 pos) const {
    std::vector<Collectible*> found;
    for (Collectible* pickup : mCollectibles)
        if (pickup && pickup->mPos == pos)
            found.push_back(pickup);
    return found;
}

void Level::RegisterProperty(CellProperty& prop) {
    // The first rule to claim an id keeps it. A later one is only logged, and GetProperty does not
    // find it.
    const auto [entry, isNew] = mProperties.try_emplace(prop.id(), &prop);
    if (isNew)
        return;
    const std::string holder = entry->second ? entry->second->ToString() : "a rule that has gone";
    Log::Warning("Trying to add cell property with conflicting id ? {}   {}  ex : the id {} is held by {} already",
                 prop.id(), prop.ToString(), prop.id(), holder);
}

CellProperty* Level::GetProperty(int id) const {
    const auto found = mProperties.find(id);
    return found == mProperties.end() ? nullptr : found->second.Get();
}

void Level::ExitCell(Cell* cell, Character& charac) {
    if (cell)
        cell->ExitCell(charac);
}

void Level::UpdateEndTurn() {
    if (mCells.empty())  // The build has not laid out the grid yet.
        return;
    // A turn that ends while the player slides is not counted as a move, yet the cells still get
    // their end of turn.
    const bool sliding = Player::sInstance && Player::sInstance->mFrozen;
    if (sliding) {
        BatterySaverManager::SetHighFps(0.5f);
    } else {
        if (UserData_Level* record = userDataLevel())
            ++record->mMoveCount;
        ++mMoveCount;
        ++mMoveCountTotal;
        HUD::UpdateMoveInfo(mMoveCount);
    }
    ForEachCell([](Cell& cell) { cell.UpdateEndTurn(); });
}

void Level::EnterCell(Cell* cell, Character& charac, bool canTriggerTeleport) {
    if (!cell || !cell->exist())
        return;
    // Should a pickup or a rule let go of the level, this keeps it alive until the function
    // returns. A shared_ptr must own the level already.
    const auto keepAlive = shared_from_this();
    // Pickups come before the rules of the cell, so a last key lying on the exit activates it
    // before the exit sees the character.
    for (Collectible* pickup : GetCollectiblesOnCell(cell->pos()))
        if (!pickup->catched())
            pickup->CatchItem(charac);
    cell->EnterCell(charac, canTriggerTeleport);
    if (InfiniteMode* run = InfiniteMode::InPlay())
        run->OnCharacterEnterCell();
    else
        LevelHelperManager::StaticUpdatePointerPos();
}

void Level::KeyCollected() {
    if (++mKeyCollected >= mKeyNeeded && mExitCellProp)
        mExitCellProp->Activate();
}

void Level::EndLevel() {
    // A level that is no longer the current one must not end the one in play.
    if (LevelManager::currentLevel().get() == this)
        LevelManager::instance()->EndLevel();
}

void Level::Reinit() {
    if (InfiniteMode::HasRunEnded())
        return;
    BatterySaverManager::SetHighFps(1);
    mCompleted = false;
    ++mTryCount;
    GameManager::SetLevelStartedCurrentLevel();
    if (GameManager::IsAutomatedCapture())
        LevelManager::instance()->StartRoutine(CaptureLevelAndSkip(mName));
    else
        HUD::StartLevel(*this);
    MoveCollection::GetInstance().StartLevel();
    ForEachCell([](Cell& cell) { cell.Reinit(); });
    for (Collectible* pickup : mCollectibles)
        if (pickup)
            pickup->Reinit();
    // mMoveCountTotal is left alone, so it runs on over the tries.
    mMoveCount = mKeyCollected = mStarCollected = 0;
    if (LevelKeyListUI::sInstance)
        LevelKeyListUI::sInstance->ResetKeycount();
    LevelStarUI::ResetStar();
    VFXManager::OnLevelRestarted();
    LevelManager::instance()->ShowSkipIncentiveIfNeeded();
    if (mLevelDataDefinition)
        LevelHelperManager::StaticStartIfNeeded(mLevelDataDefinition->GetLevelNamePath(), mTryCount);
    if (mTryCount > 1)
        HintButtonBehavior::PlayHintIncentiveEffect();
}

void Level::IncrementTime(float time) {
    // The whole frame is dropped: 1.5 seconds add nothing, while 0.5 adds 500 ms to the record.
    if (time > STALLED_FRAME)
        return;
    mElapsedTime += time;
    if (UserData_Level* record = userDataLevel())
        record->mTimePlayedMs += static_cast<int>(time * 1000);
}

UserData_Level* Level::userDataLevel() {
    // Looked up until a record is found, then kept. The result can still be null, so callers check
    // it.
    if (!mUserDataLevel)
        mUserDataLevel = GameManager::GetUserDataLevel(mLevelDataDefinition, true);
    return mUserDataLevel;
}

float Level::GetElapsedTime(bool clearTime) {
    // Read before the flag is set, so the call that clears still gets the time. After 42 seconds,
    // GetElapsedTime(true) gives 42 the first time and 0 from then on.
    const float elapsed = mTimeReported ? 0 : mElapsedTime;
    mTimeReported |= clearTime;
    return elapsed;
}
