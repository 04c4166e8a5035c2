/*
 * Holds named numbers and textures for shaders, one entry for each name. Setters go through Slot,
 * which adds the entry if needed, and getters through Find, which leaves the list alone. ReadValue
 * fills a set from data and picks the setter by the form of each value. A texture can be given
 * directly or as a sprite, whose texture is looked up when it is asked for.
 */
#include "engine/render/materials/ShaderValues.h"

#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"

// One set shared by all callers, made at the first call.
ShaderValues& ShaderValues::Global() {
    static ShaderValues sGlobal;
    return sGlobal;
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Value& value = Slot(name);
    value.texture = std::move(texture);
    // An entry holds a texture or a sprite, never both. GetTexture prefers the sprite, so an old
    // one left here would hide the new texture.
    value.sprite = nullptr;
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<const Sprite> sprite) {
    Value& value = Slot(name);
    value.texture = nullptr;
    value.sprite = std::move(sprite);
}

Color ShaderValues::GetColor(std::string_view name, Color otherwise) const {
    const Value* value = Find(name);
    // Colours and vectors share the same four numbers, so either can be read back as the other.
    return value ? Color::From(value->numbers) : otherwise;
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    return GetColor(name, CLEAR).Channels();
}

const Texture* ShaderValues::GetTexture(std::string_view name) const {
    const Value* value = Find(name);
    if (!value)
        return nullptr;
    // Null when the name is unknown, and also when the entry holds neither a texture nor a sprite.
    return value->sprite ? value->sprite->WholeTexture().get() : value->texture.get();
}

const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    const auto found = std::ranges::find(mValues, name, &Value::name);
    return found == mValues.end() ? nullptr : &*found;
}

ShaderValues::Value& ShaderValues::Slot(std::string_view name) {
    const auto found = std::ranges::find(mValues, name, &Value::name);
    // Reuses an entry of the same name, so setting a value twice replaces it and names stay
    // unique.
    return found == mValues.end() ? mValues.emplace_back(Value{std::string(name)}) : *found;
}

void ReadValue(const DataValue& data, ShaderValues& values) {
    for (const auto& [name, value] : data.Members()) {
        if (value.IsNumber()) {
            values.SetFloat(name, value.As<float>());
        } else if (value.IsArray()) {
            // Checked before the loop, which would otherwise write past the fourth component.
            if (value.Size() > 4)
                value.Fail("expected at most 4 numbers");
            // Numbers left out stay 0: [1, 2] becomes (1, 2, 0, 0).
            Vec4 numbers{};
            for (std::size_t i = 0; i < value.Size(); ++i)
                numbers[static_cast<int>(i)] = value[i].As<float>();
            values.SetVector(name, numbers);
        } else if (value.AsString().starts_with('#')) {
            // The first character decides: "#ffffff80" is a colour, and text without the # is
            // taken as a reference to a sprite.
            values.SetColor(name, value.As<Color>());
        } else {
            values.SetTexture(name, value.As<std::shared_ptr<Sprite>>());
        }
    }
}
