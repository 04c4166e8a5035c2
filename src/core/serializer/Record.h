#pragma once

#include "core/serializer/NodeRootLink.h"
#include "engine/scene/Ref.h"

namespace BinarySerializer {

/// Records that keep their place in memory while their list grows.
template <class T>
using RecordList = std::vector<std::unique_ptr<T>>;

/// What a record lists its stored fields to, each with its key. The same list serves to write and to read.
/// Reading skips unknown keys, and leaves a field alone whose key is missing, of another type, or builds no record.
class Keys {
public:
    static Keys Writing(NodeRootLink& list) { return {&list, {}}; }
    static Keys Reading(const NodeRootLink& list) { return {nullptr, list.begin()}; }

    void operator()(std::string_view key, bool& field);
    void operator()(std::string_view key, int32_t& field);
    void operator()(std::string_view key, int64_t& field);
    void operator()(std::string_view key, float& field);  ///< Stored in whole thousandths, cut toward zero.
    void operator()(std::string_view key, std::string& field);
    void operator()(std::string_view key, std::vector<std::string>& field);

    template <class T>
    void operator()(std::string_view key, std::unique_ptr<T>& field) {
        if (mWritten)
            mWritten->AddValue(key, field.get());
        else if (const Node* node = Find(key))
            if (auto record = node->GetObject<T>())
                field = std::move(record);
    }

    template <class T>
    void operator()(std::string_view key, RecordList<T>& field) {
        if (mWritten)
            mWritten->AddArray(key, field);
        else if (const Node* node = Find(key))
            if (auto records = node->GetArray<T>())
                field = std::move(*records);
    }

private:
    Keys(NodeRootLink* written, NodeRootLink::Iterator firstRead) : mWritten(written), mFirstRead(firstRead) {}

    const Node* Find(std::string_view key) const;
    template <class T>
    void Scalar(std::string_view key, T& field, int type, T (Node::*get)() const);

    NodeRootLink* mWritten;
    NodeRootLink::Iterator mFirstRead;
};

/// The base of saved records. One is rebuilt by a constructor that takes a `NodeRootLink` and calls `ReadKeys`.
/// A save can be replaced at any time, so whoever keeps a record holds it in a `Ref`.
class BinaryDeserialiazable : public IBinarySerialiazable, public Referable {
public:
    void GetObjectData(NodeRootLink& info) override { ListKeys(Keys::Writing(info)); }

protected:
    virtual void ListKeys(Keys keys) = 0;
    void ReadKeys(const NodeRootLink& info) { ListKeys(Keys::Reading(info)); }
};

}  // namespace BinarySerializer

using BinarySerializer::BinaryDeserialiazable;
using BinarySerializer::Keys;
using BinarySerializer::NodeRootLink;
using BinarySerializer::RecordList;
