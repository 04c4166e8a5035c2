#pragma once

#include <string_view>
#include <utility>
#include <vector>

class Component;
class DataValue;
class Fields;
class SceneObject;

/// How a file names something in the scene: "path", or "path:member".
///
/// A path starts at the object that the value is written on ("." is that object, ".." its parent), or, with a leading
/// "/", at the top of the file it is written in. A member is a component ("Image", or "Image#2" for the second), a
/// field or an operation ("alpha"), or both ("CanvasGroup.alpha").
struct Address {
    std::string_view path;
    std::string_view member;

    static Address Parse(std::string_view text);

    /// Fails `data` if there is no such object.
    SceneObject& FindObject(const DataValue& data) const;

    /// The components that may own the member, and its name with any component's name taken off.
    std::pair<std::vector<Component*>, std::string_view> FindMemberOwners(const SceneObject& object) const;
};

/// Lists what every component has ("enabled", "SetEnabled"), then what this one describes.
void DescribeWhole(Component& component, Fields& fields);
