#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BinarySerializer {

class NodeRootLink;

/// Builds a record from the list that it once wrote. An object without children has no list, and builds none.
template <class T>
std::unique_ptr<T> GetNewObject(const NodeRootLink* info) {
    return info ? std::make_unique<T>(*info) : nullptr;
}

/// One named value of a tree. A getter of the wrong type logs an error and answers false, 0 or nothing.
class Node {
public:
    static constexpr size_t POOL_SIZE = 2000;

    static constexpr int TYPE_BOOLEAN = 1;
    static constexpr int TYPE_INT32 = 2;
    static constexpr int TYPE_INT64 = 4;
    static constexpr int TYPE_STRING = 8;
    static constexpr int TYPE_OBJECT = 16;
    static constexpr int TYPE_ARRAY = 0x8000;  ///< Added to the type of the elements.

    void Init() { *this = {}; }

    std::string_view Name() const;  ///< "NotFound" for an unnamed node.
    bool Is(int typeBits) const { return (mType & typeBits) == typeBits; }
    bool IsString() const { return Is(TYPE_STRING) && !Is(TYPE_ARRAY); }
    bool IsContainer() const { return Is(TYPE_OBJECT) || Is(TYPE_ARRAY); }

    bool GetBoolean() const;
    int32_t GetInt32() const;
    int64_t GetInt64() const;
    std::string_view GetString() const;  ///< Empty for any other type, with nothing logged.
    std::optional<std::vector<std::string>> GetArrayString() const;

    /// Null for any other type, with nothing logged.
    template <class T>
    std::unique_ptr<T> GetObject() const {
        return Is(TYPE_OBJECT) ? GetNewObject<T>(mChild) : nullptr;
    }

    /// An element that builds no record is logged and left out.
    template <class T>
    std::optional<std::vector<std::unique_ptr<T>>> GetArray() const {
        if (!Expect(TYPE_ARRAY, "Array"))
            return std::nullopt;
        std::vector<std::unique_ptr<T>> records;
        for (const NodeRootLink* element : ElementLists())
            records.push_back(GetNewObject<T>(element));
        return records;
    }

    // For debugging.
    std::string_view ValueString() const;
    std::string_view GetTypeStr() const;
    std::string GetValueStr() const;

    NodeRootLink* mParent = nullptr;
    int mType = -1;
    int mIndexName = -1;  ///< In the string table; -1 for no name.
    int64_t mValue = 0;   ///< Of a string: its index in the table, or -1 when it is empty.
    Node* mNext = nullptr;
    NodeRootLink* mChild = nullptr;

private:
    bool Expect(int typeBits, std::string_view label) const;
    std::vector<const NodeRootLink*> ElementLists() const;
};

}  // namespace BinarySerializer
