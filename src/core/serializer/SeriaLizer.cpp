/*
 * Owns the string table of one tree and the root list that its nodes hang from. Saving adds the
 * record as a single unnamed object under the root, and reading goes back in through that object.
 * The nodes themselves belong to static pools shared by all trees.
 */
#include "core/serializer/SeriaLizer.h"

#include "core/serializer/BinaryExport_v1.h"
#include "core/serializer/ObjectPool.h"
#include "platform/Log.h"

namespace BinarySerializer {
namespace {

constexpr size_t NODES_PER_FILL = 25;
constexpr size_t LISTS_PER_FILL = 10;

// Calls itself for child lists, one space deeper each time. Arrays get braces just as objects do.
void Dump(const NodeRootLink& list, bool pretty, size_t depth, std::string& text) {
    const std::string indent(pretty ? depth : 0, ' ');
    const std::string newLine = pretty ? "\n" + indent : "";
    for (const Node& node : list) {
        const bool named = node.mIndexName >= 0;
        if (named)
            text += fmt::format("{}\"{}\"{}", newLine, node.Name(), pretty ? " : " : ":");
        if (node.IsContainer()) {
            text += newLine + "{";
            if (node.mChild)
                Dump(*node.mChild, pretty, depth + 1, text);
            text += newLine + "}";
        } else {
            text += (named ? "" : indent) + node.GetValueStr();
        }
        if (node.mNext)
            text += ',';
    }
}

}  // namespace

SeriaLizer::SeriaLizer() {
    // Both pools are reset before the root is taken, since a later reset would hand the root's
    // list out again.
    OBJECT_POOL<Node>::ResetPool();
    OBJECT_POOL<NodeRootLink>::ResetPool();
    mRoot = &NodeRootLink::GetNewInstance(*this);
}

void SeriaLizer::FillPools() {
    OBJECT_POOL<Node>::FillPool(NODES_PER_FILL);
    OBJECT_POOL<NodeRootLink>::FillPool(LISTS_PER_FILL);
}

// The record's fields are the children of the root's first node. Without them the root itself is
// returned, so the caller still gets a valid list.
const NodeRootLink& SeriaLizer::RootFields() const {
    if (mRoot->mFirst && mRoot->mFirst->mChild)
        return *mRoot->mFirst->mChild;
    Log::Error("Deseria: Invalid Hierarchy");
    return *mRoot;
}

Bytes SeriaLizer::ExportAsBinary() const {
    return BinaryExport_v1::Export(*this);
}

std::unique_ptr<SeriaLizer> SeriaLizer::ImportFromBinary(std::span<const uint8_t> bytes) {
    return BinaryExport_v1::Import(bytes);
}

std::string SeriaLizer::ExportAsJson(bool pretty) const {
    std::string text;
    Dump(*mRoot, pretty, 0, text);
    return text;
}

int SeriaLizer::GetIndexName(std::string_view text) {
    if (text.empty())
        return -1;
    const auto known = mNamesIndex.find(text);
    return known != mNamesIndex.end() ? known->second : AddString(text);
}

// Indices follow the order of arrival: adding "x", "y" and "x" again answers 0, 1 and -1, where
// GetIndexName would answer 0 for the last.
int SeriaLizer::AddString(std::string_view text) {
    if (mNamesIndex.contains(text))
        return -1;
    const auto index = static_cast<int>(mStringsList.size());
    // The map's key must view the stored copy, not the caller's text. A deque leaves its elements
    // in place as it grows at the end, so these views stay good.
    mNamesIndex.emplace(mStringsList.emplace_back(text), index);
    return index;
}

std::string_view SeriaLizer::TextAt(int64_t index) const {
    return index >= 0 && index < std::ssize(mStringsList) ? mStringsList[index] : std::string_view();
}

}  // namespace BinarySerializer
