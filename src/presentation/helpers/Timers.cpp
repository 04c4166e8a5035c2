#include "presentation/helpers/Timers.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(EasyDestroyAfterTime);
REGISTER_COMPONENT(EasyDisableAfterTime);

void AfterTime::Describe(Fields& fields) {
    FIELD(mTime);
}

void AfterTime::OnStart() {
    mStartTime = Time::Now();
}

void AfterTime::OnFrame() {
    if (Time::Since(mStartTime) >= mTime)
        OnTimeUp();
}

void EasyDestroyAfterTime::OnTimeUp() {
    GetObject().Destroy();
}

void EasyDisableAfterTime::OnTimeUp() {
    GetObject().SetActive(false);
}
