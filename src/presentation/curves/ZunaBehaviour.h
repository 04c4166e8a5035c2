#pragma once

#include "engine/scene/Component.h"

/// A component whose subclasses do their set-up in `onAwake`.
class ZunaBehaviour : public Component {
public:
    void OnCreate() final { onAwake(); }

protected:
    virtual void onAwake() {}
};
