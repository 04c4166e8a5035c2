#pragma once

#include "engine/scene/Component.h"

/// A component whose subclasses do their set-up in `onAwake`, with their transform and object at hand.
class ZunaBehaviour : public Component {
public:
    void OnCreate() final {
        mThisTrans = &GetTransform();
        mThisGameObj = &GetObject();
        onAwake();
    }

protected:
    virtual void onAwake() {}

    // They are this component's own, so they outlive it.
    Transform* mThisTrans = nullptr;
    SceneObject* mThisGameObj = nullptr;
};
