/*
 * Loads a shader's text with its includes put in place, and names the shader after the file
 * without its extension.
 */
#include "engine/render/materials/ShaderFile.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/assets/AssetFolder.h"
#include "engine/assets/DataValue.h"

namespace {

constexpr std::string_view INCLUDE = "#include \"";
constexpr int DEEPEST_INCLUDE = 8;

std::string WithIncludes(const std::filesystem::path& file, int depth) {
    std::ifstream lines(file);
    std::string text;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // An include counts only at the very start of a line; an indented one stays in the text as
        // it is.
        if (!line.starts_with(INCLUDE)) {
            text += line + '\n';
            continue;
        }
        // Takes what lies between the quotes: "Shaders/Include/Common" leads to
        // Resources/Shaders/Include/Common.glsl.
        const std::string name = line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size());
        const auto included = AssetFolder::Locate(fmt::format("Resources/{}.glsl", name));
        // The file itself is at depth 0, so includes can nest 8 deep. The limit is what ends a
        // file that includes itself.
        if (!included || depth == DEEPEST_INCLUDE)
            throw DataError(fmt::format("{}:{}: \"{}\" is missing or includes itself", file.string(), number, name));
        text += fmt::format("{}#line {}\n", WithIncludes(*included, depth + 1), number + 1);
    }
    return text;
}

}  // namespace

std::shared_ptr<ShaderFile> ShaderFile::FromFile(const std::filesystem::path& file) {
    return std::make_shared<ShaderFile>(file.stem().string(), WithIncludes(file, 0));
}
