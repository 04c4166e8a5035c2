#pragma once

#include <deque>
#include <span>
#include <unordered_map>

#include "core/serializer/NodeRootLink.h"

namespace BinarySerializer {

using Bytes = std::vector<uint8_t>;

/// One tree of nodes, with the table of its texts. Making one takes the nodes of the one before it back, so a tree is
/// written out, or turned into records, before the next is begun.
class SeriaLizer {
public:
    SeriaLizer();
    SeriaLizer(const SeriaLizer&) = delete;
    SeriaLizer& operator=(const SeriaLizer&) = delete;

    void Serialize(IBinarySerialiazable& root) { mRoot->AddValue({}, &root); }

    template <class T>
    std::unique_ptr<T> Deserialize() const {
        return GetNewObject<T>(&RootFields());
    }

    Bytes ExportAsBinary() const;
    /// Null for anything but a whole, sound file of this version. Damage is logged.
    static std::unique_ptr<SeriaLizer> ImportFromBinary(std::span<const uint8_t> bytes);
    std::string ExportAsJson(bool pretty) const;  ///< A dump to read while debugging; not quite JSON.

    int GetIndexName(std::string_view text);       ///< Adds it if it is new; -1 for an empty text.
    int AddString(std::string_view text);          ///< -1 when it is there already.
    std::string_view TextAt(int64_t index) const;  ///< Empty outside the table.
    const std::deque<std::string>& Texts() const { return mStringsList; }
    NodeRootLink& Root() const { return *mRoot; }

    /// Makes some nodes and lists ahead of need. For frames with time to spare.
    static void FillPools();

private:
    const NodeRootLink& RootFields() const;

    NodeRootLink* mRoot;
    std::deque<std::string> mStringsList;
    std::unordered_map<std::string_view, int> mNamesIndex;  // Views of mStringsList.
};

}  // namespace BinarySerializer
