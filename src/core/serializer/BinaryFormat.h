#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// What the writer and the reader of the save format agree on. docs/saves.md has the layout.
namespace BinarySerializer {

/// Where the fields of a file's header lie.
struct BinaryHeader {
    static constexpr int VERSION = 1;

    static constexpr size_t VERSION_AT = 0;
    static constexpr size_t CHECKSUM_AT = 4;
    static constexpr size_t OFFSET_STRINGS_AT = 8;
    static constexpr size_t NB_STRINGS_AT = 12;
    static constexpr size_t NB_BITS_AT = 16;
    static constexpr size_t SIZE = 24;
};

/// The start of a node's record: 16 bits of type, then 16 of flags.
struct NodeExportHeader {
    static constexpr size_t SIZE = 4;

    static constexpr int VALUE_MASK_SIZETYPE = 15;
    static constexpr int FLAG_NAMEINDEX_SIZETYPE_BITSTART = 0;
    static constexpr int FLAG_VALUEOPTIM_SIZETYPE_BITSTART = 4;
    static constexpr int FLAG_HAS_A_NEXT_NODE = 0x100;
    static constexpr int FLAG_EMPTY_NODE = 0x200;
};

/// How an integer is stored: as its magnitude, in the fewest bytes. The signed types mark a negative one.
enum class SizeType {
    VALUE_SIZETYPE_MINUS1,
    VALUE_SIZETYPE_ZERO,
    VALUE_SIZETYPE_U64,
    VALUE_SIZETYPE_S64,
    VALUE_SIZETYPE_U32,
    VALUE_SIZETYPE_S32,
    VALUE_SIZETYPE_U16,
    VALUE_SIZETYPE_S16,
    VALUE_SIZETYPE_U8,
    VALUE_SIZETYPE_S8
};

constexpr uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : value;
}

constexpr SizeType GetSizeTypeFromValue(int64_t value) {
    using enum SizeType;
    if (value == 0 || value == -1)
        return value == 0 ? VALUE_SIZETYPE_ZERO : VALUE_SIZETYPE_MINUS1;
    const uint64_t magnitude = Magnitude(value);
    SizeType positive = VALUE_SIZETYPE_U8;
    if (magnitude > UINT32_MAX)
        positive = VALUE_SIZETYPE_U64;
    else if (magnitude > UINT16_MAX)
        positive = VALUE_SIZETYPE_U32;
    else if (magnitude > UINT8_MAX)
        positive = VALUE_SIZETYPE_U16;
    return value > 0 ? positive : static_cast<SizeType>(static_cast<int>(positive) + 1);
}

/// In bytes. The codes past `VALUE_SIZETYPE_S8` take none.
constexpr size_t GetSizeFromSizeType(SizeType type) {
    constexpr std::array<uint8_t, NodeExportHeader::VALUE_MASK_SIZETYPE + 1> SIZES{0, 0, 8, 8, 4, 4, 2, 2, 1, 1};
    return SIZES[static_cast<size_t>(type)];
}

inline constexpr size_t STRING_ENTRY_SIZE = 4;

/// The string table starts on a whole entry.
constexpr size_t AlignStringTable(size_t offset) {
    return (offset + STRING_ENTRY_SIZE - 1) / STRING_ENTRY_SIZE * STRING_ENTRY_SIZE;
}

}  // namespace BinarySerializer
