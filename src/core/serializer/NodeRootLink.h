#pragma once

#include "core/serializer/Node.h"

namespace BinarySerializer {

class SeriaLizer;

/// A record that can be saved.
class IBinarySerialiazable {
public:
    virtual ~IBinarySerialiazable() = default;
    virtual void GetObjectData(NodeRootLink& info) = 0;  ///< Appends its fields.
};

/// The children of an object or an array, in order. Each writer appends one node; an empty name leaves it unnamed.
class NodeRootLink {
public:
    static constexpr size_t POOL_SIZE = 800;

    struct Iterator {
        const Node& operator*() const { return *node; }
        void operator++() { node = node->mNext; }
        bool operator==(const Iterator&) const = default;

        const Node* node = nullptr;
    };

    static NodeRootLink& GetNewInstance(SeriaLizer& globalRoot);
    void Init() { *this = {}; }

    Iterator begin() const { return {mFirst}; }
    Iterator end() const { return {}; }

    Node& Add(int type);
    void AddMark(std::string_view name, Node& node);

    void AddValue(std::string_view name, bool value) { AddNamed(name, Node::TYPE_BOOLEAN).mValue = value; }
    void AddValue(std::string_view name, int32_t value) { AddNamed(name, Node::TYPE_INT32).mValue = value; }
    void AddValue(std::string_view name, int64_t value) { AddNamed(name, Node::TYPE_INT64).mValue = value; }
    void AddValue(std::string_view name, uint32_t value) { AddValue(name, int64_t{value}); }
    void AddValue(std::string_view name, std::string_view value);
    void AddValue(std::string_view name, const char* value) { AddValue(name, std::string_view(value)); }
    void AddValue(std::string_view name, IBinarySerialiazable* record);  ///< A null one is logged and adds nothing.
    void AddArray(std::string_view name, const std::vector<std::string>& texts);

    /// `records` is a range of pointers, plain or smart.
    template <class Records>
    void AddArray(std::string_view name, const Records& records) {
        NodeRootLink& elements = AddContainer(name, Node::TYPE_ARRAY | Node::TYPE_OBJECT);
        for (const auto& record : records)
            elements.AddValue({}, std::to_address(record));
    }

    SeriaLizer* mRootGlobal = nullptr;
    Node* mFirst = nullptr;
    Node* mLast = nullptr;
    int mNbNode = 0;

private:
    Node& AddNamed(std::string_view name, int type);
    NodeRootLink& AddContainer(std::string_view name, int type);
};

}  // namespace BinarySerializer
