#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextDisplay.h"

/// A text in the world, in its object's x and y. It is measured like a sprite, 100 to a world unit, and set in a
/// "box" centred on the object. Its colour is the renderer's; a material for it has "Materials/Text" as its base.
class WorldText final : public Renderer, public TextDisplay {
public:
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

    Vec2 mBox{1000, 200};
    bool mFacesCamera = false;  ///< Keeps the object's place and size, but not its turn.

private:
    std::string_view DefaultMaterial() const override { return "Materials/Text"; }
    Rect Box() override { return {-mBox / 2.0f, mBox / 2.0f}; }
};
