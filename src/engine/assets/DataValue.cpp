/*
 * Parses JSON into files that stay in memory and hands out light views into them. A view points to
 * its file and its value, and passes its scope down to items and members. The accessors check the
 * kind of value first and end in `Fail` on a mismatch, which searches the file for the value's
 * place and throws. The `ReadValue` overloads build on these accessors and on one another.
 */
#include "engine/assets/DataValue.h"

#include <deque>
#include <limits>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

struct JsonFile {
    std::string name;
    Json root;
};

namespace {

constexpr int DEEPEST_NESTING = 200;

Json ParseStrictly(const std::string& fileName, std::string_view text) {
    // One set for each object still open, the innermost last, so that the same key may occur in
    // different objects.
    std::vector<std::set<std::string>> keysSeen;
    const auto check = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // The limit also bounds the recursion of `PlaceOf`.
        if (depth > DEEPEST_NESTING)
            throw DataError(fmt::format("{}: nested more than {} deep", fileName, DEEPEST_NESTING));
        if (event == Json::parse_event_t::object_start)
            keysSeen.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keysSeen.pop_back();
        else if (event == Json::parse_event_t::key && parsed != "//" &&
                 !keysSeen.back().insert(parsed.get<std::string>()).second)
            throw DataError(fmt::format("{}: the key {} appears twice in one object", fileName, parsed.dump()));
        return true;
    };
    try {
        // A `DataError` thrown by the check is no `Json::exception`, so it passes the handler
        // below unchanged.
        return Json::parse(text, check);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();  // "[json.exception...] parse error at line 3, column 1: ..."
        throw DataError(fmt::format("{}: {}", fileName, message.substr(message.find("] ") + 2)));
    }
}

// Found by search, so that values need not carry their place until something is wrong.
std::optional<std::string> PlaceOf(const Json& wanted, const Json& within) {
    // Compares addresses, not contents, so an equal value elsewhere is not mistaken for this one.
    // In {"a": [5, 5]} the second 5 gives "/a/1"; the root gives an empty text.
    if (&within == &wanted)
        return "";
    if (within.is_structured())
        for (const auto& item : within.items())
            if (const auto below = PlaceOf(wanted, item.value()))
                return "/" + item.key() + *below;
    return std::nullopt;
}

}  // namespace

DataValue DataValue::Parse(std::string fileName, std::string_view text) {
    // A deque does not move its elements when it grows at the end, so the pointers in earlier
    // values hold. It is not destroyed at exit either, so values in static objects stay valid.
    static auto& files = *new std::deque<JsonFile>;
    auto root = ParseStrictly(fileName, text);
    // The pointers are taken only once the tree is in its final place.
    const JsonFile& file = files.emplace_back(std::move(fileName), std::move(root));
    return {&file, &file.root, {}};
}

bool DataValue::IsNull() const {
    return mJson->is_null();
}

bool DataValue::IsBool() const {
    return mJson->is_boolean();
}

bool DataValue::IsNumber() const {
    return mJson->is_number();
}

bool DataValue::IsString() const {
    return mJson->is_string();
}

bool DataValue::IsArray() const {
    return mJson->is_array();
}

bool DataValue::IsObject() const {
    return mJson->is_object();
}

const std::string& DataValue::AsString() const {
    if (!IsString())
        Fail("expected a text");
    return mJson->get_ref<const std::string&>();
}

size_t DataValue::Size() const {
    if (!IsArray())
        Fail("expected a list");
    return mJson->size();
}

DataValue DataValue::operator[](size_t index) const {
    // `Size` also refuses anything but an array, before the index is used. Index 2 in a list of 2
    // fails with "at least 3 items".
    if (index >= Size())
        Fail(fmt::format("expected at least {} items", index + 1));
    return {mFile, &(*mJson)[index], mScope};
}

std::vector<DataValue> DataValue::Items() const {
    std::vector<DataValue> items;
    items.reserve(Size());
    for (const auto& item : *mJson)
        items.push_back({mFile, &item, mScope});
    return items;
}

DataValue DataValue::operator[](std::string_view key) const {
    const std::optional<DataValue> found = Find(key);
    if (!found)
        Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

// Goes through `Members`, so comment keys are not found, and a value that is no object throws
// instead of giving nullopt. Each call builds the whole list; for many lookups, keep the result of
// `Members`.
std::optional<DataValue> DataValue::Find(std::string_view key) const {
    for (const DataMember& member : Members())
        if (member.key == key)
            return member.value;
    return std::nullopt;
}

std::vector<DataMember> DataValue::Members() const {
    if (!IsObject())
        Fail("expected an object");
    std::vector<DataMember> members;
    members.reserve(mJson->size());
    // Iterates the stored object itself, because the keys handed out are views of its texts.
    for (const auto& [key, value] : mJson->get_ref<const nlohmann::ordered_json::object_t&>())
        if (!key.starts_with("//"))
            members.push_back({key, {mFile, &value, mScope}});
    return members;
}

void DataValue::Fail(std::string_view why) const {
    const std::string place = PlaceOf(*mJson, mFile->root).value_or("");
    throw DataError(fmt::format("{} at {}: {}", mFile->name, place.empty() ? "/" : place, why));
}

std::string_view DataValue::FileStem() const {
    // Without a "/", `rfind` gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string_view name = std::string_view(mFile->name).substr(mFile->name.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

void ReadValue(const DataValue& data, bool& value) {
    if (!data.IsBool())
        data.Fail("expected true or false");
    value = data.Json().get<bool>();
}

void ReadValue(const DataValue& data, int64_t& value) {
    // A number written as 1.0 is stored as floating point and is refused.
    if (!data.Json().is_number_integer())
        data.Fail("expected a whole number");
    value = data.Json().get<int64_t>();
}

void ReadValue(const DataValue& data, int& value) {
    const auto wide = data.As<int64_t>();
    // Read wide first, so that 3000000000 is reported instead of being cut to fit.
    if (!std::in_range<int>(wide))
        data.Fail("the number is too large");
    value = static_cast<int>(wide);
}

void ReadValue(const DataValue& data, float& value) {
    // The kind is tested first, since `get<double>` throws the library's own error for a text.
    // 1e39 is a number, but beyond the range of a float, and fails too.
    if (!data.IsNumber() || std::abs(data.Json().get<double>()) > std::numeric_limits<float>::max())
        data.Fail("expected a number");
    value = data.Json().get<float>();
}

void ReadValue(const DataValue& data, std::string& value) {
    value = data.AsString();
}

void ReadValue(const DataValue& data, Color& color) {
    if (data.IsArray()) {
        // Three numbers get alpha 1; a list of any length but 3 must have 4.
        color = Color::From(data.Size() == 3 ? Vec4(data.As<Vec3>(), 1) : data.As<Vec4>());
        return;
    }
    const std::optional<Color> parsed = Color::Parse(data.AsString());
    if (!parsed)
        data.Fail("expected a colour, \"#rrggbb\" or \"#rrggbbaa\"");
    color = *parsed;
}
