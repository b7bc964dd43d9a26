// The 16-bit type codes and flag words of the host's configuration tables, turned into bit
// counts and input-kind bits.
#pragma once

#include <cstdint>

// Input-kind bits.
constexpr std::uint32_t kKindMeasured = 0x71FC;    // any of these: the input is measured
constexpr std::uint32_t kKindBySpeedRatio = 0x1000;  // type 0xFFFC: a position taken from a speed ratio
constexpr std::uint32_t kKindCalculated = 0x2000;    // type 0xFFFD: calculated from another variable
constexpr std::uint32_t kKindAbsent = 0x8000;        // type 0xFFFF: no input

// Number of set bits among bits 0..15.
int CountBits16(std::int32_t word);
// The kind bits of an input's type code.
std::uint32_t TypeCodeMask(std::uint16_t code);
// A type code of 256 or more whose kind has a measured bit.
bool IsMeasuredType(std::uint16_t code);
