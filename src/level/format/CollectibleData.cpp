/*
 * Converts a key or star to and from a type number and a position. An unknown type gives no value,
 * so the list reader in LevelData drops that entry and keeps the rest.
 */
#include "level/format/CollectibleData.h"

#include <nlohmann/json.hpp>

std::optional<CollectibleData> CollectibleData::FromJson(const LevelJson& json) {
    // Starting at -1 sends a missing "type" into the range check below.
    int type = -1;
    RecordReader(json).Read("type", type);
    if (type < 0 || type >= static_cast<int>(eType::COUNT))
        return std::nullopt;
    CollectibleData collectible{.mType = static_cast<eType>(type)};
    collectible.ParseBaseData(json);
    return collectible;
}

void CollectibleData::ParseBaseData(const LevelJson& json) {
    RecordReader(json).ReadTriple(mPos);
}

LevelJson CollectibleData::ToJson() const {
    LevelJson json = {{"type", static_cast<int>(mType)}};
    WriteTriple(json, mPos);
    return json;
}
