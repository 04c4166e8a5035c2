/*
 * Builds the description of an object tree from data, layer upon layer, without making any object.
 * Apply copies in a base, if there is one, and lays the other keys over it, going down through
 * ApplyChild for children. A later setting replaces an earlier one of the same key. Each setting
 * keeps a depth: how many levels its object lies below the root of the data it was written in.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/AssetFolder.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"

namespace {

// Files write these on the object itself, but Apply stores them as settings of its Transform.
constexpr std::array<std::string_view, 4> TRANSFORM_KEYS{"position", "rotation", "scale", "active"};

Blueprint EmptyObject(std::string_view name) {
    Blueprint object;
    object.name = name;
    // The Transform must stay the first piece: Apply writes to the front, and ApplyComponent
    // refuses to remove it.
    object.components.push_back({"Transform", ComponentType::Find("Transform"), {}});
    return object;
}

void Set(Blueprint::Piece& piece, const DataMember& member, int depth) {
    const auto keyOf = [](const Blueprint::Setting& setting) { return setting.member.key; };
    // An override takes the old setting's place in the order, and its depth goes with the new
    // value.
    if (const auto old = std::ranges::find(piece.settings, member.key, keyOf); old != piece.settings.end())
        *old = {member, depth};
    else
        piece.settings.push_back({member, depth});
}

Blueprint BlueprintOf(const DataValue& base) {
    const auto name = base.As<std::string>();
    if (!name.starts_with("Scenes/"))
        return base.As<std::shared_ptr<Template>>()->GetBlueprint();
    const DataValue scene = AssetFolder::ReadJson(name + ".json");
    if (scene.Find("base"))
        base.Fail("a scene that has a base cannot be one");
    return Blueprint::Read(scene, {});
}

}  // namespace

Blueprint Blueprint::Read(const DataValue& data, std::string_view name) {
    Blueprint object = EmptyObject(name);
    object.Apply(data, 0);
    return object;
}

void Blueprint::Apply(const DataValue& data, int depth) {
    // The base replaces the object whole, so it has to come before the loop; any key applied
    // earlier would be lost.
    if (const auto base = data.Find("base")) {
        if (!base->IsString())
            base->Fail("expected the name of a template");
        const std::string_view ownName = name;
        *this = BlueprintOf(*base);
        name = ownName;
    }
    for (const DataMember& member : data.Members()) {
        if (member.key == "components") {
            for (const DataMember& component : member.value.Members())
                ApplyComponent(component, depth);
        } else if (member.key == "children") {
            for (const auto& [path, child] : member.value.Members())
                ApplyChild(path, child, depth + 1);
        } else if (member.key == "layer") {
            layer = member.value.As<Layer>();
        } else if (std::ranges::count(TRANSFORM_KEYS, member.key)) {
            // "base" was dealt with above and is let through in silence; any other unknown key
            // fails, so that a misspelt one is noticed.
            Set(components.front(), member, depth);
        } else if (member.key != "base") {
            member.value.Fail("an object has no such key");
        }
    }
}

void Blueprint::ApplyComponent(const DataMember& component, int depth) {
    const auto& [label, settings] = component;
    auto piece = std::ranges::find(components, label, &Piece::label);
    // Null removes a component that a base brought in.
    if (settings.IsNull()) {
        if (piece == components.end() || piece == components.begin())
            settings.Fail("there is no such component to remove");
        components.erase(piece);
        return;
    }
    if (piece == components.end()) {
        // The whole label, such as "Image#2", tells pieces apart, while the part before "#" names
        // the type. A label like "Transform#2" is refused below, which keeps an object to one
        // Transform.
        const ComponentType* type = ComponentType::Find(label.substr(0, label.find('#')));
        if (!type || type == components.front().type)
            settings.Fail("there is no such component");
        piece = components.insert(piece, {label, type, {}});
    }
    for (const DataMember& member : settings.Members())
        Set(*piece, member, depth);
}

void Blueprint::ApplyChild(std::string_view path, const DataValue& data, int depth) {
    const size_t slash = path.find('/');
    const std::string_view childName = path.substr(0, slash);
    auto child = std::ranges::find(children, childName, &Blueprint::name);

    if (child == children.end()) {
        // Only the last name of a path can make a new child. For "Panel/Title", Panel must be
        // there already, from a base or an earlier key.
        if (slash != path.npos || data.IsNull())
            data.Fail(fmt::format("there is no child \"{}\"", childName));
        child = children.insert(child, EmptyObject(childName));
    }
    if (slash != path.npos)
        child->ApplyChild(path.substr(slash + 1), data, depth + 1);
    else if (data.IsNull())
        children.erase(child);
    else
        child->Apply(data, depth);
}
