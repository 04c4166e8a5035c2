/*
 * Turns names and JSON values into shared assets, and remembers both. A value goes through `Read`:
 * a text is loaded by name, anything else but null is built in place from the kind its lineage
 * names. Named assets are kept by path, and a second table maps JSON values straight to their
 * assets. Loading can re-enter itself when one asset refers to another, so an unfinished one is
 * marked to reveal cycles.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/assets/AssetFolder.h"
#include "platform/Log.h"

namespace {

std::map<std::string, std::shared_ptr<Asset>, std::less<>> sLoaded;  // By path. Null while it is being read.

// What each value in a file came to, so that copies of a template neither look up names nor re-read what is in place.
std::unordered_map<const nlohmann::ordered_json*, std::shared_ptr<Asset>> sResolved;

std::unordered_map<std::string_view, const AssetKind*>& NamedKinds() {
    // Made on the first call, so that registrations during static initialisation find it ready.
    static std::unordered_map<std::string_view, const AssetKind*> kinds;
    return kinds;
}

std::string PathOf(std::string_view name, std::string_view extension) {
    return fmt::format("Resources/{}{}", name, extension);
}

[[noreturn]] void Refuse(const DataValue* askedBy, const std::string& why) {
    if (askedBy)
        askedBy->Fail(why);
    throw DataError(why);
}

const AssetKind& KindNamedBy(const DataValue& data, const AssetKind& expected) {
    // `Lineage` would throw for a value that is no object, yet an asset may have a form of its
    // own.
    if (!data.IsObject())
        return expected;
    for (const DataValue& ancestor : Resources::Lineage(data)) {
        // The nearest "type" wins: that of `data` itself comes before those of its bases.
        if (const auto type = ancestor.Find("type")) {
            const auto named = NamedKinds().find(type->AsString());
            if (named == NamedKinds().end())
                type->Fail("there is no such type of asset");
            return *named->second;
        }
    }
    return expected;
}

std::shared_ptr<Asset> MakeFromJson(const DataValue& data, const AssetKind& expected) {
    const AssetKind& kind = KindNamedBy(data, expected);
    if (!kind.make)
        data.Fail(kind.fromFile ? "expected a resource name" : "\"type\" is missing");
    std::shared_ptr<Asset> asset = kind.make();
    // The asset may be shared, so its values must not carry the scope of the component that asked
    // first.
    asset->Read(data.InScope({}));
    return asset;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    // The first extension that can be read wins.
    for (const std::string_view extension : {".json", ".xml", ".txt"})
        if (auto text = AssetFolder::ReadBytes(PathOf(name, extension)))
            return text;
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The names are relative to `folder`: "Ok" listed in "Prefabs" is loaded as "Prefabs/Ok".
    return AssetFolder::ListNames(PathOf(folder, ""), extension);
}

void Resources::ReleaseUnused() {
    // This table owns references too; left filled, it would keep its assets from counting as
    // unused.
    sResolved.clear();
    // Repeats because one asset can hold another: if A holds B, B may be free only after A is
    // gone. Null entries count 0 and stay.
    while (std::erase_if(sLoaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

// Assets held elsewhere live on, but the next load makes a new object.
void Resources::ReleaseAll() {
    sResolved.clear();
    sLoaded.clear();
}

std::shared_ptr<Asset> Resources::Read(const DataValue& data, const AssetKind& kind) {
    if (data.IsNull())
        return nullptr;
    // The address can serve as key because parsed files stay in memory. An asset that does not fit
    // this kind is not returned from here; the value is resolved anew.
    if (const auto known = sResolved.find(&data.Json()); known != sResolved.end() && kind.fits(*known->second))
        return known->second;

    auto asset = data.IsString() ? LoadOrThrow(data.AsString(), kind, &data) : MakeFromJson(data, kind);
    if (!asset)
        data.Fail(fmt::format("there is no resource \"{}\"", data.AsString()));
    if (!kind.fits(*asset))
        data.Fail("this is not the type of asset that the field takes");
    // Stored only after the checks. An object written in place thus gives one shared asset,
    // however often it is read.
    return sResolved[&data.Json()] = asset;
}

// Starts with `data` and ends with the farthest base.
std::vector<DataValue> Resources::Lineage(const DataValue& data) {
    std::vector<DataValue> lineage{data};
    while (const auto base = lineage.back().Find("base")) {
        const std::string path = PathOf(base->AsString(), ".json");
        // Checked here so that the error points to the "base" entry that names the file.
        if (!AssetFolder::Locate(path))
            base->Fail(fmt::format("there is no resource \"{}\"", base->AsString()));
        const DataValue next = AssetFolder::ReadJson(path);
        // `ReadJson` returns the same root for the same path, so equal addresses mean that the
        // chain has come back to a file.
        if (std::ranges::any_of(lineage, [&](const DataValue& seen) { return &seen.Json() == &next.Json(); }))
            base->Fail(fmt::format("\"{}\" is built on itself", base->AsString()));
        lineage.push_back(next);
    }
    return lineage;
}

bool Resources::RegisterType(std::string_view name, const AssetKind& kind) {
    // "Game::Sound" is registered as "Sound". The first kind under a name stays, and a second
    // gives false. The table keeps a view of the name and a pointer to the kind, so both must
    // outlast it.
    return NamedKinds().emplace(name.substr(name.rfind(':') + 1), &kind).second;
}

std::shared_ptr<Asset> Resources::LoadOrLog(std::string_view name, const AssetKind& kind) {
    try {
        std::shared_ptr<Asset> asset = LoadOrThrow(name, kind, nullptr);
        // A missing resource gives null without a log entry; only a wrong type or a `DataError` is
        // logged.
        if (!asset || kind.fits(*asset))
            return asset;
        Log::Error("The resource \"{}\" is not of the type asked for", name);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return nullptr;
}

// Returns null if no extension has a file. The type is not checked here; both callers do that.
std::shared_ptr<Asset> Resources::LoadOrThrow(std::string_view name, const AssetKind& kind, const DataValue* askedBy) {
    for (const std::string_view extension : kind.extensions) {
        const std::string path = PathOf(name, extension);
        if (const auto known = sLoaded.find(path); known != sLoaded.end()) {
            // Null means that this asset is still being read further up the call stack, so it
            // refers to itself.
            if (!known->second)
                Refuse(askedBy, fmt::format("\"{}\" is built on itself", name));
            return known->second;
        }
        const std::optional<std::filesystem::path> file = AssetFolder::Locate(path);
        if (!file)
            continue;

        // Must be set before reading, or a cycle would recurse without end.
        sLoaded[path] = nullptr;
        try {
            auto asset = kind.fromFile ? kind.fromFile(*file) : MakeFromJson(AssetFolder::ReadJson(path), kind);
            if (!asset)
                Refuse(askedBy, path + " cannot be read");
            asset->mResourceName = name;
            return sLoaded[path] = asset;
        } catch (...) {
            // Otherwise the null would stay, and the next attempt would report a cycle instead of
            // the real error.
            sLoaded.erase(path);
            throw;
        }
    }
    return nullptr;
}
