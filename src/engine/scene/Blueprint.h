#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataValue.h"
#include "engine/scene/Layer.h"

struct ComponentType;

/// One object of a scene or template file, with its bases already merged in.
struct Blueprint {
    struct Setting {
        DataMember member;
        int depth;  ///< How far the object lies below the top of the file that this was written in.
    };

    struct Piece {
        std::string_view label;
        const ComponentType* type;
        std::vector<Setting> settings;
    };

    /// Reads a whole file, or a template written in place.
    static Blueprint Read(const DataValue& data, std::string_view name);

    std::string_view name;
    std::optional<Layer> layer;
    std::vector<Piece> components;  ///< The transform comes first.
    std::vector<Blueprint> children;

private:
    void Apply(const DataValue& data, int depth);
    void ApplyComponent(const DataMember& component, int depth);
    void ApplyChild(std::string_view path, const DataValue& data, int depth);
};
