#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/materials/ShaderValues.h"

class Shader;

/// How a surface is drawn: a shader, its values, and how it mixes with what is behind. In a file:
///
///     {"shader": "Shaders/Lit", "blend": "Alpha", "values": {"_color": "#ffffff80"}}
///
/// It can also set "testsDepth", "writesDepth" (by default only when opaque), "twoSided", "order" and "tag". Its values
/// add to those of its "base".
class Material : public Asset, public ShaderValues {
public:
    /// One that can be changed without touching the others.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    DrawState State() const;
    bool IsTransparent() const { return mBlend != Blend::Opaque; }

    void Describe(Fields& fields) override;
    void Read(const DataValue& data) override;

    std::shared_ptr<const Shader> mShader;
    Blend mBlend = Blend::Opaque;
    bool mTestsDepth = true;
    std::optional<bool> mWritesDepth;
    bool mTwoSided = false;
    int mOrder = 0;    ///< Added to the renderer's.
    std::string mTag;  ///< For cameras that replace shaders.
};
