/*
 * Gathers the running game's state into one ordered JSON object from global game state and from
 * the characters and dialogs found by search. GameState writes the scene and the dialogs each
 * time, then adds the save's and the level's values only when those exist, so a reader must expect
 * keys to be absent.
 */
#include "support/drive/State.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelLoader.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"
#include "ui/dialogs/Dialog.h"

namespace {

// A level that is won in test play stops being the current one at once, so this asks for the last one loaded.
void AddLevel(nlohmann::ordered_json& state) {
    const auto level = LevelLoader::lastLoadedLevel();
    const Player* player = Player::sInstance;
    // If any of these is missing, the level's keys are all left out together.
    if (!level || !level->mLevelTransform || !player)
        return;
    const Int3 cell = player->GetCurPos();
    state["level"] = level->mName;
    state["cell"] = {cell.x, cell.y, cell.z};
    state["alive"] = player->mIsAlive;
    state["moves"] = level->mMoveCount;
    state["keys"] = level->mKeyCollected;
    state["stars"] = level->mStarCollected;
    state["completed"] = level->mCompleted;
    // The player is a Character too, so it is skipped by address. Of several others the last one
    // found overwrites "ghost"; with none, the key is absent.
    for (const Character* character : Scenes::FindAll<Character>())
        if (const Int3 at = character->GetCurPos(); character != player)
            state["ghost"] = {at.x, at.y, at.z};
}

/// From back to front.
std::vector<std::string> ShownDialogs() {
    std::vector<std::string> names;
    for (const Dialog* dialog : Scenes::FindAll<Dialog>()) {
        if (dialog->IsShown())
            names.push_back(dialog->GetObject().Name());
    }
    return names;
}

}  // namespace

nlohmann::ordered_json GameState() {
    nlohmann::ordered_json state;
    state["scene"] = Scenes::ActiveName();
    state["dialogs"] = ShownDialogs();
    if (const UserData_Global* save = GameManager::GetUserdata()) {
        state["gems"] = save->GetUserCurrencyAmount();
        state["energy"] = save->GetUserEnergy();
    }
    AddLevel(state);
    return state;
}
