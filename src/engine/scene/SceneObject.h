#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

/// A named thing in the scene, with components and children. The scene owns it. A pointer to it or to one of its
/// components is good until the end of the frame; to keep one for longer, use a `Ref`.
class SceneObject : public Referable {
public:
    enum class Keep { LocalPose, WorldPose };
    enum class Search { Active, All };

    /// A new, empty, active object. Without a parent it stands at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Takes effect, children included, at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;

    /// Moves it to the top of the scene and keeps it when the scene changes.
    void SurviveSceneChanges();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    std::string Path() const;  ///< "Canvas/Panel/Ok"

    Layer GetLayer() const { return mLayer; }
    void SetLayer(Layer layer) { mLayer = layer; }

    bool IsActive() const { return mActive; }                ///< Its own flag.
    bool IsActiveInScene() const { return mActiveInScene; }  ///< Its own and that of everything above it.
    void SetActive(bool active);

    Transform& GetTransform() const { return static_cast<Transform&>(*mComponents.front()); }

    SceneObject* Parent() const { return mParent && !mParent->mIsSceneRoot ? mParent : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return mChildren; }
    bool IsWithin(const SceneObject& other) const;  ///< It is `other`, or lies below it.

    /// Becomes the last child of `parent`; null is the top of the scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows names and ".." down a path such as "Panel/Ok"; "" and "." are the object itself. Null if there is none.
    SceneObject* Find(std::string_view path);

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    /// On an active object the component has had `OnCreate` and `OnEnable` when this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        using Inherited = void (Component::*)();
        constexpr bool IDLE = requires {
            requires std::same_as<decltype(&T::OnFrame), Inherited>;
            requires std::same_as<decltype(&T::OnAfterFrame), Inherited>;
            requires std::same_as<decltype(&T::OnGui), Inherited>;
        };
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), !IDLE));
    }

    /// The first component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* GetComponent() const {
        return GetTransform().GetComponent<T>();
    }

    /// The first `T` on this object or, failing that, on the nearest one above it.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !mParent ? found : mParent->GetComponentInParents<T>();
    }

    /// Every `T` on this object and below it, in file order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(search))
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class SceneGraph;
    friend class Template;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component, bool hasFrameWork);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();

    std::vector<Component*> ComponentsBelow(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;

    /// Brings `mActiveInScene` up to date from here down, then tells the components.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string mName;
    Layer mLayer = Layer::Default;
    bool mActive = true;
    bool mActiveInScene = false;
    bool mIsSceneRoot = false;
    bool mSurvives = false;
    bool mDoomed = false;
    SceneObject* mParent = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
};
