#pragma once

#include "core/serializer/SeriaLizer.h"

namespace BinarySerializer {

/// Version 1 of the save format: a tree as bytes, and back.
struct BinaryExport_v1 {
    static Bytes Export(const SeriaLizer& tree);
    /// Trusts nothing in `bytes`. Null when it refuses them.
    static std::unique_ptr<SeriaLizer> Import(std::span<const uint8_t> bytes);

    static uint32_t CalculateChecksum(std::span<const uint8_t> bytes, uint32_t checksumSoFar = 0);
    /// Of a file with a whole header, its checksum field counted as zero.
    static uint32_t ChecksumOfFile(std::span<const uint8_t> file);
    static void SetChecksum(std::span<uint8_t> file);
};

}  // namespace BinarySerializer
