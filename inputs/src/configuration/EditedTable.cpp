/*
 * Splits an identifier over two words of a record; -1 becomes 0, 0xFFFF, which VariableOf reads
 * back as -1.
 */
#include "configuration/EditedTable.h"

void EditedTable::SetPair(std::size_t i, int k, std::int32_t id) {
  const auto bits = static_cast<std::uint32_t>(id);
  At(i, k) = id == -1 ? 0 : static_cast<std::uint16_t>(bits & 0xFFFF);
  At(i, k + 1) = id == -1 ? 0xFFFF : static_cast<std::uint16_t>(bits >> 16);
}
