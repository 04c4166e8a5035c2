/*
 * Gives the editor strict number parsing, delayed-free removal of objects, screen columns, a
 * typing check and messages that go to both the log and the screen.
 */
#include "editor/Editing.h"

#include <charconv>

#include "editor/screen/EditorUI.h"
#include "engine/gui/Gui.h"
#include "engine/input/Screen.h"
#include "engine/widgets/controls/InputField.h"
#include "platform/Log.h"

namespace Editing {
namespace {

constexpr float GAP = 4;  // pixels
constexpr float LARGEST_DECIMAL = 1e6f;

// The whole text must be the number: "12" gives 12, while "12a", " 12", "+12" and a value too
// large for the type give nothing.
template <class Number>
std::optional<Number> Read(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

void Tell(Log::Severity severity, const std::string& text) {
    // The log gets the text even when there is no EditorUI to show it. On the screen, warnings and
    // errors carry the same flag.
    Log::Write(severity, text);
    if (EditorUI::sInstance)
        EditorUI::sInstance->ShowStatus(text, severity != Log::Severity::Info);
}

}  // namespace

void Discard(SceneObject* object) {
    if (!object)
        return;
    // Switched off first, so the object is out of play at once, whenever the destruction itself
    // takes effect.
    object->SetActive(false);
    object->Destroy();
}

void DiscardChildren(SceneObject* parent) {
    if (parent)
        for (const auto& child : parent->Children())
            Discard(child.get());
}

std::optional<int> ReadInt(std::string_view text) {
    return Read<int>(text);
}

float ReadDecimal(std::string_view text) {
    const float number = Read<float>(text).value_or(0);
    // NaN, which from_chars accepts, fails this comparison and so gives 0 too, as infinity does.
    return std::abs(number) <= LARGEST_DECIMAL ? number : 0;
}

std::string PositionText(Int3 pos) {
    return fmt::format("({}, {}, {})", pos.x, pos.y, pos.z);
}

// The gap is taken on the left only, so neighbours stay apart: on a screen 1000 wide, Column(0.2,
// 0.125) spans 204 to 325 and Column(0.325, 0.125) starts at 329.
Rect Column(float left, float width) {
    const Vec2 screen = Screen::Size();
    return {{left * screen.x + GAP, GAP}, {(left + width) * screen.x, screen.y - GAP}};
}

bool IsTyping() {
    return Gui::IsTyping() || InputField::IsAnyEditing();
}

void Report(const std::string& news) {
    Tell(Log::Severity::Info, news);
}

void ReportWarning(const std::string& warning) {
    Tell(Log::Severity::Warning, warning);
}

void ReportError(const std::string& error) {
    Tell(Log::Severity::Error, error);
}

}  // namespace Editing
