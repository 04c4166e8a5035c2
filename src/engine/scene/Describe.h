#pragma once

// What a component's source file includes to say how files may use it:
//
//     REGISTER_COMPONENT(Lamp);
//
//     void Lamp::Describe(Fields& fields) {
//         FIELD(mBulb);  // A Ref: a path in the file. An asset: its resource name, or the asset written in place.
//         PROPERTY("glow", Glow, SetGlow);
//         OPERATION(Flicker);
//         OPERATION_WITH(bool, SetLit);
//     }

#include <typeinfo>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"

/// A kind of component that files can name.
struct ComponentType {
    const std::type_info* identity;
    Component& (*addTo)(SceneObject&);

    /// `name` may be qualified; files use what follows the last "::".
    static bool Register(std::string_view name, ComponentType type);
    static const ComponentType* Find(std::string_view name);
};

#define REGISTER_COMPONENT(Type)                                                            \
    [[maybe_unused]] static const bool NAMED_BY_LINE(registered) = ComponentType::Register( \
        #Type, {&typeid(Type), [](SceneObject& object) -> Component& { return object.AddComponent<Type>(); }})

void ReadValue(const DataValue& data, Ref<SceneObject>& object);
Component* ReadComponent(const DataValue& data, bool (*fits)(const Component&));

/// The first `T` on the object at that path, or the one named after a colon: "Panel:Image#2".
template <class T>
void ReadValue(const DataValue& data, Ref<T>& component) {
    const auto fits = [](const Component& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
    component = static_cast<T*>(ReadComponent(data, fits));
}
