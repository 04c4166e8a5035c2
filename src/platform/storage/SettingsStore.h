#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

class Files;

/// Small values kept from launch to launch under a key. A key that is missing, or that holds another kind of value,
/// reads as the fallback. The main loop saves changes every few seconds, and when the game pauses or quits.
class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    static constexpr const char* DAMAGED_FILE_NAME = "preferences.damaged";

    /// Empty until `Load`. `files` must outlive the store.
    explicit SettingsStore(Files& files) : mFiles(files) {}

    /// A file that cannot be understood is set aside, with a warning, and the store starts empty.
    void Load();
    /// Writes what changed. On a failure it warns, answers false and keeps the changes for the next time.
    bool Save();

    int GetInt(std::string_view key, int fallback = 0) const;
    int64_t GetInt64(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    bool HasKey(std::string_view key) const { return mValues.contains(key); }

    void SetInt(std::string_view key, int value) { SetInt64(key, value); }
    void SetInt64(std::string_view key, int64_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value);  ///< One that is not finite deletes the key.
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    using Value = std::variant<int64_t, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Parse(const std::string& text);
    void SetAside(std::string_view reason);

    Files& mFiles;
    std::map<std::string, Value, std::less<>> mValues;
    bool mChanged = false;
    bool mFailing = false;  // The last save failed.
};
