/*
 * Flattens a JSON file into a map of named settings and looks them up by type. The defaults are
 * loaded first because they fix which names exist and what kind each has; an override can then
 * only replace a value with one of the same kind.
 */
#include "platform/storage/Configuration.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace {

// Every JSON number becomes a double, so 5 in one file can override 0.5 in the other.
Configuration::Value ValueOf(const nlohmann::json& value, const std::string& name) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>();
    throw std::invalid_argument(fmt::format("\"{}\" is not a text, a number or a flag", name));
}

}  // namespace

void Configuration::Load(const Files& defaults, const Files& overrides) {
    mValues = Read(defaults);
    if (!overrides.Exists(FILE_NAME))
        return;
    try {
        // Read builds its whole map before anything is overridden, so one bad value in the file
        // leaves all the defaults as they were.
        Override(Read(overrides));
    } catch (const FileError& error) {
        Log::Warning("{}; using the default settings", error.what());
    }
}

template <class T>
T Configuration::Get(std::string_view name) const {
    const auto entry = mValues.find(name);
    const T* value = entry == mValues.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T{};
}

std::string Configuration::Text(std::string_view name) const {
    return Get<std::string>(name);
}

double Configuration::Number(std::string_view name) const {
    return Get<double>(name);
}

bool Configuration::Flag(std::string_view name) const {
    return Get<bool>(name);
}

Configuration::Values Configuration::Read(const Files& folder) {
    // Stays outside the try block: its FileError would otherwise be caught below and wrapped a
    // second time.
    const std::string text = folder.ReadText(FILE_NAME);
    const auto failure = [&](std::string_view reason) {
        return FileError(fmt::format("{}: {}", (folder.Folder() / FILE_NAME).c_str(), reason));
    };
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object())
            throw std::invalid_argument("it is not a JSON object");
        Values values;
        for (const auto& [name, value] : root.items()) {
            if (!value.is_object()) {
                values[name] = ValueOf(value, name);
                continue;
            }
            // Only one level is flattened: {"a": {"b": 1}} gives "a.b" = 1, while an object or a
            // list inside "a" makes ValueOf throw, and the whole read fails.
            for (const auto& [member, inner] : value.items())
                values[name + "." + member] = ValueOf(inner, name + "." + member);
        }
        return values;
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the file, which may hold a password.
        throw failure(fmt::format("the JSON is malformed at byte {}", error.byte));
    } catch (const std::exception& error) {
        throw failure(error.what());
    }
}

void Configuration::Override(const Values& overrides) {
    for (const auto& [name, value] : overrides) {
        const auto entry = mValues.find(name);
        if (entry == mValues.end())
            Log::Warning("{}: there is no setting \"{}\"", FILE_NAME, name);
        else if (entry->second.index() != value.index())
            Log::Warning("{}: \"{}\" has the wrong kind of value", FILE_NAME, name);
        else
            entry->second = value;
    }
}
