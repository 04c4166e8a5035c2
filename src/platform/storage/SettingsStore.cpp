/*
 * Holds preferences in memory and keeps them in a JSON file. Setting and deleting touch only the
 * map and note that it changed; Save then writes the whole map, or nothing when there is no
 * change. Load drops what is in memory, unsaved changes too, and moves a file that it cannot parse
 * out of the way of the next save.
 */
#include "platform/storage/SettingsStore.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/storage/Files.h"

void SettingsStore::Load() {
    mValues.clear();
    mChanged = false;
    if (!mFiles.Exists(FILE_NAME))
        return;
    try {
        Parse(mFiles.ReadText(FILE_NAME));
    } catch (const std::exception& error) {
        // Parse may have stored some values before it threw.
        mValues.clear();
        SetAside(error.what());
    }
}

bool SettingsStore::Save() {
    if (!mChanged)
        return true;
    // Starts as an object because an empty map would otherwise be written as null, which Parse
    // refuses.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : mValues)
        std::visit([&, &key = key](const auto& held) { object[key] = held; }, value);
    try {
        // Bytes that are not valid UTF-8 are replaced. By default the library throws its own
        // exception for them, which the handler below does not catch.
        mFiles.WriteText(FILE_NAME, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        // A full disk fails every later try too: one warning until it has room again.
        if (!std::exchange(mFailing, true))
            Log::Warning("The preferences were not saved. {}", error.what());
        return false;
    }
    // Cleared only after a write that worked, so a failed save is tried again at the next call.
    mChanged = mFailing = false;
    return true;
}

template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const {
    const auto entry = mValues.find(key);
    const T* value = entry == mValues.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int64_t value = GetInt64(key, fallback);
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback, not a wrapped number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t SettingsStore::GetInt64(std::string_view key, int64_t fallback) const {
    return Get(key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: the library would write null, and Parse would then refuse the
    // whole file. Without the key, reads give the fallback.
    std::isfinite(value) ? Set(key, value) : DeleteKey(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    mChanged |= mValues.erase(std::string(key)) > 0;
}

void SettingsStore::DeleteAll() {
    mChanged |= !mValues.empty();
    mValues.clear();
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = mValues.try_emplace(std::string(key));
    // A new key is a change even when its value equals the empty one that try_emplace has just put
    // in.
    mChanged |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void SettingsStore::Parse(const std::string& text) {
    const nlohmann::json object = nlohmann::json::parse(text);
    if (!object.is_object())
        throw std::runtime_error("it is not a JSON object");
    for (const auto& [key, value] : object.items()) {
        // What is neither an integer nor a number within float's range must be a text. For 1e300,
        // a flag or null, the last branch throws, and Load sets the file aside.
        if (value.is_number_integer())
            mValues[key] = value.get<int64_t>();
        else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
            mValues[key] = value.get<float>();
        else
            mValues[key] = value.get<std::string>();
    }
}

void SettingsStore::SetAside(std::string_view reason) {
    Log::Warning("{} is damaged and is set aside as {}: {}", FILE_NAME, DAMAGED_FILE_NAME, reason);
    try {
        mFiles.Move(FILE_NAME, DAMAGED_FILE_NAME);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
}
