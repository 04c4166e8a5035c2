/*
 * Keeps a shared table from names to transforms, filled on creation and read by the followers
 * whenever they are enabled.
 */
#include "ui/scenery/TransformRef.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(TransformRef);

void TransformRef::Describe(Fields& fields) {
    FIELD(mRefName);
    FIELD(mIsRef);
    FIELD(mSetRotation);
    FIELD(mSetScale);
}

void TransformRef::OnCreate() {
    if (mIsRef)
        sRefs.try_emplace(mRefName, &GetTransform());
}

void TransformRef::OnEnable() {
    const auto entry = sRefs.find(mRefName);
    if (mIsRef || entry == sRefs.end() || !entry->second)
        return;
    if (mSetRotation)
        GetTransform().SetRotation(entry->second->Rotation());
    if (mSetScale)
        GetTransform().SetLocalScale(entry->second->LocalScale());
}

void TransformRef::OnDestroy() {
    // Searched by transform, not by name, so a second reference that never got the name cannot
    // remove the first one's entry.
    std::erase_if(sRefs, [this](const auto& entry) { return entry.second == &GetTransform(); });
}
