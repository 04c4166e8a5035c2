/*
 * Switches the arcade button's scale effect and its highlight picture on or off together, so that
 * the two stay in step.
 */
#include "arcade/launch/BtnArcadeMode.h"

#include "engine/scene/Describe.h"
#include "presentation/tweens/TransformEffects.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(BtnArcadeMode);

void BtnArcadeMode::Describe(Fields& fields) {
    FIELD(mEffectScale);
    FIELD(mHilightImg);
    OPERATION_WITH(bool, Hilight);
}

void BtnArcadeMode::Hilight(bool hilight) {
    if (mEffectScale)
        mEffectScale->SetRunning(hilight);
    SetShown(mHilightImg, hilight);
}
