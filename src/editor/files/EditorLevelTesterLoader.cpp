/*
 * Carries a level across the change from the editor to the level scene, and returns to the editor
 * on Escape. The first instance survives scene changes and keeps the level; later ones remove
 * themselves.
 */
#include "editor/files/EditorLevelTesterLoader.h"

#include <nlohmann/json.hpp>

#include "core/scenes/SceneNames.h"
#include "editor/map/EditorMap.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"

REGISTER_COMPONENT(EditorLevelTesterLoader);

void EditorLevelTesterLoader::OnCreate() {
    if (sInstance) {
        GetObject().Destroy();
        return;
    }
    sInstance = this;
    GetObject().SurviveSceneChanges();
}

void EditorLevelTesterLoader::OnFrame() {
    const bool inTheGame = Scenes::ActiveName() == SceneNames::LEVELS || Scenes::ActiveName() == SceneNames::MENU;
    if (inTheGame && Input::WasPressed(Key::Escape))
        Scenes::Load(SceneNames::EDITOR);
}

void EditorLevelTesterLoader::LoadLevelScene() {
    // Dropped first, so a failed export leaves nothing carried and the scene unchanged.
    mLevelJson.reset();
    if (std::optional<LevelJson> level = EditorMap::sInstance ? EditorMap::sInstance->ExportToJson(true) : std::nullopt)
        LoadLevelScene(std::move(*level));
    // Must follow the call above, which marks the level as scripted.
    mIsScripted = false;
}

void EditorLevelTesterLoader::LoadLevelScene(LevelJson level) {
    mLevelJson = std::make_shared<const LevelJson>(std::move(level));
    mIsScripted = true;
    Scenes::Load(SceneNames::LEVELS);
}
