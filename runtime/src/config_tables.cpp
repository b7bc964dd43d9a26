#include "runtime/config_tables.h"

#include "runtime/type_codes.h"

namespace {
constexpr std::uint16_t kNoInput = 0xFFFF;
constexpr std::uint16_t kNoConfiguration = 0;
constexpr std::size_t kSensorTypeWord = 6;
constexpr std::size_t kCommandCodeWord = 0;
}  // namespace

// With entries of 8 words, 17 words are usable as two entries; 16 words are not, nor is the
// leading word alone.
bool ConfigTableView::IsUsable() const {
  return words_.size() > 1 && (words_.size() - 1) % entryWords_ == 0;
}

int ConfigTableView::EntryCount() const {
  return IsUsable() ? static_cast<int>((words_.size() - 1) / entryWords_) : 0;
}

std::uint16_t ConfigTableView::EntryWord(int entry, std::size_t word, std::uint16_t outside) const {
  if (entry < 0 || entry >= EntryCount()) return outside;
  // Entry 1, word 6 of 8-word entries is at 1 + 8 + 6 = 15. Only the entry is checked, so word
  // must be below entryWords_.
  return words_[1 + static_cast<std::size_t>(entry) * entryWords_ + word];
}

std::int32_t ConfigTableView::Identifier(int entry) const {
  if (entry < 0 || entry >= EntryCount()) return -1;
  // The low half comes first: words 0x5678, 0x1234 give 0x12345678.
  std::uint32_t low = EntryWord(entry, identifierWord_, 0), high = EntryWord(entry, identifierWord_ + 1, 0);
  return static_cast<std::int32_t>(low | high << 16);
}

std::uint16_t SensorConfigTable::TypeCode(int entry) const { return EntryWord(entry, kSensorTypeWord, kNoInput); }

bool SensorConfigTable::IsMeasured(int entry) const { return IsMeasuredType(TypeCode(entry)); }

std::uint16_t CommandConfigTable::ConfigurationCode(int entry) const {
  return EntryWord(entry, kCommandCodeWord, kNoConfiguration);
}

bool CommandConfigTable::HasCode(std::uint16_t code) const {
  for (int i = 0; i < EntryCount(); ++i)
    if (ConfigurationCode(i) == code) return true;
  return false;
}
