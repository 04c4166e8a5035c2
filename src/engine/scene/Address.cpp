/*
 * Resolves the names that data files give to things in a scene. Parse splits a text into path and
 * member, FindObject follows the path from the object the value is written on, and the member then
 * narrows the choice of components. An Address only views the text it was parsed from, so that
 * text must outlive it. The lookups count on DataValue::Fail not returning.
 */
#include "engine/scene/Address.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/Describe.h"

namespace {

Component* FindComponent(const SceneObject& object, std::string_view label) {
    const size_t hash = label.find('#');
    // "Image#2" asks for the second Image. Without a number that can be read this stays 1, and
    // "#0" finds nothing.
    int wanted = 1;
    if (hash != label.npos)
        std::from_chars(label.data() + hash + 1, label.data() + label.size(), wanted);

    const ComponentType* type = ComponentType::Find(label.substr(0, hash));
    // The type must match exactly, so a class derived from the one named is neither found nor
    // counted.
    for (const auto& component : object.Components())
        if (type && typeid(*component) == *type->identity && --wanted == 0)
            return component.get();
    return nullptr;
}

}  // namespace

Address Address::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    // Without a colon the whole text is the path and the member is empty.
    return {text.substr(0, colon), colon == text.npos ? std::string_view() : text.substr(colon + 1)};
}

SceneObject& Address::FindObject(const DataValue& data) const {
    const DataValue::Scope scope = data.GetScope();
    if (!scope.self)
        data.Fail("only a component can refer to an object");
    SceneObject* object = path.starts_with('/') ? scope.top->Find(path.substr(1)) : scope.self->Find(path);
    if (!object)
        data.Fail(fmt::format("there is no object \"{}\", seen from \"{}\"", path, scope.self->Path()));
    return *object;
}

std::pair<std::vector<Component*>, std::string_view> Address::FindMemberOwners(const SceneObject& object) const {
    // "CanvasGroup.alpha" gives that one component and "alpha". If no component bears the first
    // part, the member stays whole, dot included, and all components are candidates.
    if (const size_t dot = member.find('.'); dot != member.npos)
        if (Component* named = FindComponent(object, member.substr(0, dot)))
            return {{named}, member.substr(dot + 1)};

    std::vector<Component*> all;
    for (const auto& component : object.Components())
        all.push_back(component.get());
    return {all, member};
}

void DescribeWhole(Component& component, Fields& fields) {
    PROPERTY("enabled", component.IsEnabled, component.SetEnabled);
    fields.Operation<bool>("SetEnabled", [&component](bool enabled) { component.SetEnabled(enabled); });
    component.Describe(fields);
}

void ReadValue(const DataValue& data, Ref<SceneObject>& object) {
    object = data.IsNull() ? nullptr : &Address::Parse(data.AsString()).FindObject(data);
}

Component* ReadComponent(const DataValue& data, bool (*fits)(const Component&)) {
    if (data.IsNull())
        return nullptr;
    const Address address = Address::Parse(data.AsString());
    const SceneObject& object = address.FindObject(data);
    const Component* named = address.member.empty() ? nullptr : FindComponent(object, address.member);
    // Without a member the first component that fits is taken. A named one must still fit, so
    // naming one of the wrong kind fails.
    for (const auto& component : object.Components())
        if ((address.member.empty() || component.get() == named) && fits(*component))
            return component.get();
    data.Fail(fmt::format("\"{}\" has no component of the kind this field takes", data.AsString()));
}
