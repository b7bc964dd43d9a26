// Context help tables of dialogs: a help text for each range of control ids.
#pragma once

#include <cstddef>

#include "platform/types.h"

struct HelpRange {
  int first, last;
  UINT text;
};

// The text of the first range that holds the control, else the dialog's general text.
template <std::size_t N>
UINT FindHelpText(const HelpRange (&table)[N], int controlId, UINT otherwise) {
  for (const HelpRange& range : table)
    if (controlId >= range.first && controlId <= range.last) return range.text;
  return otherwise;
}
