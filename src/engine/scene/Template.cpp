/*
 * Turns a blueprint into objects in two passes. `Assemble` makes the whole tree with its
 * components, then `Wire` walks tree and blueprint side by side and applies the settings, so every
 * object exists before the first setting is read. `Instantiate` hangs the finished copy under its
 * parent before it refreshes activity, which depends on what lies above. `Read` must have run
 * before any of this.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Address.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneGraph.h"
#include "platform/Log.h"

namespace {

// `levelsUp` must not reach past the top of the copy, where `Parent()` is null.
SceneObject* Ancestor(SceneObject& object, int levelsUp) {
    return levelsUp == 0 ? &object : Ancestor(*object.Parent(), levelsUp - 1);
}

void WireComponent(Component& component, const Blueprint::Piece& piece, std::vector<DataMember>& members) {
    SceneObject& object = component.GetObject();
    members.clear();
    for (const auto& [member, depth] : piece.settings)
        members.push_back({member.key, member.value.InScope({&object, Ancestor(object, depth)})});

    Fields fields = Fields::Reading(members);
    DescribeWhole(component, fields);
    fields.RejectUnread();
}

void Wire(SceneObject& object, const Blueprint& blueprint, std::vector<DataMember>& scratch) {
    // The indexes match because `Assemble` adds the components in blueprint order; each `addTo`
    // must append exactly one.
    for (size_t i = 0; i < blueprint.components.size(); ++i)
        if (!blueprint.components[i].settings.empty())
            WireComponent(*object.Components()[i], blueprint.components[i], scratch);
    for (size_t i = 0; i < blueprint.children.size(); ++i)
        Wire(*object.Children()[i], blueprint.children[i], scratch);
}

}  // namespace

// Defaulted here because the `unique_ptr` needs the complete `Blueprint` to delete it.
Template::Template() = default;
Template::~Template() = default;

void Template::Read(const DataValue& data) {
    mBlueprint = std::make_unique<Blueprint>(Blueprint::Read(data, data.FileStem()));
}

std::unique_ptr<SceneObject> Template::Assemble(const Blueprint& blueprint, Layer inherited) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::string(blueprint.name)));
    // Children are handed the resolved layer, so one set at the top also reaches a grandchild
    // whose parent names none.
    object->mLayer = blueprint.layer.value_or(inherited);
    object->mComponents.reserve(blueprint.components.size());
    object->mChildren.reserve(blueprint.children.size());
    // Skips the transform, which the new object already has; the blueprint must hold at least that
    // piece.
    for (const Blueprint::Piece& piece : std::span(blueprint.components).subspan(1))
        piece.type->addTo(*object);
    for (const Blueprint& child : blueprint.children)
        object->Adopt(Assemble(child, object->mLayer));
    return object;
}

std::unique_ptr<SceneObject> Template::Build() const {
    std::unique_ptr<SceneObject> object = Assemble(*mBlueprint, Layer::Default);
    std::vector<DataMember> scratch;
    Wire(*object, *mBlueprint, scratch);
    return object;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    std::unique_ptr<SceneObject> built;
    try {
        built = Build();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
    SceneObject& copy = (parent ? *parent : SceneGraph::Get().Root()).Adopt(std::move(built));
    copy.RefreshActivity();
    return &copy;
}
