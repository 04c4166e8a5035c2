#pragma once

#include "engine/scene/Component.h"

/// Does something to its object a while after it starts.
class AfterTime : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

protected:
    virtual void OnTimeUp() = 0;

private:
    float mTime = 2;  // Seconds.
    double mStartTime = 0;
};

class EasyDestroyAfterTime : public AfterTime {
    void OnTimeUp() override;
};

/// Counts anew each time its object is activated.
class EasyDisableAfterTime : public AfterTime {
    void OnEnable() override { OnStart(); }
    void OnTimeUp() override;
};
