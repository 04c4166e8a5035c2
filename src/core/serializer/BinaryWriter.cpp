/*
 * Lays a node tree out as one file: header, node records, string table, texts, then one bit for
 * each boolean. The same code runs twice, first with an empty span, where only its counters move,
 * and then over a buffer of the size found. Both passes must therefore advance the counters alike,
 * whether or not there is a file. The checksum goes in last, since it covers the rest of the file.
 */
#include <bit>

#include "core/serializer/BinaryExport_v1.h"
#include "core/serializer/BinaryFormat.h"

namespace BinarySerializer {
namespace {

constexpr int CHECKSUM_ROTATION = 6;

// The lowest byte goes first: 0x1234 in 2 bytes becomes 34 12 in hex. The file must already reach
// past the last byte.
void PutLittleEndian(std::span<uint8_t> file, size_t offset, uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i)
        file[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

/// Goes over a tree once without a file, to measure it, and once more to fill a file of just that size.
class Writer {
public:
    Writer() = default;
    Writer(std::span<uint8_t> file, size_t bitTable) : mFile(file), mBitTable(bitTable) {}

    void Write(const SeriaLizer& tree) {
        // The nodes come first because the header needs their end and the number of bits. The end
        // is stored before ExportStrings moves it up to a whole entry; the reader does the same
        // rounding.
        IterateExport(tree.Root());
        PutAt(BinaryHeader::VERSION_AT, BinaryHeader::VERSION, 2);
        PutAt(BinaryHeader::OFFSET_STRINGS_AT, mOffset, 4);
        PutAt(BinaryHeader::NB_STRINGS_AT, tree.Texts().size(), 4);
        PutAt(BinaryHeader::NB_BITS_AT, mNbBits, 4);
        ExportStrings(tree.Texts());
    }

    size_t EndOfTexts() const { return mOffset; }
    // Rounds the bits up to whole bytes, so 9 booleans take 2.
    size_t FileSize() const { return mOffset + (mNbBits + 7) / 8; }

private:
    void IterateExport(const NodeRootLink& list) {
        for (const Node& node : list) {
            // Leaves room for the type and the flags, which are filled in last: the flags are
            // known only when the name and the content, with any children, have been written.
            const size_t header = mOffset;
            mOffset += NodeExportHeader::SIZE;
            int flags = node.mNext ? NodeExportHeader::FLAG_HAS_A_NEXT_NODE : 0;
            flags |= WriteOptimizedValue(node.mIndexName) << NodeExportHeader::FLAG_NAMEINDEX_SIZETYPE_BITSTART;
            flags |= WriteContent(node);
            PutAt(header, node.mType, 2);
            PutAt(header + 2, flags, 2);
        }
    }

    /// Answers the flags that describe what it wrote.
    int WriteContent(const Node& node) {
        // A boolean adds nothing to its node's record beyond the name, and needs no flags; the
        // value is just a bit in the table at the end.
        if (node.mType == Node::TYPE_BOOLEAN)
            StoreBit(node.mValue != 0);
        else if (!node.IsContainer())
            return WriteOptimizedValue(node.mValue) << NodeExportHeader::FLAG_VALUEOPTIM_SIZETYPE_BITSTART;
        else if (node.mChild && node.mChild->mFirst)
            IterateExport(*node.mChild);
        else
            return NodeExportHeader::FLAG_EMPTY_NODE;
        return 0;
    }

    /// Answers the code of its size type.
    int WriteOptimizedValue(int64_t value) {
        // For example, -300 is stored as its magnitude 300 in 2 bytes, 2C 01 in hex, and the
        // answer is 7, the signed 16-bit type.
        const SizeType type = GetSizeTypeFromValue(value);
        Append(Magnitude(value), GetSizeFromSizeType(type));
        return static_cast<int>(type);
    }

    void StoreBit(bool bit) {
        // Only ones are written, so the buffer must start out as zeros. The count goes up in both
        // passes, because the file's size depends on it.
        if (bit && !mFile.empty())
            mFile[mBitTable + mNbBits / 8] |= 1 << mNbBits % 8;
        ++mNbBits;
    }

    void ExportStrings(const std::deque<std::string>& texts) {
        // Nodes that end at 37 put the table at 40. Two texts of 2 bytes and 1 byte then take
        // three entries, 52, 54 and 55, and the texts themselves start at 52.
        mOffset = AlignStringTable(mOffset);
        size_t boundary = mOffset + STRING_ENTRY_SIZE * (texts.size() + 1);
        Append(boundary, STRING_ENTRY_SIZE);
        for (const std::string& text : texts)
            Append(boundary += text.size(), STRING_ENTRY_SIZE);
        for (const std::string& text : texts)
            for (const char byte : text)
                Append(byte, 1);
    }

    void Append(uint64_t value, size_t size) {
        PutAt(mOffset, value, size);
        mOffset += size;
    }

    void PutAt(size_t offset, uint64_t value, size_t size) {
        if (!mFile.empty())
            PutLittleEndian(mFile, offset, value, size);
    }

    std::span<uint8_t> mFile;
    size_t mBitTable = 0;
    size_t mOffset = BinaryHeader::SIZE;
    size_t mNbBits = 0;
};

}  // namespace

Bytes BinaryExport_v1::Export(const SeriaLizer& tree) {
    Writer measured;
    measured.Write(tree);
    Bytes file(measured.FileSize());
    // Booleans turn up among the nodes, before the texts are written, so the place of their bits
    // has to come from the first pass.
    Writer(file, measured.EndOfTexts()).Write(tree);
    SetChecksum(file);
    return file;
}

uint32_t BinaryExport_v1::CalculateChecksum(std::span<const uint8_t> bytes, uint32_t checksumSoFar) {
    // Taking the sum so far lets a file be summed in pieces. From 0, the bytes 1 and 2 give 1,
    // then 64 ^ 2 = 66.
    for (const uint8_t byte : bytes)
        checksumSoFar = std::rotl(checksumSoFar, CHECKSUM_ROTATION) ^ byte;
    return checksumSoFar;
}

uint32_t BinaryExport_v1::ChecksumOfFile(std::span<const uint8_t> file) {
    constexpr std::array<uint8_t, sizeof(uint32_t)> BLANK{};
    // The four blanks cannot be left out, as each still rotates the sum. With them the result is
    // the same before and after the real checksum is stored.
    const uint32_t head = CalculateChecksum(BLANK, CalculateChecksum(file.first(BinaryHeader::CHECKSUM_AT)));
    return CalculateChecksum(file.subspan(BinaryHeader::CHECKSUM_AT + BLANK.size()), head);
}

void BinaryExport_v1::SetChecksum(std::span<uint8_t> file) {
    PutLittleEndian(file, BinaryHeader::CHECKSUM_AT, ChecksumOfFile(file), sizeof(uint32_t));
}

}  // namespace BinarySerializer
