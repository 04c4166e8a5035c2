#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

/// The immediate-mode GUI of the editor and the developers' overlays. Use it in a component's `OnGui`:
///
///     const Gui::Area area("Lamp", {{0, 0}, {200, 400}});
///     if (Gui::Button("Flicker"))
///         Flicker();
///
/// Its coordinates are pixels from the TOP left. It costs nothing in a frame in which nobody opens an area.
namespace Gui {

/// A column of controls, for as long as it exists. It is as tall as they are, and scrolls when `room` is too short.
class Area {
public:
    enum class From { Top, Bottom };

    Area(const char* name, Rect room, From from = From::Top);
    Area(const Area&) = delete;
    ~Area();

    void ScrollToTop();
};

/// Gives the controls inside it an identity, so that half-typed text never lands in what takes their place.
class Scope {
public:
    explicit Scope(const void* subject);
    Scope(const Scope&) = delete;
    ~Scope();
};

/// A vertical group, for as long as it exists, in a window of its own that shows nothing, takes no input and covers
/// nothing.
class Group {
public:
    explicit Group(const char* name);
    Group(const Group&) = delete;
    ~Group();
};

enum class Characters { Any, Digits, DigitsAndMinus };

void Label(std::string_view text, Color color = WHITE);
bool Button(std::string_view label, float height = 0);  ///< As wide as the area. True when it is clicked.
bool SmallButton(std::string_view label);               ///< As wide as its label.
bool Toggle(std::string_view label, bool& on);          ///< True when it is flipped.

/// True when `text` was edited. While it has the keyboard it shows what was typed, whatever `text` becomes. The name
/// does not show.
bool TextField(std::string_view name, std::string& text, Characters allowed = Characters::Any);

void SameLine();  ///< The next control goes beside the last, if there is room.
void NewLine();   ///< Takes that back.

/// A surface to paint on, which fills `place` and shows a part of something `contentWidth` wide. Those that are given
/// the same `scroll` move together. What is painted is placed from the top left of the content.
class Strip {
public:
    Strip(const void* subject, Rect place, float contentWidth, float& scroll);
    Strip(const Strip&) = delete;
    ~Strip();

    void Fill(Rect rect, Color color) const;
    void Write(Vec2 place, std::string_view text) const;

private:
    Vec2 mOrigin{};
};

float LineHeight();
bool IsTyping();  ///< A text field has the keyboard.

// About the last frame. These two count from the bottom left, as the pointer does.

bool Covers(Vec2 point);
/// The middle of a control with that label or name; "remove#2" is the second.
std::optional<Vec2> PlaceOf(std::string_view label);
std::vector<Vec2> ControlPlaces();  ///< The middle of every control.

// For the engine.
void EndFrame();
void Draw(Int2 window);
void Shutdown();

}  // namespace Gui
