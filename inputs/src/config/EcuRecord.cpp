#include "config/EcuRecord.h"

#include <algorithm>

EcuRecord::EcuRecord(const Words& table, std::size_t count, std::size_t index) {
  std::size_t base = ecu::HeaderLength(count) + ecu::kRecordWords * index;
  present_ = index < count && base + ecu::kRecordWords <= table.size();
  if (present_) std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(base), ecu::kRecordWords, words_.begin());
}

std::int32_t EcuRecord::Pair(int k) const {
  return WordPair(words_[static_cast<std::size_t>(k)], words_[static_cast<std::size_t>(k) + 1]);
}

std::optional<std::uint16_t> EcuRecord::ChannelCode() const {
  if (!present_) return std::nullopt;
  return words_[ecu::kChannel];
}

std::int32_t WordPair(std::uint16_t low, std::uint16_t high) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
}

