/*
 * Passes one state on to each button of the list; the canvas group takes no part in it.
 */
#include "ui/widgets/ButtonGroup.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(ButtonGroup);

void ButtonGroup::Describe(Fields& fields) {
    FIELD(mButtons);
    FIELD(mCanvasGroup);
    OPERATION_WITH(bool, SetInterractable);
}

void ButtonGroup::SetInterractable(bool interactable) {
    for (Button* button : mButtons) {
        // Empty slots in the list are skipped.
        if (button)
            button->SetInteractable(interactable);
    }
}
