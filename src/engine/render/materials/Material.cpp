/*
 * Reads a material from data and turns its settings into the state for drawing. Describe handles
 * the plain fields, while Read gathers the shader values from the material and those it is based
 * on.
 */
#include "engine/render/materials/Material.h"

#include <ranges>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/materials/ShaderFile.h"

DrawState Material::State() const {
    // Unless the file says otherwise, only opaque materials write depth; a transparent one would
    // hide what is drawn behind it later.
    return {mBlend, mTestsDepth, mWritesDepth.value_or(!IsTransparent()), !mTwoSided};
}

void Material::Describe(Fields& fields) {
    if (const DataValue* shader = fields.Take("shader"))
        mShader = shader->As<std::shared_ptr<ShaderFile>>();
    fields.Field("blend", mBlend);
    fields.Field("testsDepth", mTestsDepth);
    fields.Field("writesDepth", mWritesDepth);
    fields.Field("twoSided", mTwoSided);
    fields.Field("order", mOrder);
    fields.Field("tag", mTag);
    // Only taken here; Read merges the values over the whole lineage.
    fields.Take("values");
}

void Material::Read(const DataValue& data) {
    Asset::Read(data);
    const std::vector<DataValue> lineage = Resources::Lineage(data);
    // Goes from the end of the lineage to its front. A value read later replaces one of the same
    // name, so the front has the last word, and names it lacks keep what came before.
    for (const DataValue& ancestor : std::views::reverse(lineage)) {
        if (const auto values = ancestor.Find("values"))
            ReadValue(*values, static_cast<ShaderValues&>(*this));
    }
}
