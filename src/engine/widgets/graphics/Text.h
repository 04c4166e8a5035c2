#pragma once

#include "engine/text/TextDisplay.h"
#include "engine/widgets/graphics/Graphic.h"

class Material;

/// A text in its object's rectangle: centred, wrapped and shrunk to fit unless told otherwise. The pointer goes
/// through it. `TextDisplay` has the rest of what it can do.
class Text final : public Graphic, public TextDisplay {
public:
    Text() : Graphic(false) {}

    Color GetColor() const override { return Paint().color; }
    void SetColor(Color color) override { Paint().color = color; }

    /// Only its colours count; see "Materials/Text".
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }

    void Describe(Fields& fields) override;
    std::optional<Vec2> PreferredSize(float width) override { return mBlock.Measure(width); }
    void Draw(Painter& painter) override;

private:
    Rect Box() override;
    void OnContentChanged() override;

    std::shared_ptr<Material> mMaterial;
};
