#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "level/flow/LevelManager.h"
#include "level/world/WorldDataList.h"

/// A menu with nothing to choose: it opens the furthest level that the player has unlocked in the current area.
class StraightToLevel : public Component {
public:
    void OnStart() override {
        const std::string& area = GameManager::GetUserdata()->mCurrentAreaId;
        LevelManager::sGameMode = LevelManager::eGameMode::Classic;
        LevelManager::mLevelToLoad = WorldDataList::Packaged().GetLastUnlockedLevelForArea(area);
        GameManager::SetCurrentLevel(LevelManager::mLevelToLoad);
        LevelFader::sInstance->StartLoadLevel("Levels");
    }
};

REGISTER_COMPONENT(StraightToLevel);
