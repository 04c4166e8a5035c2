#include "presentation/helpers/AnimCodeTrigger.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(AnimCodeTrigger);

void AnimCodeTrigger::Describe(Fields& fields) {
    FIELD(mEventToTrigger);
    OPERATION(CallEvent);
}
