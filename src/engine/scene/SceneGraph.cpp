/*
 * Holds the tree's root and drives component callbacks and deferred destruction. A component that
 * goes live waits in mUnstarted until SendStart, then joins mWorkers if it has frame work. Destroy
 * puts objects in mDoomed, and Collect later says farewell and frees them.
 */
#include "engine/scene/SceneGraph.h"

SceneGraph& SceneGraph::Get() {
    // Never destroyed: the engine empties it while the services that components use are still there.
    static SceneGraph& graph = *new SceneGraph;
    return graph;
}

SceneGraph::SceneGraph() : mRoot(new SceneObject("")) {
    mRoot->mIsSceneRoot = true;
    // Set by hand, since SpreadActivity grants activity only through an active parent and the root
    // has none.
    mRoot->mActiveInScene = true;
}

void SceneGraph::Enlist(Component& component) {
    if (component.mStage != Component::Stage::Started)
        mUnstarted.emplace_back(&component);
    else if (component.mHasFrameWork)
        mWorkers.Join(component, component.mFrameSeat);
}

void SceneGraph::SendStart() {
    // The list grows while it is walked: what an OnStart creates starts in the same step.
    for (size_t i = 0; i < mUnstarted.size(); ++i) {
        Component* component = mUnstarted[i];
        // A component switched off and on before its start is listed twice; the second entry is
        // skipped because the stage is already Started. One that is off now is enlisted again when
        // it is next enabled.
        if (!component || !component->mLive || component->mStage != Component::Stage::Created ||
            component->GetObject().IsBeingDestroyed())
            continue;
        component->mStage = Component::Stage::Started;
        // This comes before OnStart, so that an OnStart that disables its component can give up
        // the seat again.
        Enlist(*component);
        component->OnStart();
    }
    mUnstarted.clear();
}

void SceneGraph::SendFrame() {
    mWorkers.ForEach([](Component& component) { component.OnFrame(); });
}

void SceneGraph::SendAfterFrame() {
    mWorkers.ForEach([](Component& component) { component.OnAfterFrame(); });
}

void SceneGraph::SendGui() {
    mWorkers.ForEach([](Component& component) { component.OnGui(); });
}

void SceneGraph::SendToActive(const std::function<void(Component&)>& send) {
    // The root's own transform is never caught up, so it stays Built and is passed over.
    for (Component* component : mRoot->ComponentsBelow(SceneObject::Search::Active))
        if (component->mStage != Component::Stage::Built)
            send(*component);
}

void SceneGraph::Collect() {
    mRoutines.Sweep();
    // Callbacks below may doom further objects, which land in a fresh mDoomed and get another
    // round.
    while (!mDoomed.empty()) {
        const std::vector<Ref<SceneObject>> doomed = std::exchange(mDoomed, {});
        for (SceneObject* object : doomed)
            if (object)
                object->SetActive(false);

        // A farewell may move more objects under a doomed one; those get theirs too.
        for (bool again = true; again;) {
            again = false;
            for (const SceneObject* object : doomed)
                again |= object && SendDestroy(*object);
        }

        // Deactivation has ended the routines of the doomed objects. Their locals are freed here,
        // while those objects still exist.
        mRoutines.Sweep();
        for (SceneObject* object : doomed)
            if (object)
                object->Detach();
    }
}

bool SceneGraph::SendDestroy(const SceneObject& object) {
    bool sentAny = false;
    for (Component* component : object.ComponentsBelow(SceneObject::Search::All)) {
        const Component::Stage stage = component->mStage;
        // An OnDestroy may have moved this object out of the doomed tree after the list was made;
        // it is then spared.
        if (stage == Component::Stage::Destroyed || !component->GetObject().IsBeingDestroyed())
            continue;
        // Marked before the call, so the repeated passes in Collect do not send OnDestroy again.
        component->mStage = Component::Stage::Destroyed;
        if (stage != Component::Stage::Built)
            component->OnDestroy();
        sentAny = true;
    }
    return sentAny;
}

void SceneGraph::DestroyTopLevel(bool spareSurvivors) {
    // Repeats until a pass dooms nothing, which also catches objects that an OnDestroy creates at
    // the top.
    do {
        Collect();
        for (const auto& object : mRoot->mChildren)
            if (!(spareSurvivors && object->mSurvives))
                object->Destroy();
    } while (!mDoomed.empty());
}

void SceneGraph::AddScene(std::unique_ptr<SceneObject> scene) {
    // Every object is in place and marked active before the first callback, so an OnCreate can
    // find objects that come later in the scene.
    std::vector<Component*> affected;
    for (auto& object : scene->mChildren)
        mRoot->Adopt(std::move(object)).SpreadActivity(affected);
    NoteChange();
    for (Component* component : affected)
        component->CatchUp();

    // Second copies of surviving managers destroy themselves at once, and should never see a frame.
    Collect();
}
