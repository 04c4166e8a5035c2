#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/format/CellData.h"

class Cell;
class Material;
class SceneObject;
class Template;

/// Makes objects from the templates under "Prefabs/", and knows which template shows which cell.
///
/// A cell's view is named by the mask of its properties: the sum of 2 to the power of each type, "0" for a plain cube.
class PrefabManager {
public:
    static constexpr const char* PREFAB_FOLDER = "Prefabs/";
    static constexpr const char* CELLS_FOLDER = "Cells/";
    static constexpr const char* MATERIALS_FOLDER = "Materials/";
    static constexpr const char* ERROR_PREFAB_NAME = "error";

    /// A new copy under `parent` (null: at the top of the scene); null when there is no such template.
    static SceneObject* GetPrefab(const std::string& name, SceneObject* parent);

    /// A cell's view: in its own theme or else `themeName`, with its flavour if that exists, failing those in the
    /// default theme, and failing that the one that shows an error.
    static SceneObject* GetPrefab(const Cell& c, const std::string& themeName, SceneObject* parent);
    static SceneObject* GetPrefab(const CellData& c, const std::string& themeName, SceneObject* parent);

    /// A copy that can be changed freely; null when there is no such material.
    static std::shared_ptr<Material> GetMaterial(const std::string& matName);

    static std::string GetPrefabName(std::span<const CellPropertyData::eType> types);
    static std::string GetPrefabName(const CellData& c);  ///< The mask, then "_" and the flavour if it has one.
    /// The types of a mask, highest first; nothing when it has other bits.
    static std::optional<std::vector<CellPropertyData::eType>> GetPropertyList(int nameId);
    /// The flavours that exist for a cell like this one.
    static std::vector<int> GetFlavourList(const CellData& c, const std::string& themeName);

    static void ClearLoadedPrefabs();
    static void ResetProcessState();  ///< Forgets the missing templates too, for assets that may have changed.

private:
    static SceneObject* GetCellView(const std::string& mask, const std::string& theme, int flavour,
                                    SceneObject* parent);

    /// A missing template is remembered as null, so that it is looked for only once.
    static inline std::unordered_map<std::string, std::shared_ptr<Template>> mLoadedPrefabs;
};
