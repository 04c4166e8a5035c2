#pragma once

#include "engine/scene/SceneObject.h"

/// Activates or deactivates an object that a file may have left out.
inline void SetShown(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// The same for the object of a component.
inline void SetShown(const Component* component, bool shown) {
    if (component)
        component->GetObject().SetActive(shown);
}
