#include "core/GameManager.h"
#include "engine/scene/Describe.h"

/// Has the run's first save, which costs the most, written while a scene is being set up rather than during play.
class CheapSpikeAvoider : public Component {
public:
    void OnCreate() override {
        if (!std::exchange(mAlreadyDone, true))
            GameManager::SaveUserData(false, true);
    }

private:
    static inline bool mAlreadyDone = false;
};

REGISTER_COMPONENT(CheapSpikeAvoider);
