/*
 * Keeps a map as one flat list, with keys at even indexes and each value right after its key,
 * which both Get and Set search through PlaceOf.
 */
#include "core/saves/BinaryDictionary.h"

#include <utility>

BinaryDictionary::BinaryDictionary(const NodeRootLink& info) {
    ReadKeys(info);
    // Passing the stored pairs through Set leaves a repeated key once, with its last value: a, 1,
    // a, 2 becomes a, 2. A last key without a value is dropped, so place + 1 stays in range.
    const std::vector<std::string> stored = std::exchange(mInternalDictionary, {});
    for (size_t i = 0; i + 1 < stored.size(); i += 2)
        Set(stored[i], stored[i + 1]);
}

size_t BinaryDictionary::PlaceOf(std::string_view key) const {
    size_t place = 0;
    while (place < mInternalDictionary.size() && mInternalDictionary[place] != key)
        place += 2;
    return place;
}

void BinaryDictionary::Set(const std::string& key, std::string value) {
    const size_t place = PlaceOf(key);
    if (place == mInternalDictionary.size())
        mInternalDictionary.insert(mInternalDictionary.end(), {key, {}});
    mInternalDictionary[place + 1] = std::move(value);
}

std::optional<std::string> BinaryDictionary::Get(std::string_view key) const {
    const size_t place = PlaceOf(key);
    return place < mInternalDictionary.size() ? std::optional(mInternalDictionary[place + 1]) : std::nullopt;
}

void BinaryDictionary::GetObjectData(NodeRootLink& info) {
    if (!mInternalDictionary.empty())
        BinaryDeserialiazable::GetObjectData(info);
}
