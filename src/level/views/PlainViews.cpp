/*
 * Registers the plain views, and gives two of them fields of their own for the sounds they
 * inherit.
 */
#include "level/views/PlainViews.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(CellPropertyDisplaySpawn);
REGISTER_COMPONENT(CellPropertyDisplayBlocking);
REGISTER_COMPONENT(CellPropertyDisplayIce);
REGISTER_COMPONENT(CellPropertyDisplaySwitchHold);
REGISTER_COMPONENT(CellPropertyDisplaySwitchOneUse);
REGISTER_COMPONENT(CellPropertyDisplaySwitchToggle);
REGISTER_COMPONENT(CellPropertyDisplayElectric);
REGISTER_COMPONENT(CellPropertyDisplayDoor);

// Binds the base's mOnSound and mOffSound to this view's own keys, so renaming a key cuts off the
// templates that use it.
void CellPropertyDisplayElectric::Describe(Fields& fields) {
    CellPropertyDisplay::Describe(fields);
    fields.Field("mActivateSound", mOnSound);
    fields.Field("mDeActivateSound", mOffSound);
}

void CellPropertyDisplayDoor::Describe(Fields& fields) {
    CellPropertyDisplay::Describe(fields);
    fields.Field("mOpenSound", mOnSound);
    fields.Field("mCloseSound", mOffSound);
}
