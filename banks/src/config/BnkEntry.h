// One rule of the bank configuration text: the conditions of its CN keywords and the names of
// its DAT keywords, the map first and then the variables that may become its scale inputs.
#pragma once

#include <cstdint>

#include "runtime/host_access.h"

struct BnkEntry {
  std::int32_t CN0 = 0;  // a sensor identifier
  std::int32_t CN1 = 0;  // a second sensor identifier
  std::int32_t CN2 = 0;  // a mask tested against word 7 of the engine table
  std::int32_t CN3 = 0;  // a mask tested against the option word
  NameArray datNames;
  // The host does not know the entry's first DAT name, its map: its candidates would move up in
  // its place, so the entry sets nothing.
  bool mapLeftOut = false;
};
