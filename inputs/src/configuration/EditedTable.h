// The inputs configuration dialog's private copy of the ECU inputs table: the records of its n
// measurements, read and changed word by word. The action opens the dialog only on a table of
// 16 x n + 2 words, so every record is inside the copy.
#pragma once

#include <cstdint>

#include "config/EcuRecord.h"

// The variable of words k (low) and k + 1 (high); -1 when word k is 0, which names none.
inline std::int32_t VariableOf(const EcuRecord& e, int k) { return e[k] == 0 ? -1 : e.Pair(k); }

class EditedTable {
 public:
  EditedTable(Words table, std::size_t count) : words_(std::move(table)), count_(count) {}

  std::size_t Count() const { return count_; }
  const Words& Table() const { return words_; }
  EcuRecord Record(std::size_t i) const { return EcuRecord(words_, count_, i); }
  std::uint16_t& At(std::size_t i, int k) { return words_.at(Index(i, k)); }
  std::uint16_t At(std::size_t i, int k) const { return words_.at(Index(i, k)); }
  // Words k (low) and k + 1 (high) := the identifier; -1 gives the pair that names nothing.
  void SetPair(std::size_t i, int k, std::int32_t id);
  // Words k and k + 1 := 0, 0xFFFF.
  void ClearPair(std::size_t i, int k) { SetPair(i, k, -1); }

 private:
  std::size_t Index(std::size_t i, int k) const {
    return ecu::HeaderLength(count_) + ecu::kRecordWords * i + static_cast<std::size_t>(k);
  }

  Words words_;
  std::size_t count_;
};
