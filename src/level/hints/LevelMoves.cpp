/*
 * Turns a recorded run into JSON and back, and ranks two runs. Reading is all or nothing: the
 * helpers throw on bad values, and FromJson turns any such exception into an empty result. The
 * keys written by ToJson must stay the same as those read here, or the fields silently fall back
 * to their defaults.
 */
#include <nlohmann/json.hpp>

#include "level/hints/MoveCollection.h"

namespace {

using Json = nlohmann::ordered_json;

// Far beyond any level, and small enough that sums of them cannot overflow.
constexpr double LARGEST_NUMBER = 1e7;

Json Triple(Int3 value) {
    return {{"m_X", value.x}, {"m_Y", value.y}, {"m_Z", value.z}};
}

template <class Number>
Number ReadNumber(const Json& record, const char* key, Number otherwise = 0) {
    const double number = record.value(key, static_cast<double>(otherwise));
    // Checked before the cast, since converting a double that does not fit an int is undefined.
    // Fractions are cut off for whole numbers: 2.9 reads as 2.
    if (std::abs(number) > LARGEST_NUMBER)
        throw std::out_of_range(key);
    return static_cast<Number>(number);
}

Int3 ReadTriple(const Json& record, const char* key) {
    const Json triple = record.value(key, Json::object());
    return {ReadNumber<int>(triple, "m_X"), ReadNumber<int>(triple, "m_Y"), ReadNumber<int>(triple, "m_Z")};
}

MoveCollection::MoveRecord ReadMove(const Json& record) {
    // An index outside the table, negative ones included, throws and so rejects the whole run. A
    // missing one reads as 0, the first direction.
    const GridDirection direction = std::to_array(GRID_DIRECTIONS).at(ReadNumber<int>(record, "mD"));
    return {ReadNumber<float>(record, "mT"), direction, ReadNumber<int>(record, "mI"),
            ReadTriple(record, "mPreviousPos")};
}

}  // namespace

std::optional<MoveCollection::LevelMoves> MoveCollection::LevelMoves::FromJson(std::string_view text) {
    try {
        const Json record = Json::parse(text);
        // The values are matched to members by position, so this order must follow their
        // declaration. A record without a version counts as version 1.
        LevelMoves run{ReadNumber<float>(record, "mLevelDuration"),
                       record.value("mAreaId", ""),
                       record.value("mRegionId", ""),
                       record.value("mLevelId", ""),
                       ReadNumber<int>(record, "mNbStarsCollected"),
                       ReadNumber<int>(record, "mversion", 1),
                       ReadTriple(record, "mSpawnPos")};
        for (const Json& move : record.value("mMoves", Json::array()))
            run.mMoves.push_back(ReadMove(move));
        return run;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string MoveCollection::LevelMoves::ToJson() const {
    Json moves = Json::array();
    for (const MoveRecord& move : mMoves)
        moves.push_back(
            {{"mT", move.mT}, {"mD", move.mD}, {"mI", move.mI}, {"mPreviousPos", Triple(move.mPreviousPos)}});
    const Json record{{"mLevelDuration", mLevelDuration},
                      {"mAreaId", mAreaId},
                      {"mRegionId", mRegionId},
                      {"mLevelId", mLevelId},
                      {"mNbStarsCollected", mNbStarsCollected},
                      {"mversion", mversion},
                      {"mSpawnPos", Triple(mSpawnPos)},
                      {"mMoves", moves}};
    // Compact output. Text that is not valid UTF-8 gets replacement characters; the default
    // handler would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool MoveCollection::LevelMoves::IsBetterThan(const LevelMoves& other) const {
    const auto cost = [](const LevelMoves& run) {
        // Compared in order: more stars, then fewer moves, then less time. Three stars in 20 moves
        // beat two in 10. Equal runs are not better than each other.
        return std::tuple(-run.mNbStarsCollected, run.mMoves.size(), run.mLevelDuration);
    };
    return cost(*this) < cost(other);
}
