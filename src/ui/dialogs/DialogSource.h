#pragma once

#include <memory>

#include "engine/scene/Ref.h"

class DataValue;
class SceneObject;
class Template;

/// Where a dialog comes from: an object of the scene, or a template of which each showing makes a copy. In a file, a
/// resource name that starts with "Prefabs/" is a template, and anything else the path of an object.
struct DialogSource {
    Ref<SceneObject> object;
    std::shared_ptr<Template> copyOf;

    /// The object or a new copy under `parent`, activated. Null when there is neither.
    SceneObject* Obtain(SceneObject& parent) const;
};

void ReadValue(const DataValue& data, DialogSource& source);
