#pragma once

#include "engine/scene/SceneObject.h"

/// For the `OnCreate` of a manager that lives for the whole run, though every scene brings a copy. The first becomes
/// `instance` and survives; a later one is removed before it has had a frame, and is answered false.
template <class Manager>
bool BecomeSurvivingInstance(Manager& manager, Ref<Manager>& instance) {
    SceneObject& object = manager.GetObject();
    if (instance) {
        object.SetActive(false);
        object.Destroy();
        return false;
    }
    instance = &manager;
    object.SurviveSceneChanges();
    return true;
}
