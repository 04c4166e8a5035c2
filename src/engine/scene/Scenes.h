#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

/// The scene that is playing, and the way to the next. Scenes are the files of assets/Scenes, named without ".json".
///
/// A scene changes only at the end of a frame, and the latest request wins. An unknown name or index, or a mistake in
/// the file, is logged and leaves the present scene playing; the first two also answer false.
namespace Scenes {

/// Gives scenes their indexes.
void SetOrder(std::vector<std::string> names);

bool Load(std::string_view name);  ///< At the end of this frame.
bool Load(int index);
bool LoadAsync(std::string_view name);  ///< Reads, builds and swaps in a frame each.
bool LoadAsync(int index);
bool IsLoading();
float LoadProgress();  ///< 0..1; 1 when no load is under way.

const std::string& ActiveName();  ///< The new name already during the new scene's `OnCreate`.
int ActiveIndex();                ///< -1 for a scene without one.
bool Exists(std::string_view name);
std::vector<std::string> Names();

/// Sent with the old and the new name, after the new scene's `OnEnable` and before its `OnStart`.
Event<const std::string&, const std::string&>& Changed();

SceneObject* Find(std::string_view path);  ///< From the top of the scene; inactive objects too.

/// Every `T` in the scene, in file order. It walks the whole scene: not for every frame.
template <class T>
std::vector<T*> FindAll(SceneObject::Search search = SceneObject::Search::Active) {
    return Find("")->GetComponentsInChildren<T>(search);
}

template <class T>
T* FindFirst(SceneObject::Search search = SceneObject::Search::Active) {
    return Find("")->GetComponentInChildren<T>(search);
}

/// A scene's objects under one holder, wired but without any callback. Throws `DataError`.
std::unique_ptr<SceneObject> Build(std::string_view name);

// For the engine.
void ContinueLoad();
void Unload();

}  // namespace Scenes
