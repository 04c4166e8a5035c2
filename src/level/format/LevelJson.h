#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

/// Level files keep their keys in a fixed order.
using LevelJson = nlohmann::ordered_json;

/// Says what is wrong with a level file.
struct LevelFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws LevelFileError unless the text is one JSON object.
LevelJson ParseLevelJson(std::string_view text);

/// Reads the keys of one object of a level file. A missing key leaves its field alone and answers false; a value of
/// the wrong kind throws LevelFileError.
class RecordReader {
public:
    explicit RecordReader(const LevelJson& object);

    bool Read(const char* key, bool& field) const;
    bool Read(const char* key, int& field) const;  ///< Takes the number's integer part.
    bool Read(const char* key, float& field) const;
    bool Read(const char* key, std::string& field) const;

    /// Reads the keys `prefix` + "x", "y" and "z".
    template <class Vector>
    void ReadTriple(Vector& field, const std::string& prefix = "") const {
        Read((prefix + 'x').c_str(), field.x);
        Read((prefix + 'y').c_str(), field.y);
        Read((prefix + 'z').c_str(), field.z);
    }

    const LevelJson* Find(const char* key) const;
    std::optional<std::span<const LevelJson>> List(const char* key) const;

private:
    std::optional<double> Number(const char* key, double limit) const;

    const LevelJson& mObject;
};

/// The shortest number that reads back as `value`: 0.1, not 0.10000000149.
LevelJson JsonNumber(float value);

/// Writes the keys `prefix` + "x", "y" and "z".
void WriteTriple(LevelJson& object, Vec3 value, const std::string& prefix = "");
