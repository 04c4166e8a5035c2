#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

class DataValue;
class Sprite;
class Texture;

/// Values for a shader's uniforms, by name. A uniform takes the value of the object drawn, else of its material,
/// else the global one, else zero.
class ShaderValues {
public:
    /// Tints what is drawn. It travels with each instance, so objects that differ only in it still share a draw call.
    static constexpr std::string_view TINT = "_color";

    static ShaderValues& Global();

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.Channels()); }
    void SetVector(std::string_view name, Vec4 value) { Slot(name).numbers = value; }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    void SetTexture(std::string_view name, std::shared_ptr<const Sprite> sprite);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t Count() const { return mValues.size(); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name, Color otherwise = WHITE) const;
    Vec4 GetVector(std::string_view name) const;             ///< Zero when it is not set.
    const Texture* GetTexture(std::string_view name) const;  ///< Only while drawing.

private:
    struct Value {
        std::string name;
        Vec4 numbers{};
        std::shared_ptr<const Texture> texture;
        std::shared_ptr<const Sprite> sprite;
    };

    const Value* Find(std::string_view name) const;
    Value& Slot(std::string_view name);

    std::vector<Value> mValues;
};

/// Adds the members of an object: each is a number, a list of 2 to 4 numbers, a "#colour" or the name of a sprite.
void ReadValue(const DataValue& data, ShaderValues& values);
