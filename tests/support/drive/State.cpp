#include "support/drive/State.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"

nlohmann::ordered_json GameState() {
    nlohmann::ordered_json state;
    state["scene"] = Scenes::ActiveName();
    return state;
}
