#pragma once

#include "core/serializer/Record.h"

/// A saved map from text to text.
class BinaryDictionary final : public BinaryDeserialiazable {
public:
    BinaryDictionary() = default;
    explicit BinaryDictionary(const NodeRootLink& info);

    void Set(const std::string& key, std::string value);
    std::optional<std::string> Get(std::string_view key) const;

    void GetObjectData(NodeRootLink& info) override;

private:
    void ListKeys(Keys keys) override { keys("a", mInternalDictionary); }
    size_t PlaceOf(std::string_view key) const;

    std::vector<std::string> mInternalDictionary;  // Key, value, key, value, as it is stored.
};
