/*
 * Turns a whole level file into a LevelData and back. FromJson reads the plain values, the spawn
 * and exit and the three lists, and can then hang the spawn and exit on their cells; sizes and
 * positions are left for Validate to check. ToJson insists on both placed records and leaves the
 * writing to ToDraftJson.
 */
#include "level/format/LevelData.h"

#include <nlohmann/json.hpp>

namespace {

template <class Record>
std::shared_ptr<Record> ReadPlaced(const RecordReader& reader, const char* key) {
    // The key alone decides the class here, so a "type" inside the record is neither needed nor
    // compared.
    const LevelJson* json = reader.Find(key);
    if (!json)
        return nullptr;
    auto record = std::make_shared<Record>();
    record->Read(*json);
    return record;
}

template <class Record>
void ReadList(const RecordReader& reader, const char* key, std::optional<std::vector<Record>>& list) {
    const auto elements = reader.List(key);
    if (!elements)
        return;
    list.emplace().reserve(elements->size());
    // The optional lets one loop serve both kinds of FromJson: a plain value is always kept, while
    // a collectible without a value is skipped.
    for (const LevelJson& element : *elements)
        if (std::optional<Record> record = Record::FromJson(element))
            list->push_back(std::move(*record));
}

template <class Record>
void WriteList(LevelJson& json, const char* key, const std::optional<std::vector<Record>>& list) {
    if (!list)
        return;
    LevelJson& array = json[key] = LevelJson::array();
    for (const Record& record : *list)
        array.push_back(record.ToJson());
}

void ReadWeight(const RecordReader& reader, const char* key, float& weight) {
    // Assigns only when the key was read, so a file without "iMaxWeight" keeps -1, meaning no
    // maximum.
    if (int whole = 0; reader.Read(key, whole))
        weight = static_cast<float>(whole);
}

// The cell receives the same record, not a copy, so a later change through mSpawn or mExit shows
// in the cell too. A null record is attached to nothing.
void AttachToCells(const std::shared_ptr<PlacedPropertyData>& record, std::vector<CellData>& cells) {
    for (CellData& cell : cells)
        if (record && cell.mPos == record->mPos)
            cell.AddProperty(record);
}

}  // namespace

LevelData LevelData::FromJson(const LevelJson& json, bool assignSpawnExit) {
    const RecordReader reader(json);
    LevelData level;
    reader.Read("sX", level.mSize.x);
    reader.Read("sY", level.mSize.y);
    reader.Read("sZ", level.mSize.z);
    reader.Read("minMove", level.mMinMove);
    reader.Read("ta", level.mHasTimeAttack);
    reader.Read("taot", level.mTimeAttackOptimalTime);
    reader.Read("taoc", level.mTimeAttackOverrideCollectibles);
    ReadWeight(reader, "iWeight", level.mWeight);
    ReadWeight(reader, "iMaxWeight", level.mMaxWeight);
    level.mSpawn = ReadPlaced<CellPropertySpawnData>(reader, "spawn");
    level.mExit = ReadPlaced<CellPropertyExitData>(reader, "exit");
    reader.Read("theme", level.mTheme);
    ReadList(reader, "cells", level.mCellDatas);
    ReadList(reader, "collectibles", level.mCollectiblesDatas);
    ReadList(reader, "enviro", level.mEnvironmentItems);
    reader.Read("daj", level.mDisableAssistedJump);
    reader.Read("intendedRun", level.mIntendedRun);

    // Has to follow the reading of "cells", since it searches them by position. A level loaded
    // this way writes the two records inside their cells' "p" as well as under their own keys.
    if (assignSpawnExit && level.mCellDatas) {
        AttachToCells(level.mSpawn, *level.mCellDatas);
        AttachToCells(level.mExit, *level.mCellDatas);
    }
    return level;
}

LevelJson LevelData::ToJson() const {
    if (!mSpawn || !mExit)
        throw LevelFileError("a level cannot be written without its spawn and its exit");
    return ToDraftJson();
}

LevelJson LevelData::ToDraftJson() const {
    LevelJson json = {{"sX", mSize.x}, {"sY", mSize.y}, {"sZ", mSize.z}, {"minMove", mMinMove}};
    if (mSpawn)
        json["spawn"] = mSpawn->ToJson();
    if (mExit)
        json["exit"] = mExit->ToJson();
    if (mWeight != 0)
        json["iWeight"] = JsonNumber(mWeight);
    // Compared with -1 and not 0, because a maximum of 0 is a real value and must reach the file.
    if (mMaxWeight != -1)
        json["iMaxWeight"] = JsonNumber(mMaxWeight);
    if (mHasTimeAttack)
        json["ta"] = true;
    if (mTimeAttackOverrideCollectibles)
        json["taoc"] = true;
    if (mTimeAttackOptimalTime != 0)
        json["taot"] = JsonNumber(mTimeAttackOptimalTime);
    WriteList(json, "cells", mCellDatas);
    WriteList(json, "collectibles", mCollectiblesDatas);
    WriteList(json, "enviro", mEnvironmentItems);
    if (mTheme != DEFAULT_THEME)
        json["theme"] = mTheme;
    // Written even when false, like the sizes and "minMove" above.
    json["daj"] = mDisableAssistedJump;
    if (!mIntendedRun.empty())
        json["intendedRun"] = mIntendedRun;
    return json;
}
