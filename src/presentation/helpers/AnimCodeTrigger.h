#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// Lets a shared animation's event reach whatever this particular object binds to it.
class AnimCodeTrigger : public Component {
public:
    void CallEvent() { mEventToTrigger.Send(); }

    void Describe(Fields& fields) override;

private:
    Event<> mEventToTrigger;
};
