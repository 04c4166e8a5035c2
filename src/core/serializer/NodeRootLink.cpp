/*
 * Grows a tree of nodes by appending to linked lists. A named value takes a node from the pool,
 * joins the tail of its list and gets its name; an object or array also gets an empty child list,
 * which is then filled by the same calls. Names and texts are kept as indices into the string
 * table of the root, which a list hands on to its child lists.
 */
#include "core/serializer/NodeRootLink.h"

#include "core/serializer/ObjectPool.h"
#include "core/serializer/SeriaLizer.h"
#include "platform/Log.h"

namespace BinarySerializer {

NodeRootLink& NodeRootLink::GetNewInstance(SeriaLizer& globalRoot) {
    NodeRootLink& list = OBJECT_POOL<NodeRootLink>::GetNewInstance();
    list.mRootGlobal = &globalRoot;
    return list;
}

Node& NodeRootLink::Add(int type) {
    // The pool has just reset the node, so its mNext is null and it can end the list.
    Node& node = OBJECT_POOL<Node>::GetNewInstance();
    node.mParent = this;
    node.mType = type;
    (mLast ? mLast->mNext : mFirst) = &node;
    mLast = &node;
    ++mNbNode;
    return node;
}

void NodeRootLink::AddMark(std::string_view name, Node& node) {
    node.mIndexName = mRootGlobal->GetIndexName(name);
}

Node& NodeRootLink::AddNamed(std::string_view name, int type) {
    Node& node = Add(type);
    AddMark(name, node);
    return node;
}

NodeRootLink& NodeRootLink::AddContainer(std::string_view name, int type) {
    Node& node = AddNamed(name, type);
    node.mChild = &GetNewInstance(*mRootGlobal);
    return *node.mChild;
}

void NodeRootLink::AddValue(std::string_view name, std::string_view value) {
    Node& node = AddNamed(name, Node::TYPE_STRING);  // The name enters the string table before the value.
    node.mValue = mRootGlobal->GetIndexName(value);
}

void NodeRootLink::AddValue(std::string_view name, IBinarySerialiazable* record) {
    // A null element of an array adds no node, so {a, null, b} is stored as two elements.
    if (record)
        record->GetObjectData(AddContainer(name, Node::TYPE_OBJECT));
    else
        Log::Info("Serializer: A null value was passed , name[{}]", name);
}

void NodeRootLink::AddArray(std::string_view name, const std::vector<std::string>& texts) {
    NodeRootLink& elements = AddContainer(name, Node::TYPE_ARRAY | Node::TYPE_STRING);
    for (const std::string& text : texts)
        elements.AddValue({}, text);
}

}  // namespace BinarySerializer
