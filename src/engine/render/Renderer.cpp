/*
 * Keeps the roster of enabled renderers and decides which material each one uses. Materials are
 * shared until OwnMaterial makes a copy, and setting a new one ends that ownership.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"

Roster<Renderer>& Renderer::AllEnabled() {
    static Roster<Renderer> sEnabled;
    return sEnabled;
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    // Loaded at first need; if the default cannot be had, a blank material keeps the result from
    // being null.
    if (!mMaterial)
        mMaterial = Resources::Load<Material>(DefaultMaterial());
    if (!mMaterial)
        mMaterial = std::make_shared<Material>();
    return mMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    mMaterial = std::move(material);
    mOwnsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // The flag is set in the same step as it is read, so later calls return the same copy.
    if (!std::exchange(mOwnsMaterial, true))
        mMaterial = GetMaterial()->Copy();
    return mMaterial;
}

void Renderer::Describe(Fields& fields) {
    fields.Field("material", mMaterial);
    fields.Field("order", mOrder);
    fields.Field("color", mColor);
    fields.Field("values", mValues);
    fields.Field("alpha", mColor.a);
    if (const std::string name{fields.Sought()}; name.starts_with('_')) {
        // Reads fall back to the material until the object has the value; writes go to the
        // object's own values and leave the shared material alone.
        fields.Property(
            name, [this, name] { return (mValues.Has(name) ? mValues : *GetMaterial()).GetVector(name); },
            [this, name](Vec4 value) { mValues.SetVector(name, value); });
    }
}

void Renderer::OnEnable() {
    AllEnabled().Join(*this, mSeat);
}

void Renderer::OnDisable() {
    AllEnabled().Leave(mSeat);
}
