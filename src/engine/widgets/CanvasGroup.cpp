/*
 * Folds the group's settings into what its subtree inherits: alphas multiply, so 0.5 inside 0.5
 * gives 0.25, and one false flag outweighs any true.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    PROPERTY("alpha", Alpha, SetAlpha);
    fields.Field("interactable", mInteractable);
    fields.Field("blocksPointer", mBlocksPointer);
}

void CanvasGroup::HandDown(Inherited& inherited) const {
    inherited.alpha *= mAlpha;
    inherited.interactable &= mInteractable;
    inherited.blocksPointer &= mBlocksPointer;
}
