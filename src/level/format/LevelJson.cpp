/*
 * Turns level text into JSON and carries single values between JSON and typed fields.
 * ParseLevelJson yields the root object, a RecordReader then wraps one object at a time, and the
 * Read overloads look their key up through Find before they check its kind and fill the field.
 * JsonNumber and WriteTriple go the other way.
 */
#include "level/format/LevelJson.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// The format itself goes seven deep. Copying a JSON value recurses, so a bottomless file could exhaust the stack.
constexpr int MAX_NESTING = 32;

void Require(bool holds, const char* key, const char* expected) {
    if (!holds)
        throw LevelFileError(fmt::format("\"{}\" must be {}", key, expected));
}

// The parser calls this as it goes, and true keeps the value. LevelFileError is no
// LevelJson::exception, so the throw passes the catch in ParseLevelJson with its message
// unchanged.
bool RefuseDeepNesting(int depth, LevelJson::parse_event_t, LevelJson&) {
    if (depth > MAX_NESTING)
        throw LevelFileError("the text is nested too deeply");
    return true;
}

}  // namespace

LevelJson ParseLevelJson(std::string_view text) {
    try {
        LevelJson json = LevelJson::parse(text, RefuseDeepNesting);
        if (!json.is_object())
            throw LevelFileError("the text is not a JSON object");
        return json;
    } catch (const LevelJson::exception& error) {
        throw LevelFileError(error.what());
    }
}

RecordReader::RecordReader(const LevelJson& object) : mObject(object) {
    // Without this check a non-object would pass for an object with no keys, since find answers
    // end() for it.
    if (!object.is_object())
        throw LevelFileError(fmt::format("a record must be an object, not {}", object.type_name()));
}

const LevelJson* RecordReader::Find(const char* key) const {
    const auto found = mObject.find(key);
    return found == mObject.end() ? nullptr : &*found;
}

std::optional<std::span<const LevelJson>> RecordReader::List(const char* key) const {
    const LevelJson* value = Find(key);
    if (!value)
        return std::nullopt;
    Require(value->is_array(), key, "an array");
    // The span points into the JSON and must not outlive it. An empty array gives an empty span,
    // not nullopt.
    return value->get_ref<const LevelJson::array_t&>();
}

std::optional<double> RecordReader::Number(const char* key, double limit) const {
    const LevelJson* value = Find(key);
    if (!value)
        return std::nullopt;
    Require(value->is_number(), key, "a number");
    // Keeps the casts in the Read overloads within range. The limit counts both ways: for int,
    // 2147483647 passes and -2147483648 is refused.
    Require(std::abs(value->get<double>()) <= limit, key, "a smaller number");
    return value->get<double>();
}

bool RecordReader::Read(const char* key, bool& field) const {
    const LevelJson* value = Find(key);
    if (value) {
        Require(value->is_boolean(), key, "true or false");
        field = value->get<bool>();
    }
    return value;
}

bool RecordReader::Read(const char* key, int& field) const {
    const auto number = Number(key, std::numeric_limits<int>::max());
    if (number)
        field = static_cast<int>(*number);
    return number.has_value();
}

bool RecordReader::Read(const char* key, float& field) const {
    const auto number = Number(key, std::numeric_limits<float>::max());
    if (number)
        field = static_cast<float>(*number);
    return number.has_value();
}

bool RecordReader::Read(const char* key, std::string& field) const {
    const LevelJson* value = Find(key);
    if (value) {
        Require(value->is_string(), key, "a string");
        field = value->get<std::string>();
    }
    return value;
}

LevelJson JsonNumber(float value) {
    // A whole value becomes an integer, so 3.0 is written as 3. The limit rounds up to 2147483648
    // as a float, and the strict comparison keeps the cast in range.
    if (value == std::trunc(value) && std::abs(value) < static_cast<float>(std::numeric_limits<int>::max()))
        return static_cast<int>(value);
    const std::string digits = fmt::format("{}", value);
    double shortest = value;
    // Widening 0.1f would keep its float error; its shortest digits, read as a double, give 0.1.
    std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
    return shortest;
}

void WriteTriple(LevelJson& object, Vec3 value, const std::string& prefix) {
    object[prefix + 'x'] = JsonNumber(value.x);
    object[prefix + 'y'] = JsonNumber(value.y);
    object[prefix + 'z'] = JsonNumber(value.z);
}
