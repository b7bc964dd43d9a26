// One measurement's record of an ECU inputs table (12 words after the pointer blocks), copied
// out within the table's bounds: a table shorter than its measurement count says, as one
// received but not yet checked may be, holds no record for the measurements past its end.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "config/Measurement.h"

namespace ecu {
constexpr int kIdLow = 0, kIdHigh = 1;
constexpr int kChannel = 2;
constexpr int kFlags = 3;
constexpr int kInputLow = 4, kInputHigh = 5;  // lines scale, calculation or communication variable
constexpr int kReplacementLow = 6, kReplacementHigh = 7;
constexpr int kActivationLow = 8, kActivationHigh = 9;
constexpr int kBlackOut = 10, kShortCircuit = 11;
constexpr int kRecordWords = 12;
constexpr int kPointerWords = 4;  // per measurement, after word 1
constexpr std::uint16_t kCalculationCode = 0xFFFD;
constexpr std::uint16_t kTransmissionCode = 0xFFFE;
constexpr std::uint16_t kNotConnectedCode = 0xFFFF;

// Flag word bits.
constexpr std::uint16_t kReplacementChosen = 0x01;
constexpr std::uint16_t kActivationByVariable = 0x02;
constexpr std::uint16_t kSensorMode = 0xC0;  // on speed channels: 0x40 Hall, 0x80 inductive
constexpr std::uint16_t kHall = 0x40;
constexpr std::uint16_t kInductive = 0x80;
constexpr std::uint16_t kForcedAnalogic = 0x80;  // on a channel of mask 0x18

// Word index of the first record of a table of n measurements.
constexpr std::size_t HeaderLength(std::size_t n) { return kPointerWords * n + 2; }
// The words a well-formed table of n measurements holds.
constexpr std::size_t TableWords(std::size_t n) { return 16 * n + 2; }
}  // namespace ecu

class EcuRecord {
 public:
  // Record `index` of a table of `count` measurements.
  EcuRecord(const Words& table, std::size_t count, std::size_t index);

  bool Present() const { return present_; }
  // Word k of the record; 0 for a record outside the table.
  std::uint16_t operator[](int k) const { return words_[static_cast<std::size_t>(k)]; }
  // The identifier in words k (low) and k + 1 (high).
  std::int32_t Pair(int k) const;
  // The channel code; none for a record outside the table.
  std::optional<std::uint16_t> ChannelCode() const;
  std::uint16_t Flags() const { return words_[ecu::kFlags]; }
  // The number of teeth of the target wheel (high byte of the flags).
  std::uint16_t Teeth() const { return static_cast<std::uint16_t>(Flags() >> 8); }

 private:
  std::array<std::uint16_t, ecu::kRecordWords> words_{};
  bool present_ = false;
};

// The identifier of two words, low first.
std::int32_t WordPair(std::uint16_t low, std::uint16_t high);
