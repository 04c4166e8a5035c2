#include "core/GameManager.h"
#include "engine/scene/Describe.h"

/// Has the run's first save, which costs the most, written while a scene is being set up rather than during play.
class CheapSpikeAvoider : public Component {
public:
    void OnCreate() override {
        if (!GameManager::sInstance || sDoneFor == GameManager::sInstance)
            return;
        sDoneFor = GameManager::sInstance;
        GameManager::SaveUserData(false, true);
    }

private:
    static inline Ref<GameManager> sDoneFor;  ///< Once for each run of the game.
};

REGISTER_COMPONENT(CheapSpikeAvoider);
