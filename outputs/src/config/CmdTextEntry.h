// One entry of the command configuration text: the conditions under which its items are
// switched on, and the function, supervision, dialog and data items it names.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/host_access.h"

struct CmdTextEntry {
  std::array<std::int32_t, 22> cn{};  // CN0 .. CN9, CNA .. CNL; 0 when absent
  NameArray fncNames, supNames, dlgNames, datNames;
  std::vector<std::int32_t> values;  // the bare value lists, the k-th for the k-th dialog item
};
