#pragma once

#include "engine/render/materials/ShaderValues.h"
#include "engine/scene/Component.h"

class DrawList;
class Material;

/// Base of everything that cameras draw. It shows while it is active and enabled.
///
/// Files and clips know "material", "order", "color", "alpha" and "values"; a clip can also name one of the
/// object's own values that starts with "_".
class Renderer : public Component {
public:
    static Roster<Renderer>& AllEnabled();

    /// Shared with whoever else uses it. Never null.
    const std::shared_ptr<Material>& GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);

    /// The first call replaces the material with a copy that only this renderer has.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Adds what there is to draw; called for each camera that sees its layer.
    virtual void Submit(DrawList& list) = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Color mColor;    ///< Multiplies everything else.
    int mOrder = 0;  ///< Among the opaque, and among the transparent, lower draws first; then the distance decides.
    ShaderValues mValues;  ///< Any but the tint costs this object a draw call of its own.

protected:
    /// The resource used while no material is set.
    virtual std::string_view DefaultMaterial() const { return "Materials/Unlit"; }

private:
    std::shared_ptr<Material> mMaterial;
    bool mOwnsMaterial = false;
    Roster<Renderer>::Seat mSeat;
};
