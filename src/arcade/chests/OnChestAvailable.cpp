/*
 * Switches a highlight and two tweens on or off as the arcade record gains or loses a chest that
 * is ready; without a save none is ready.
 */
#include "arcade/chests/OnChestAvailable.h"

#include "arcade/ArcadeRecord.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "presentation/tweens/TransformEffects.h"

REGISTER_COMPONENT(OnChestAvailable);

void OnChestAvailable::Describe(Fields& fields) {
    FIELD(mHighlight);
    FIELD(mRotation);
    FIELD(mScale);
}

void OnChestAvailable::OnFrame() {
    UserData_Arcade* record = ArcadeRecord();
    const bool ready = record && record->HaveReadyToBeOpenChests();
    // Stores the new state while comparing it with the old, so the effects are touched only on a
    // change.
    if (ready == std::exchange(mEnabled, ready))
        return;
    if (mHighlight)
        mHighlight->SetEnabled(ready);
    if (mRotation)
        mRotation->SetRunning(ready);
    if (mScale)
        mScale->SetRunning(ready);
}
