#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

/// Small things that all of the editor's tools need.
namespace Editing {

/// Destroys an object, and takes it out of sight and out of reach at once. Nothing for null.
void Discard(SceneObject* object);
void DiscardChildren(SceneObject* parent);

/// The `T` of the object at that path, or null.
template <class T>
T* Part(SceneObject& whole, std::string_view path) {
    const SceneObject* part = whole.Find(path);
    return part ? part->GetComponent<T>() : nullptr;
}

std::optional<int> ReadInt(std::string_view text);
float ReadDecimal(std::string_view text);  ///< 0 when it is no number, or an absurd one.
std::string PositionText(Int3 pos);        ///< "(2, 0, 3)"

/// A full-height strip of the screen for a panel of the GUI. Both are shares of the screen's width.
Rect Column(float left, float width);

/// Some field has the keyboard, so keys are not commands.
bool IsTyping();

/// Logs it, and tells the designer on the screen.
void Report(const std::string& news);
void ReportWarning(const std::string& warning);
void ReportError(const std::string& error);

}  // namespace Editing
