#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

/// Owns every object and calls their components. This is the engine's side; a game goes through `Scenes`.
class SceneGraph {
public:
    static SceneGraph& Get();

    /// Holds the objects at the top of the scene. It is nobody's `Parent()`.
    SceneObject& Root() { return *mRoot; }
    RoutineScheduler& Routines() { return mRoutines; }

    /// Counts up whenever an object or a component is added, removed, moved in the tree, or switched on or off.
    uint64_t Revision() const { return mRevision; }

    void SendStart();
    void SendFrame();
    void SendAfterFrame();
    void SendGui();
    void SendToActive(const std::function<void(Component&)>& send);

    /// Carries out the destructions that were asked for.
    void Collect();

    /// Moves the children of `scene` to the top and brings them to life.
    void AddScene(std::unique_ptr<SceneObject> scene);
    void ClearScene() { DestroyTopLevel(true); }  ///< All but the survivors.
    void DestroyEverything() { DestroyTopLevel(false); }

private:
    friend class Component;
    friend class SceneObject;

    SceneGraph();

    void NoteChange() { ++mRevision; }
    void Enlist(Component& component);
    void Dismiss(Component& component) { mWorkers.Leave(component.mFrameSeat); }
    void Doom(SceneObject& object) { mDoomed.emplace_back(&object); }
    void DestroyTopLevel(bool spareSurvivors);
    static bool SendDestroy(const SceneObject& object);

    std::unique_ptr<SceneObject> mRoot;
    RoutineScheduler mRoutines;
    Roster<Component> mWorkers;
    std::vector<Ref<Component>> mUnstarted;
    std::vector<Ref<SceneObject>> mDoomed;
    uint64_t mRevision = 0;
};
