/*
 * Edits a command record in place, word by word. A record too short for an edit is left unchanged,
 * and the two clearing functions go through SetScaleInput.
 */
#include "actions/RecordEdits.h"

#include <algorithm>

#include "config/CommandTable.h"

void SetStructureMarks(std::vector<std::uint16_t>& record) {
  if (record.size() < kRecordWords) return;
  std::copy(std::begin(kStructureMarks), std::end(kStructureMarks), record.begin() + 1);
}

void SetScaleInput(std::vector<std::uint16_t>& record, std::size_t lowWord, std::int32_t id) {
  if (lowWord + 1 >= record.size()) return;
  const auto bits = static_cast<std::uint32_t>(id);
  // Identifier 0x00050012 is stored as 0x0012, then 0x0005. Splitting -1 would give 0xFFFF twice,
  // so it gets its own pair, 0 and 0xFFFF.
  record[lowWord] = id == -1 ? kNoInputLow : static_cast<std::uint16_t>(bits & 0xFFFF);
  record[lowWord + 1] = id == -1 ? kNoInputHigh : static_cast<std::uint16_t>(bits >> 16);
}

void ClearFirstMapInputs(std::vector<std::uint16_t>& record) {
  SetScaleInput(record, kRecordMap1Vertical, -1);
  SetScaleInput(record, kRecordMap1Horizontal, -1);
}

void ClearSecondMapInputs(std::vector<std::uint16_t>& record) {
  SetScaleInput(record, kRecordMap2Vertical, -1);
  SetScaleInput(record, kRecordMap2Horizontal, -1);
}
