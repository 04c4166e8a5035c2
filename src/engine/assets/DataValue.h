#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

class SceneObject;
struct DataMember;
struct JsonFile;

/// A mistake in a file. The message names the file and the place.
class DataError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a JSON file that knows where it stands. Asking it for what it is not throws `DataError`.
/// Files stay in memory, so a value, its texts and its keys can be kept.
class DataValue {
public:
    /// Where paths start, for a value that is set on a component.
    struct Scope {
        SceneObject* self = nullptr;
        SceneObject* top = nullptr;
    };

    /// Parses a file. A key that appears twice in one object is a mistake.
    static DataValue Parse(std::string fileName, std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    const std::string& AsString() const;

    /// Reads any type that has a `ReadValue`.
    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    size_t Size() const;  ///< Of an array.
    DataValue operator[](size_t index) const;
    std::vector<DataValue> Items() const;

    DataValue operator[](std::string_view key) const;  ///< Of an object; the key must be there.
    std::optional<DataValue> Find(std::string_view key) const;
    std::vector<DataMember> Members() const;  ///< In file order, without the comments (keys that start with "//").

    [[noreturn]] void Fail(std::string_view why) const;
    std::string_view FileStem() const;  ///< "Ok" of "Resources/Prefabs/Ok.json".
    const nlohmann::ordered_json& Json() const { return *mJson; }

    Scope GetScope() const { return mScope; }
    DataValue InScope(Scope scope) const { return {mFile, mJson, scope}; }

private:
    DataValue(const JsonFile* file, const nlohmann::ordered_json* json, Scope scope)
        : mFile(file), mJson(json), mScope(scope) {}

    const JsonFile* mFile;
    const nlohmann::ordered_json* mJson;
    Scope mScope;
};

struct DataMember {
    std::string_view key;
    DataValue value;
};

// To teach files a new type, overload ReadValue beside it, or give it a `void Describe(Fields&)`.

void ReadValue(const DataValue& data, bool& value);
void ReadValue(const DataValue& data, int& value);
void ReadValue(const DataValue& data, int64_t& value);
void ReadValue(const DataValue& data, float& value);
void ReadValue(const DataValue& data, std::string& value);
void ReadValue(const DataValue& data, Color& color);  ///< "#rrggbb", "#rrggbbaa", or 3 or 4 numbers.

/// A list of numbers, or one number for every axis.
template <int AXES, class T>
void ReadValue(const DataValue& data, glm::vec<AXES, T>& vector) {
    if (!data.IsNumber() && data.Size() != AXES)
        data.Fail("expected " + std::to_string(AXES) + " numbers");
    for (int axis = 0; axis < AXES; ++axis)
        ReadValue(data.IsNumber() ? data : data[axis], vector[axis]);
}

/// By name.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const DataValue& data, Enum& value) {
    const std::optional<Enum> named = EnumFromName<Enum>(data.AsString());
    if (!named)
        data.Fail("\"" + data.AsString() + "\" is not one of the choices");
    value = *named;
}

template <class T>
void ReadValue(const DataValue& data, std::optional<T>& value) {
    if (data.IsNull())
        value.reset();
    else
        value = data.As<T>();
}

template <class T>
void ReadValue(const DataValue& data, std::vector<T>& list) {
    list.clear();
    list.resize(data.Size());
    for (size_t i = 0; i < list.size(); ++i)
        ReadValue(data[i], list[i]);
}

template <class T, size_t COUNT>
void ReadValue(const DataValue& data, std::array<T, COUNT>& list) {
    if (data.Size() != COUNT)
        data.Fail("expected " + std::to_string(COUNT) + " items");
    for (size_t i = 0; i < COUNT; ++i)
        ReadValue(data[i], list[i]);
}

template <class T, class Compare>
void ReadValue(const DataValue& data, std::map<std::string, T, Compare>& map) {
    map.clear();
    for (const auto& [key, value] : data.Members())
        ReadValue(value, map[std::string(key)]);
}
