#pragma once

#include "level/format/LevelJson.h"

/// A key or a star of a level file.
struct CollectibleData {
    enum class eType { Key, Star, COUNT };

    /// Nothing when "type" is missing or unknown.
    static std::optional<CollectibleData> FromJson(const LevelJson& json);
    void ParseBaseData(const LevelJson& json);
    LevelJson ToJson() const;

    void Init(Int3 pos) { mPos = pos; }

    eType mType = eType::Key;
    Int3 mPos{};  ///< The cell on which it lies.
};

/// Makes a record of one type. It adds no fields, so lists hold plain CollectibleData values.
template <CollectibleData::eType Type>
struct CollectibleRecord : CollectibleData {
    explicit CollectibleRecord(Int3 pos = {}) : CollectibleData{Type, pos} {}
    explicit CollectibleRecord(const CollectibleData& source) : CollectibleRecord(source.mPos) {}
};

using CollectibleKeyData = CollectibleRecord<CollectibleData::eType::Key>;
using CollectibleStarData = CollectibleRecord<CollectibleData::eType::Star>;
