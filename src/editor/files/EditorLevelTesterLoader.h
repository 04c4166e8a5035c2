#pragma once

#include "engine/scene/Component.h"
#include "level/format/LevelJson.h"

/// Carries a level from the editor into the level scene. While it exists the game is in test play, and records nothing.
class EditorLevelTesterLoader : public Component {
public:
    static inline Ref<EditorLevelTesterLoader> sInstance;

    /// Null without a carrier, or while it carries nothing.
    static const LevelJson* CarriedLevel() { return sInstance ? sInstance->mLevelJson.get() : nullptr; }

    static bool KeepsTheScene() { return sInstance && sInstance->mIsScripted; }

    void OnCreate() override;
    void OnFrame() override;

    /// Takes the editor's level and opens the level scene with it, unless it lacks its spawn or its exit.
    void LoadLevelScene();
    /// The same for a script's level. The scene then stays after the win, for the script to look at.
    void LoadLevelScene(LevelJson level);

private:
    std::shared_ptr<const LevelJson> mLevelJson;
    bool mIsScripted = false;
};
