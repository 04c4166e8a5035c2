/*
 * Sends a component the callbacks it is owed. SetEnabled, the scene object and the scene graph
 * call CatchUp, which compares mStage and mLive with the present state, so a repeated call sends
 * nothing twice.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

Transform& Component::GetTransform() const {
    return mObject->GetTransform();
}

std::span<const std::unique_ptr<Component>> Component::Siblings() const {
    return mObject->Components();
}

void Component::SetEnabled(bool enabled) {
    // Before the component is attached, just the flag is kept; CatchUp reads it later.
    if (std::exchange(mEnabled, enabled) == enabled || !mObject)
        return;
    SceneGraph::Get().NoteChange();
    CatchUp();
}

bool Component::IsActiveAndEnabled() const {
    return mEnabled && mObject->IsActiveInScene();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!mObject->IsActiveInScene())
        return {};
    return SceneGraph::Get().Routines().Start(*this, std::move(routine));
}

void Component::CatchUp() {
    if (mStage == Stage::Built && mObject->IsActiveInScene() && !mObject->IsBeingDestroyed()) {
        mStage = Stage::Creating;
        OnCreate();
        mStage = Stage::Created;
    }
    // During OnCreate the stage is Creating, so a nested SetEnabled stops here, and its effect is
    // weighed once OnCreate returns.
    if (mStage != Stage::Created && mStage != Stage::Started)
        return;

    if (mLive && !IsActiveAndEnabled()) {
        mLive = false;
        SceneGraph::Get().Dismiss(*this);
        OnDisable();
    } else if (!mLive && IsActiveAndEnabled() && !mObject->IsBeingDestroyed()) {
        mLive = true;
        SceneGraph::Get().Enlist(*this);
        OnEnable();
    }
}
