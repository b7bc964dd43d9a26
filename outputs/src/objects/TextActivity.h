// Whether an entry of the command configuration text is active, from the configuration codes
// the commands carry (C), the type masks of the measurements of the sensor-side header table (T)
// and the banks-side value:
//
//   first alternative   CN0 | CN1 | CN2 one of them carried, CN3 carried when given, no given
//                        CNC, CND carried, and CN4/CN5 (CN5 AND T[CN4]) when CN4 is given
//   second alternative  CN6 .. CN9, CNE, CNF and CNA/CNB likewise
//   sensor tests         CNG/CNH when CNG is given, or CNK/CNL with CNK given
//   banks value          every bit of CNI set, and not every bit of CNJ (when given)
//
// A condition value 0 is absent and never looked up.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>

#include "config/CmdTextEntry.h"

// C: the configuration codes of the commands.
using CommandCodes = std::set<std::int32_t>;

// T: measurement variable identifier -> type mask of its channel (0 below type code 0x100).
class SensorTypeMap {
 public:
  SensorTypeMap() = default;
  // From the words of a usable sensor configuration table; empty for any other words. A later
  // entry of the same variable replaces the earlier one.
  explicit SensorTypeMap(std::span<const std::uint16_t> words);

  // The mask of that variable; every bit set for a variable the table does not hold.
  std::uint32_t Mask(std::int32_t id) const;
  bool Empty() const { return masks_.empty(); }

 private:
  std::map<std::int32_t, std::uint32_t> masks_;
};

// 1 when the entry is active, else 0.
int IsTextEntryActive(const CmdTextEntry& entry, const CommandCodes& codes, const SensorTypeMap& sensors,
                      std::int32_t banksValue);
