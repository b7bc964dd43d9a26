// What a person does to each kind of control. Every action first needs the control shown and
// enabled, and answers false when the person could not do it.
#pragma once

#include <string>

#include "window_record.h"

namespace platform {

bool PressMouseOn(HWND button);
bool ReleaseMouseOn(HWND button, bool inside);
bool TypeInto(HWND edit, const std::wstring& text);
bool ChooseComboEntry(HWND combo, int index);
int FindComboEntry(HWND combo, const std::wstring& text);
bool DismissCombo(HWND combo);
// Opens the list, moves its highlight to the entry and closes it without a choice.
bool HighlightThenDismissCombo(HWND combo, int index);
bool ClickListCell(HWND list, int row, int column);
bool EndListScroll(HWND list);
bool ClickTabItem(HWND tab, int index);
bool DragThumb(HWND trackbar, int position);
bool ReleaseThumb(HWND trackbar);
bool PressArrow(HWND upDown, bool up);

// Puts the mouse over the centre of the window and gives its client point.
CPoint PointAtCentre(HWND window);

}  // namespace platform

namespace platform {
// What a list view shows: its number of columns and the colour a cell was last painted in.
int ListColumnCount(HWND list);
COLORREF ListCellColour(HWND list, int row, int column);
}  // namespace platform
