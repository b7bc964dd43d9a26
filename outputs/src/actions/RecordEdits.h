// The edits the dialogs make to a command record (20 words, see config/CommandTable.h).
#pragma once

#include <cstdint>
#include <vector>

// The pair of a scale input that names none.
constexpr std::uint16_t kNoInputLow = 0;
constexpr std::uint16_t kNoInputHigh = 0xFFFF;

// Words 1..5 := the structure marks 4, 7, 9, 11, 13.
void SetStructureMarks(std::vector<std::uint16_t>& record);
// The scale input's pair of words from its identifier; -1 gives the pair of no input.
void SetScaleInput(std::vector<std::uint16_t>& record, std::size_t lowWord, std::int32_t id);
// The first map's two inputs (words 8..11), the second map's (words 12..15), as no input.
void ClearFirstMapInputs(std::vector<std::uint16_t>& record);
void ClearSecondMapInputs(std::vector<std::uint16_t>& record);
