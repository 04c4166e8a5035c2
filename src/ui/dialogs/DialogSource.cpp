/*
 * Turns a data value into a dialog's source, and that source into an active object.
 */
#include "ui/dialogs/DialogSource.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"

SceneObject* DialogSource::Obtain(SceneObject& parent) const {
    SceneObject* used = copyOf ? copyOf->Instantiate(&parent) : object.Get();
    if (!used)
        return nullptr;
    // Only a copy is centred on its parent; a scene object keeps its place.
    if (copyOf)
        used->GetTransform().SetLocalPosition({0, 0, 0});
    used->SetActive(true);
    return used;
}

void ReadValue(const DataValue& data, DialogSource& source) {
    // Clears both members, so an earlier source cannot linger beside the new one.
    source = {};
    if (data.IsString() && data.AsString().starts_with("Prefabs/"))
        ReadValue(data, source.copyOf);
    else
        ReadValue(data, source.object);
}
