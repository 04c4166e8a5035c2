#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/gpu/Shader.h"

/// A shader among the resources. A line `#include "Shaders/Include/Name"` stands for that file's text.
/// Shaders/Include/Common.glsl lists what every shader is given.
class ShaderFile : public Asset, public Shader {
public:
    static constexpr std::string_view EXTENSIONS[] = {".glsl"};
    static std::shared_ptr<ShaderFile> FromFile(const std::filesystem::path& file);

    using Shader::Shader;
};
