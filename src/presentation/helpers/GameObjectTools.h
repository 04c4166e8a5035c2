#pragma once

#include <vector>

#include "engine/scene/Scenes.h"

namespace GameObjectTools {

template <class T>
std::vector<T*> FindObjectsOfTypeIncludingInactive() {
    return Scenes::FindAll<T>(SceneObject::Search::All);
}

}  // namespace GameObjectTools
