/*
 * Turns the bytes of a save into a node tree, or refuses them with null. Import checks length,
 * version and checksum, then a Reader takes the string table before the nodes, because nodes name
 * their texts by index and the booleans' bits start where the texts end. The Reader's accesses to
 * the file go through Slice, which throws DamagedFile when a range does not fit; Import catches it
 * and drops the half-built tree.
 */
#include <stdexcept>

#include "core/serializer/BinaryExport_v1.h"
#include "core/serializer/BinaryFormat.h"
#include "platform/Log.h"

namespace BinarySerializer {
namespace {

constexpr size_t SHORTEST_FILE = 17;  // Anything shorter is not even taken for a damaged save.
constexpr int DEEPEST_TREE = 64;      // The player save has six levels.
// Any number of nodes can share one long text, so a small file could otherwise unfold into huge records.
constexpr size_t MOST_TEXT_BYTES = 16 << 20;

struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const char* fault) {
    if (!condition)
        throw DamagedFile(fault);
}

std::span<const uint8_t> Slice(std::span<const uint8_t> bytes, size_t offset, size_t size) {
    // Subtracts instead of adding, so that a huge size cannot wrap round. With 100 bytes, offset
    // 90 and size 20, the test is 20 <= 10 and fails. The first half keeps the subtraction from
    // going below zero.
    Require(offset <= bytes.size() && size <= bytes.size() - offset, "an offset or a length leads outside the file");
    return bytes.subspan(offset, size);
}

// The lowest byte comes first: 34 12 in hex gives 0x1234. At most 8 bytes fit the result.
uint64_t LittleEndian(std::span<const uint8_t> bytes, size_t offset, size_t size) {
    uint64_t value = 0;
    for (int shift = 0; const uint64_t byte : Slice(bytes, offset, size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

class Reader {
public:
    Reader(std::span<const uint8_t> file, SeriaLizer& tree) : mFile(file), mTree(tree) {}

    void Read() {
        // The span begins at the start of the file, so mOffset is a file offset too, and a node
        // that runs on into the string table is refused.
        mNodes = Slice(mFile, 0, LittleEndian(mFile, BinaryHeader::OFFSET_STRINGS_AT, 4));
        ImportStrings(AlignStringTable(mNodes.size()), LittleEndian(mFile, BinaryHeader::NB_STRINGS_AT, 4));
        IterateImport(mTree.Root(), 1);
    }

private:
    void ImportStrings(size_t table, size_t count) {
        // There is one entry more than there are texts: each text ends where the next begins, and
        // the last entry closes the last text. Entries 52, 54, 55 mean two texts, of 2 bytes and 1
        // byte.
        const auto entries = Slice(mFile, table, STRING_ENTRY_SIZE * (count + 1));
        size_t start = LittleEndian(entries, 0, STRING_ENTRY_SIZE);
        for (size_t entry = 1; entry <= count; ++entry) {
            const size_t end = LittleEndian(entries, STRING_ENTRY_SIZE * entry, STRING_ENTRY_SIZE);
            Require(start <= end, "a text ends before it begins");
            const auto text = Slice(mFile, start, end - start);
            Require(mTree.AddString({reinterpret_cast<const char*>(text.data()), text.size()}) >= 0,
                    "a text is listed twice");
            start = end;
        }
        // The bits follow the last text directly, with no alignment.
        mBitTable = start;
    }

    // Reads siblings in a loop and children by recursion, in the order in which the writer put
    // them. The loop takes at least one node, so an empty container has to carry its flag instead
    // of an empty list.
    void IterateImport(NodeRootLink& list, int depth) {
        Require(depth <= DEEPEST_TREE, "the tree is too deep");
        int flags = 0;
        do {
            Node& node = list.Add(static_cast<int>(Take(2)));
            flags = static_cast<int>(Take(2));
            node.mIndexName =
                TextIndex(ReadOptimizedValue(flags >> NodeExportHeader::FLAG_NAMEINDEX_SIZETYPE_BITSTART));
            if (!node.IsContainer()) {
                ReadScalar(node, flags);
            } else if (!(flags & NodeExportHeader::FLAG_EMPTY_NODE)) {
                node.mChild = &NodeRootLink::GetNewInstance(mTree);
                IterateImport(*node.mChild, depth + 1);
            }
        } while (flags & NodeExportHeader::FLAG_HAS_A_NEXT_NODE);
    }

    void ReadScalar(Node& node, int flags) {
        if (node.mType == Node::TYPE_BOOLEAN) {
            node.mValue = RestoreBit();
            return;
        }
        const int64_t value = ReadOptimizedValue(flags >> NodeExportHeader::FLAG_VALUEOPTIM_SIZETYPE_BITSTART);
        node.mValue = node.mType == Node::TYPE_INT64 ? value : static_cast<int32_t>(value);
        if (node.IsString()) {
            // Counts a text again for each node that uses it. A text of 1 MiB may be used 16
            // times; the 17th use is refused.
            mTextBytes += mTree.TextAt(TextIndex(node.mValue)).size();
            Require(mTextBytes <= MOST_TEXT_BYTES, "it holds too much text");
        }
    }

    /// The size type is in the low bits of `code`.
    int64_t ReadOptimizedValue(int code) {
        const auto type = static_cast<SizeType>(code & NodeExportHeader::VALUE_MASK_SIZETYPE);
        if (type == SizeType::VALUE_SIZETYPE_MINUS1)
            return -1;
        const uint64_t magnitude = Take(GetSizeFromSizeType(type));
        // The signed types have odd codes: code 9 with the byte 5 gives -5. The code for zero is
        // odd as well, but negating 0 changes nothing. The code for -1 is even, hence its own case
        // above. Codes 10 to 15 take no bytes and read as 0.
        const bool negative = code & 1;
        return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
    }

    int TextIndex(int64_t index) const {
        // -1 passes, and stands for no text.
        Require(index >= -1 && index < std::ssize(mTree.Texts()), "an index leads outside the string table");
        return static_cast<int>(index);
    }

    bool RestoreBit() {
        // Booleans have no position of their own, so they must be met in the order in which they
        // were written. Bit 10 is bit 2 of byte 1.
        const size_t bit = mCurrentBits++;
        return LittleEndian(mFile, mBitTable + bit / 8, 1) >> bit % 8 & 1;
    }

    uint64_t Take(size_t size) {
        mOffset += size;
        return LittleEndian(mNodes, mOffset - size, size);
    }

    std::span<const uint8_t> mFile;
    std::span<const uint8_t> mNodes;  // The file up to the end of the node records.
    SeriaLizer& mTree;
    size_t mOffset = BinaryHeader::SIZE;
    size_t mBitTable = 0;
    size_t mCurrentBits = 0;
    size_t mTextBytes = 0;
};

}  // namespace

std::unique_ptr<SeriaLizer> BinaryExport_v1::Import(std::span<const uint8_t> bytes) {
    // These reads are outside the try block. The length test comes first and covers the version
    // and checksum fields, so neither read can throw.
    if (bytes.size() < SHORTEST_FILE || LittleEndian(bytes, BinaryHeader::VERSION_AT, 2) != BinaryHeader::VERSION)
        return nullptr;
    if (LittleEndian(bytes, BinaryHeader::CHECKSUM_AT, 4) != ChecksumOfFile(bytes)) {
        Log::Error("Bad Checksum, cancelling Load");
        return nullptr;
    }
    try {
        auto tree = std::make_unique<SeriaLizer>();
        Reader(bytes, *tree).Read();
        return tree;
    } catch (const DamagedFile& error) {
        Log::Error("Cannot read the save: {}", error.what());
        return nullptr;
    }
}

}  // namespace BinarySerializer
