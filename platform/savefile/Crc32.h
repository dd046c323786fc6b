#pragma once
// CRC-32 (IEEE 802.3, reflected, polynomial 0xEDB88320), the checksum of save files.

#include <cstdint>
#include <span>

namespace platform {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace platform
