/*
 * Maintains the object tree and each object's activity within it. Parents own their children, and
 * Adopt and Detach pass that ownership on. Adopt leaves activity as it was, so a caller must
 * follow it with RefreshActivity or SpreadActivity. RefreshActivity first updates the flags of the
 * whole branch and then lets the affected components catch up.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/SceneGraph.h"
#include "platform/Log.h"

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {
    AddComponent<Transform>();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : SceneGraph::Get().Root();
    SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.RefreshActivity();
    return object;
}

void SceneObject::Destroy() {
    // Only marks and queues the object, once; it stays usable until SceneGraph::Collect.
    if (!std::exchange(mDoomed, true))
        SceneGraph::Get().Doom(*this);
}

bool SceneObject::IsBeingDestroyed() const {
    // A doomed ancestor counts too, so moving an object out of a doomed branch before its farewell
    // saves it, unless it is doomed itself.
    return mDoomed || (mParent && mParent->IsBeingDestroyed());
}

void SceneObject::SurviveSceneChanges() {
    // Scene clearing checks mSurvives just on top-level objects, so the object has to move there;
    // its children survive with it.
    SetParent(nullptr, Keep::WorldPose);
    mSurvives = true;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + mName : mName;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(mActive, active) != active)
        RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (mParent && mParent->IsWithin(other));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& holder = parent ? *parent : SceneGraph::Get().Root();
    if (&holder == mParent)
        return;
    // Detaching this object would take the holder along and leave the two owning each other.
    // IsWithin also counts an object as within itself.
    if (holder.IsWithin(*this))
        return Log::Error("{} cannot be put under {}, which lies within it", Path(), holder.Path());

    Transform& transform = GetTransform();
    // The world pose depends on the old parent, so it is read before the move.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.WorldScale();
    holder.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // A world scale of 6 under a parent with world scale 2 becomes a local scale of 3.
        transform.SetLocalScale(DivideOrZero(scale, holder.GetTransform().WorldScale()));
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    // Needs a parent, so it must not be called on the root or on a detached object.
    const auto& siblings = mParent->mChildren;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = mParent->mChildren;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp<int>(index, 0, siblings.size() - 1);
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    SceneGraph::Get().NoteChange();
}

void SceneObject::SetAsLastSibling() {
    // One past the end; SetSiblingIndex clamps it to the last place.
    SetSiblingIndex(mParent->mChildren.size());
}

// Takes one step and leaves the rest to the object it reaches: "../Lamp/Bulb" goes to the parent
// with "Lamp/Bulb" left. From a top-level object, ".." reaches the root, and so the other
// top-level objects.
SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);

    if (step == ".")
        return Find(rest);
    if (step == "..")
        return mParent ? mParent->Find(rest) : nullptr;
    // Only the first child of that name is followed; if the rest is not found under it, a later
    // namesake is not tried.
    for (const auto& child : mChildren)
        if (child->mName == step)
            return child->Find(rest);
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, bool hasFrameWork) {
    Component& attached = *mComponents.emplace_back(std::move(component));
    attached.mObject = this;
    attached.mHasFrameWork = hasFrameWork;
    // On an inactive object the component waits; SpreadActivity lists it when the object becomes
    // active.
    if (mActiveInScene) {
        SceneGraph::Get().NoteChange();
        attached.CatchUp();
    }
    return attached;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->mParent = this;
    child->GetTransform().Invalidate();
    return *mChildren.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy this object. The caller now owns
    // it, and dropping the result destroys it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(mParent, nullptr)->mChildren.erase(place);
    SceneGraph::Get().NoteChange();
    return self;
}

std::vector<Component*> SceneObject::ComponentsBelow(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : mComponents)
        found.push_back(component.get());
    // Tests each child's own flag, not the starting object's, whose components are included even
    // if it is inactive.
    for (const auto& child : mChildren)
        if (child->mActive || search == Search::All)
            child->CollectComponents(search, found);
}

void SceneObject::RefreshActivity() {
    SceneGraph::Get().NoteChange();

    // The callbacks may rearrange the tree, so they run only once the walk is over. They may also come back here, so
    // the list is a stack: each call handles, and then drops, what it added.
    static std::vector<Component*>& affected = *new std::vector<Component*>;
    const size_t first = affected.size();
    SpreadActivity(affected);
    // If this call added entries 0 to 4, a nested one starts at 5 and cuts the list back to 5,
    // leaving these intact. Indexing survives the reallocation that may cause.
    for (size_t i = first; i < affected.size(); ++i)
        affected[i]->CatchUp();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = mActive && mParent && mParent->mActiveInScene;
    // Activity below depends on this flag alone, so if it has not changed, the branch is already
    // right and the walk can stop.
    if (std::exchange(mActiveInScene, active) == active)
        return;
    for (const auto& component : mComponents) {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : mChildren)
        child->SpreadActivity(affected);
}
