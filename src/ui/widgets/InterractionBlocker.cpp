/*
 * Keeps the latest instance created, and raises or lowers it by switching its object on or off.
 */
#include "ui/widgets/InterractionBlocker.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(InterractionBlocker);

void InterractionBlocker::SetBlocking(bool blocking) {
    if (sInstance)
        sInstance->GetObject().SetActive(blocking);
}

void InterractionBlocker::OnCreate() {
    // Set first, as SetBlocking works through it.
    sInstance = this;
    SetBlocking(false);
}
