#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Inherited.h"

class Painter;
class UiRect;

/// A component that takes part in laying out, drawing or pressing the interface, while it is active and enabled.
class Widget : public Component {
public:
    /// The rectangle of its object, which is given one that fills its parent if the file named none.
    UiRect& GetRect() const;

    /// The room that its content wants when it may be `width` wide.
    virtual std::optional<Vec2> PreferredSize(float /*width*/) { return std::nullopt; }

    /// Sizes and places rectangles. Called, parents first, until nothing changes any more.
    virtual void Arrange() {}

    /// Changes what its own object and everything under it inherit.
    virtual void HandDown(Inherited&) const {}

    virtual void Draw(Painter&) {}
    virtual bool CatchesPointer() const { return false; }

private:
    mutable UiRect* mRect = nullptr;  // on the same object, so it lives as long as we do
};
