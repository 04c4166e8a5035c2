#include "core/saves/BinaryDictionary.h"

#include <utility>

BinaryDictionary::BinaryDictionary(const NodeRootLink& info) {
    ReadKeys(info);
    const std::vector<std::string> stored = std::exchange(mPairs, {});
    for (size_t i = 0; i + 1 < stored.size(); i += 2)
        Set(stored[i], stored[i + 1]);
}

size_t BinaryDictionary::PlaceOf(std::string_view key) const {
    size_t place = 0;
    while (place < mPairs.size() && mPairs[place] != key)
        place += 2;
    return place;
}

void BinaryDictionary::Set(const std::string& key, std::string value) {
    const size_t place = PlaceOf(key);
    if (place == mPairs.size())
        mPairs.insert(mPairs.end(), {key, {}});
    mPairs[place + 1] = std::move(value);
}

std::optional<std::string> BinaryDictionary::Get(std::string_view key) const {
    const size_t place = PlaceOf(key);
    return place < mPairs.size() ? std::optional(mPairs[place + 1]) : std::nullopt;
}

void BinaryDictionary::GetObjectData(NodeRootLink& info) {
    if (!mPairs.empty())
        BinaryDeserialiazable::GetObjectData(info);
}
