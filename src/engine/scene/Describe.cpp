/*
 * Keeps the table through which files find component types by name; Register fills it during
 * static initialisation, so the table is built on first use.
 */
#include "engine/scene/Describe.h"

#include <unordered_map>

namespace {

std::unordered_map<std::string_view, ComponentType>& ComponentTypes() {
    static std::unordered_map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

bool ComponentType::Register(std::string_view name, ComponentType type) {
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name; "game::Lamp" becomes "Lamp".
    // A duplicate name returns false.
    return ComponentTypes().emplace(name.substr(name.rfind(':') + 1), type).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = ComponentTypes().find(name);
    return found == ComponentTypes().end() ? nullptr : &found->second;
}
