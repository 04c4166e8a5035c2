/*
 * Converts one cell between JSON and memory and looks after its optional property list. Keys
 * missing from the file keep the member defaults, and writing leaves those defaults out again.
 */
#include "level/format/CellData.h"

#include <nlohmann/json.hpp>

CellData CellData::FromJson(const LevelJson& json) {
    const RecordReader reader(json);
    CellData cell;
    reader.ReadTriple(cell.mPos);
    reader.Read("theme", cell.mTheme);
    reader.Read("flavour", cell.mFlavour);
    reader.Read("o", cell.mOrient);
    if (const auto properties = reader.List("p")) {
        // Creates the list before the loop, so an empty "p" stays an empty list and is not taken
        // for a missing one.
        cell.mProperties.emplace();
        for (const LevelJson& property : *properties)
            cell.AddProperty(CellPropertyData::FromJson(property));
    }
    return cell;
}

LevelJson CellData::ToJson() const {
    LevelJson json;
    WriteTriple(json, mPos);
    if (mOrient != 0)
        json["o"] = mOrient;
    if (mTheme != DEFAULT_THEME)
        json["theme"] = mTheme;
    if (mFlavour != NO_FLAVOUR)
        json["flavour"] = mFlavour;
    if (mProperties)
        json["p"] = LevelJson::array();
    for (const auto& property : Properties())
        json["p"].push_back(property->ToJson());
    return json;
}

std::span<const std::shared_ptr<CellPropertyData>> CellData::Properties() const {
    if (!mProperties)
        return {};
    return *mProperties;
}

void CellData::AddProperty(std::shared_ptr<CellPropertyData> property) {
    if (!mProperties)
        mProperties.emplace();
    mProperties->push_back(std::move(property));
}

int CellData::GetPrefabName() const {
    int mask = 0;
    // Spikes and Bumper give 2 + 16 = 18. The sum identifies the set of types only while no type
    // occurs twice in the cell.
    for (const auto& property : Properties())
        mask += MaskOf(property->mType);
    return mask;
}
