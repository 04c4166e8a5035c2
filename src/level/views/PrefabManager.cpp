/*
 * Turns a cell into the name of a template and makes an object from it. Live cells and cell data
 * are both reduced to a mask, a theme and a flavour, and meet in GetCellView, which tries names
 * from the most specific to the error view. All loads of templates pass through mLoadedPrefabs,
 * which remembers failures as well.
 */
#include "level/views/PrefabManager.h"

#include <charconv>

#include "engine/assets/Resources.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Template.h"
#include "level/grid/Cell.h"

namespace {

using eType = CellPropertyData::eType;

constexpr int TYPE_COUNT = static_cast<int>(eType::COUNT);

// Hands back one of its arguments by reference, so both strings must outlive the use of the
// result.
const std::string& ThemeOf(const std::string& cellTheme, const std::string& levelTheme) {
    return cellTheme == DEFAULT_THEME ? levelTheme : cellTheme;
}

std::string MaskName(const CellData& cell) {
    int mask = 0;
    // Bits are joined with OR, so a type that occurs twice still counts once.
    for (const auto& property : cell.Properties())
        mask |= MaskOf(property->mType);
    return std::to_string(mask);
}

std::string Flavoured(const std::string& mask, int flavour) {
    return flavour == CellData::NO_FLAVOUR ? mask : mask + "_" + std::to_string(flavour);
}

}  // namespace

SceneObject* PrefabManager::GetPrefab(const std::string& name, SceneObject* parent) {
    // A new entry starts as null and stays so if the load finds nothing; later calls then skip the
    // load.
    const auto [entry, isNew] = mLoadedPrefabs.try_emplace(name);
    if (isNew)
        entry->second = Resources::Load<Template>(PREFAB_FOLDER + name);
    return entry->second ? entry->second->Instantiate(parent) : nullptr;
}

SceneObject* PrefabManager::GetPrefab(const Cell& c, const std::string& themeName, SceneObject* parent) {
    std::vector<eType> types;
    for (const auto& rule : c.Properties())
        types.push_back(rule->type());
    return GetCellView(GetPrefabName(types), ThemeOf(c.mTheme, themeName), c.mFlavour, parent);
}

SceneObject* PrefabManager::GetPrefab(const CellData& c, const std::string& themeName, SceneObject* parent) {
    return GetCellView(MaskName(c), ThemeOf(c.mTheme, themeName), c.mFlavour, parent);
}

SceneObject* PrefabManager::GetCellView(const std::string& mask, const std::string& theme, int flavour,
                                        SceneObject* parent) {
    const auto make = [parent](const std::string& folder, const std::string& name) {
        return GetPrefab(CELLS_FOLDER + folder + "/" + name, parent);
    };
    // Without a flavour this is the same name as the next try, which then costs just a lookup in
    // the map.
    SceneObject* view = make(theme, Flavoured(mask, flavour));
    if (!view)
        view = make(theme, mask);
    if (!view)
        view = make(DEFAULT_THEME, mask);
    return view ? view : make(DEFAULT_THEME, ERROR_PREFAB_NAME);
}

std::shared_ptr<Material> PrefabManager::GetMaterial(const std::string& matName) {
    const auto material = Resources::Load<Material>(MATERIALS_FOLDER + matName);
    return material ? material->Copy() : nullptr;
}

std::string PrefabManager::GetPrefabName(std::span<const eType> types) {
    int mask = 0;
    for (const eType type : types) {
        if (type < eType{} || type >= eType::COUNT)
            return ERROR_PREFAB_NAME;
        // This adds rather than ORs, so the types must be distinct: type 2 given twice would make
        // 8, the mask of type 3.
        mask += MaskOf(type);
    }
    return std::to_string(mask);
}

std::string PrefabManager::GetPrefabName(const CellData& c) {
    return Flavoured(MaskName(c), c.mFlavour);
}

std::optional<std::vector<eType>> PrefabManager::GetPropertyList(int nameId) {
    // The mask of COUNT is the first bit above the real types, so any id from there on has a bit
    // that no type owns.
    if (nameId < 0 || nameId >= MaskOf(eType::COUNT))
        return std::nullopt;
    std::vector<eType> types;
    // Counts down to give the highest type first: id 5 has bits 2 and 0, and yields types 2, 0.
    for (int type = TYPE_COUNT - 1; type >= 0; --type)
        if (nameId & MaskOf(static_cast<eType>(type)))
            types.push_back(static_cast<eType>(type));
    return types;
}

std::vector<int> PrefabManager::GetFlavourList(const CellData& c, const std::string& themeName) {
    const std::string prefix = MaskName(c) + "_";
    std::vector<int> flavours;
    // The inner brackets make a string first; two plain character pointers could not be added.
    for (const std::string& name : Resources::List(PREFAB_FOLDER + (CELLS_FOLDER + ThemeOf(c.mTheme, themeName)))) {
        int flavour = 0;
        const char* end = name.data() + name.size();
        // The number must run to the end of the name. For mask 5, "5_2" gives flavour 2, while
        // "5_2b" and "15_2" are passed over.
        if (name.starts_with(prefix) && std::from_chars(name.data() + prefix.size(), end, flavour).ptr == end)
            flavours.push_back(flavour);
    }
    return flavours;
}

void PrefabManager::ResetProcessState() {
    mLoadedPrefabs.clear();
}

void PrefabManager::ClearLoadedPrefabs() {
    // Only found templates are dropped, while the nulls stay. This comes before ReleaseUnused
    // because the map's shared pointers would otherwise still hold them.
    std::erase_if(mLoadedPrefabs, [](const auto& entry) { return entry.second != nullptr; });
    Resources::ReleaseUnused();
}
