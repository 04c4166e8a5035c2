#pragma once

#include <map>
#include <string>
#include <variant>

class Files;

/// Addresses, ids and switches that can differ between installations. The game reads them and never writes them.
/// Each is a text, a number or a flag in a "config.json"; one inside an object is named "object.member".
/// A setting that is missing, or of another kind, reads as empty, 0 or false.
class Configuration {
public:
    using Value = std::variant<std::string, double, bool>;

    static constexpr const char* FILE_NAME = "config.json";

    /// Takes every setting from the file in `defaults`, and throws `FileError` when it cannot. The file in `overrides`
    /// may be missing; what it gets wrong is left out with a warning.
    void Load(const Files& defaults, const Files& overrides);

    std::string Text(std::string_view name) const;
    double Number(std::string_view name) const;
    bool Flag(std::string_view name) const;

    void Set(const std::string& name, Value value) { mValues[name] = std::move(value); }  ///< For this run only.

private:
    using Values = std::map<std::string, Value, std::less<>>;

    static Values Read(const Files& folder);
    void Override(const Values& overrides);
    template <class T>
    T Get(std::string_view name) const;

    Values mValues;
};
