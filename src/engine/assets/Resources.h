#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataValue.h"

/// What the loader knows about a class of asset.
struct AssetKind {
    template <class T>
    static const AssetKind& Of();

    std::span<const std::string_view> extensions;
    bool (*fits)(const Asset&) = nullptr;
    std::shared_ptr<Asset> (*make)() = nullptr;                                  ///< For JSON; null if abstract.
    std::shared_ptr<Asset> (*fromFile)(const std::filesystem::path&) = nullptr;  ///< For any other format.
};

/// Assets by resource name: their path under assets/Resources, without the extension, as in "Prefabs/Cell".
/// Each is loaded once and shared.
class Resources {
public:
    /// Null if there is none. A mistake in its file is logged, and gives null too.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadOrLog(name, AssetKind::Of<T>()));
    }

    /// The whole of a ".json", ".xml" or ".txt" file, read anew each time.
    static std::optional<std::string> LoadText(std::string_view name);

    /// The names in and below a folder, sorted, relative to it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

    static void ReleaseUnused();  ///< Forgets the assets that nothing else holds.
    static void ReleaseAll();

    /// The asset that a value in a file names, or spells out in place. Throws `DataError`.
    static std::shared_ptr<Asset> Read(const DataValue& data, const AssetKind& kind);

    /// `data`, its "base", that one's "base" and so on. Throws `DataError`.
    static std::vector<DataValue> Lineage(const DataValue& data);

    static bool RegisterType(std::string_view name, const AssetKind& kind);

private:
    static std::shared_ptr<Asset> LoadOrLog(std::string_view name, const AssetKind& kind);
    static std::shared_ptr<Asset> LoadOrThrow(std::string_view name, const AssetKind& kind, const DataValue* askedBy);
};

#define PASTE_TOKENS(a, b) a##b
#define PASTE(a, b) PASTE_TOKENS(a, b)
#define NAMED_BY_LINE(name) PASTE(name, __LINE__)

/// Lets a file give this class as its "type".
#define REGISTER_ASSET(Type) \
    [[maybe_unused]] static const bool NAMED_BY_LINE(registered) = Resources::RegisterType(#Type, AssetKind::Of<Type>())

template <std::derived_from<Asset> T>
void ReadValue(const DataValue& data, std::shared_ptr<T>& asset) {
    asset = std::static_pointer_cast<T>(Resources::Read(data, AssetKind::Of<std::remove_const_t<T>>()));
}

template <class T>
const AssetKind& AssetKind::Of() {
    static constexpr std::string_view JSON[] = {".json"};
    static const AssetKind KIND = [] {
        AssetKind kind{JSON, [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
        if constexpr (requires { T::EXTENSIONS; }) {
            kind.extensions = T::EXTENSIONS;
            kind.fromFile = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
                return T::FromFile(file);
            };
        } else if constexpr (std::is_default_constructible_v<T>) {
            kind.make = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
        }
        return kind;
    }();
    return KIND;
}
