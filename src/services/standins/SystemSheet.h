#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// Something that a phone would show over the whole game. While it is up, the game's time stands still and the keys
/// do not reach it; the back key sends "onBack".
class SystemSheet : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Event<> mOnBack;
    float mTimeScaleBefore = 1;
};
