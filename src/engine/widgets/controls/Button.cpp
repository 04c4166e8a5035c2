/*
 * Reads the click event after the settings shared by all controls.
 */
#include "engine/widgets/controls/Button.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Field("onClick", mClicked);
}
