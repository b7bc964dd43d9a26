// The bound of the host's word tables: 16-bit words whose word 0 holds the table's size in bytes,
// so that no table holds more than 32767 words. A plug-in that grows a table (a conversion, a
// set-up dialog, a normalisation) keeps within it before it writes; a larger table would wrap
// word 0 and break the table's form.
#pragma once

#include <cstddef>

constexpr std::size_t kMostWordTableWords = 0xFFFF / 2;

// The words' byte size fits word 0.
constexpr bool FitsWordTable(std::size_t words) { return words <= kMostWordTableWords; }

// The most records of recordWords words that fit after fixedWords words (0 when not even those fit).
constexpr std::size_t MostWordTableRecords(std::size_t fixedWords, std::size_t recordWords) {
  return FitsWordTable(fixedWords) ? (kMostWordTableWords - fixedWords) / recordWords : 0;
}
