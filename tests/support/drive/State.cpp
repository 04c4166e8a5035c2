#include "support/drive/State.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "level/flow/LevelLoader.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"

namespace {

// A level that is won in test play stops being the current one at once, so this asks for the last one loaded.
void AddLevel(nlohmann::ordered_json& state) {
    const auto level = LevelLoader::lastLoadedLevel();
    const Player* player = Player::sInstance;
    if (!level || !level->mLevelTransform || !player)
        return;
    const Int3 cell = player->GetCurPos();
    state["cell"] = {cell.x, cell.y, cell.z};
    state["alive"] = player->mIsAlive;
    state["moves"] = level->mMoveCount;
    state["keys"] = level->mKeyCollected;
    state["stars"] = level->mStarCollected;
    state["completed"] = level->mCompleted;
}

}  // namespace

nlohmann::ordered_json GameState() {
    nlohmann::ordered_json state;
    state["scene"] = Scenes::ActiveName();
    AddLevel(state);
    return state;
}
