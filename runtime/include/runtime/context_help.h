// Context help of dialogs: a table of help texts by range of control ids, and the help viewer's
// text pop-up of the chosen string-table entry.
#pragma once

#include <cstddef>

#include "platform/messages.h"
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

// The string-table text as the help viewer's text pop-up, where the mouse asked for help.
void ShowHelpPopup(HWND owner, UINT textId, const HELPINFO& info);
