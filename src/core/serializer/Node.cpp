/*
 * Reads typed values and texts out of nodes, answering a wrong type with a default instead of an
 * exception. A node holds only the index of its name or text; the characters are in the tree's
 * table, reached through the parent list, so a node is of use only while its tree exists.
 */
#include "core/serializer/Node.h"

#include "core/serializer/SeriaLizer.h"
#include "platform/Log.h"

namespace BinarySerializer {

std::string_view Node::Name() const {
    return mIndexName >= 0 ? mParent->mRootGlobal->TextAt(mIndexName) : "NotFound";
}

// Logs a mismatch and leaves the default to the caller.
bool Node::Expect(int typeBits, std::string_view label) const {
    if (!Is(typeBits))
        Log::Error("Deseria: getting {0} on a non {0} Object", label);
    return Is(typeBits);
}

bool Node::GetBoolean() const {
    return Expect(TYPE_BOOLEAN, "Boolean") && mValue != 0;
}

int32_t Node::GetInt32() const {
    return Expect(TYPE_INT32, "int32") ? static_cast<int32_t>(mValue) : 0;
}

int64_t Node::GetInt64() const {
    return Expect(TYPE_INT64, "int64") ? mValue : 0;
}

// Unlike the getters above, it logs nothing for another type, so ValueString can try it on any
// node.
std::string_view Node::GetString() const {
    return IsString() ? mParent->mRootGlobal->TextAt(mValue) : "";
}

std::optional<std::vector<std::string>> Node::GetArrayString() const {
    // No value means the wrong type; an array without elements gives an empty vector.
    if (!Expect(TYPE_ARRAY | TYPE_STRING, "ArrayString"))
        return std::nullopt;
    std::vector<std::string> texts;
    if (mChild)
        for (const Node& element : *mChild)
            texts.emplace_back(element.GetString());
    return texts;
}

// The pointers lead into the tree and are not the caller's to delete. An element without a child
// list is logged and left out, so positions here can differ from those in the array.
std::vector<const NodeRootLink*> Node::ElementLists() const {
    std::vector<const NodeRootLink*> lists;
    if (!mChild)
        return lists;
    for (const Node& element : *mChild) {
        if (element.mChild)
            lists.push_back(element.mChild);
        else
            Log::Error("Error deserializing");
    }
    return lists;
}

std::string_view Node::ValueString() const {
    return GetString().empty() ? "Not A String" : GetString();
}

std::string_view Node::GetTypeStr() const {
    switch (mType) {
        case TYPE_BOOLEAN: return "Boolean";
        case TYPE_INT32: return "Int32";
        case TYPE_INT64: return "Int64";
        case TYPE_STRING: return "String";
        case TYPE_OBJECT: return "Object";
        case TYPE_ARRAY: return "Array";
        // An array of strings carries both bits, so it needs a case of its own.
        case TYPE_ARRAY | TYPE_STRING: return "StringArray";
        default: return "Unkown";
    }
}

std::string Node::GetValueStr() const {
    switch (mType) {
        case TYPE_BOOLEAN: return mValue ? "true" : "false";
        case TYPE_INT32:
        case TYPE_INT64: return std::to_string(mValue);
        case TYPE_STRING: return fmt::format("\"{}\"", GetString());
        // Containers give an empty text.
        default: return {};
    }
}

}  // namespace BinarySerializer
