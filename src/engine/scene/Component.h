#pragma once

#include <memory>
#include <span>

#include "engine/scene/Ref.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Routine.h"

class Fields;
class SceneObject;
class Transform;

/// A behaviour of a scene object. To let files use it, override `Describe` and put `REGISTER_COMPONENT(Name);` in its
/// source file (see "engine/scene/Describe.h").
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& GetObject() const { return *mObject; }  ///< Not yet in the constructor.
    Transform& GetTransform() const;

    /// The first `T` on the same object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : Siblings())
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Runs `routine` up to its first wait. It ends when it is stopped, or when its object is deactivated or
    /// destroyed; disabling the component does not end it. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++mRoutineEpoch; }

    /// Lists what a file can set, animate and call. An override calls its base class's first, if that lists anything.
    virtual void Describe(Fields&) {}

    virtual void OnCreate() {}      ///< Once, when the object first is active, enabled or not. The fields are set.
    virtual void OnEnable() {}      ///< Each time it becomes active and enabled.
    virtual void OnStart() {}       ///< Once, before the first `OnFrame`, after the whole scene has had `OnCreate`.
    virtual void OnFrame() {}       ///< Each frame while active and enabled.
    virtual void OnAfterFrame() {}  ///< The same, after routines and animation.
    virtual void OnGui() {}         ///< The same, when the immediate-mode GUI is drawn.
    virtual void OnDisable() {}     ///< Undoes `OnEnable`; also before `OnDestroy`.
    virtual void OnDestroy() {}     ///< Once, if it had `OnCreate`. What is destroyed with it can still be reached.

    // Sent to the created components of active objects.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class RoutineTask;
    friend class SceneGraph;
    friend class SceneObject;

    enum class Stage { Built, Creating, Created, Started, Destroyed };

    std::span<const std::unique_ptr<Component>> Siblings() const;

    /// Sends whichever of `OnCreate`, `OnEnable` and `OnDisable` is owed.
    void CatchUp();

    SceneObject* mObject = nullptr;
    Stage mStage = Stage::Built;
    bool mEnabled = true;
    bool mLive = false;  // Between OnEnable and OnDisable.
    bool mHasFrameWork = false;
    uint32_t mRoutineEpoch = 0;  // Routines started in an earlier epoch have ended.
    Roster<Component>::Seat mFrameSeat;
};
