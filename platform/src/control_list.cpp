/*
 * Models a report-view list: columns, rows of cell texts, state bits of each row and the text
 * colours of the last paint. The CListCtrl methods edit this data and mark the window invalid;
 * changes to a row's state go through ChangeState, which notifies the parent. Painting asks the
 * parent for colours by custom draw and stores them for ListCellColour and the text description.
 * CellRect supplies the geometry for clicks, hit tests and cell rectangles alike. Notifications
 * run parent code, which may delete rows or the window, so both are checked again afterwards.
 */
#include <cstdio>

#include "control_classes.h"
#include "gdi_objects.h"
#include "platform/codepage.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "user_input.h"

namespace platform {
namespace {

// Geometry of report view, in pixels.
constexpr LONG kHeaderHeight = 20;
constexpr LONG kRowHeight = 17;

struct Column {
  std::wstring heading;
  int format;
  int width;
};

struct Row {
  std::vector<std::wstring> cells;
  UINT state = 0;
  // Empty until the first paint and not resized when a column is inserted, so readers compare the
  // index with its size.
  std::vector<COLORREF> colours;  // text colour of each cell at the last paint
};

class ListState : public ControlState {
 public:
  std::vector<Column> columns;
  std::vector<Row> rows;
  DWORD extendedStyle = 0;

  bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows.size()); }
  // Does no range check; callers test ValidRow first, and again after a notification.
  Row& At(int row) { return rows[static_cast<std::size_t>(row)]; }

  LONG HeaderHeight(HWND self) const { return (self->style & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight; }

  // With columns 50 and 80 wide and a header, row 2, column 1 has left 50, top 20 + 2 * 17 = 54,
  // right 130 and bottom 71. The column must exist, because its width is read without a check.
  CRect CellRect(HWND self, int row, int column) const {
    LONG left = 0;
    for (int c = 0; c < column; ++c) left += columns[static_cast<std::size_t>(c)].width;
    LONG top = HeaderHeight(self) + row * kRowHeight;
    return CRect(left, top, left + columns[static_cast<std::size_t>(column)].width, top + kRowHeight);
  }

  // Changes a row's state and tells the parent.
  void ChangeState(HWND self, int row, UINT state) {
    UINT old = At(row).state;
    // Setting a state the row already has sends no notification and causes no repaint.
    if (old == state) return;
    // Stored before the notification, so a handler that reads the item sees the new state. The row
    // is not used after NotifyParent, since the handler may have deleted it.
    At(row).state = state;
    MarkInvalid(self);
    NMLISTVIEW notice{};
    notice.iItem = row;
    notice.uNewState = state;
    notice.uOldState = old;
    notice.uChanged = LVIF_STATE;
    NotifyParent(self, notice.hdr, LVN_ITEMCHANGED);
  }

  // Selection and focus are single in a single-selection list: the rows that lose them are told
  // first, then the row that gains them.
  void SetState(HWND self, int row, UINT state, UINT mask) {
    // Holds the bits being turned on that only one row may have. In a multiple-selection list,
    // setting LVIS_SELECTED and LVIS_FOCUSED together leaves just LVIS_FOCUSED here, so other rows
    // keep their selection. Turning bits off gives 0 and skips the loop.
    UINT unique = mask & state & (LVIS_FOCUSED | ((self->style & LVS_SINGLESEL) ? LVIS_SELECTED : 0u));
    if (unique)
      for (int other = 0; other < static_cast<int>(rows.size()) && IsWindow(self); ++other)
        if (other != row && (At(other).state & unique)) ChangeState(self, other, At(other).state & ~unique);
    // Bits outside the mask survive: a focused row (1) given state 2 with mask 2 ends as 3. The
    // row is tested again because handlers called in the loop may have removed it.
    if (IsWindow(self) && ValidRow(row)) ChangeState(self, row, (At(row).state & ~mask) | (state & mask));
  }

  bool Default(HWND self, UINT message, WPARAM, LPARAM, LRESULT& result) override {
    if (message != WM_SETFOCUS) return false;
    // Without LVS_SHOWSELALWAYS the selection is drawn only while the list has the focus, so
    // gaining it changes the picture.
    MarkInvalid(self);
    NMHDR header{};
    NotifyParent(self, header, NM_SETFOCUS);
    result = 0;
    return true;
  }

  bool Paint(HWND self) override;

  void DescribeContents(HWND, const std::string& indent, std::string& out) const override {
    out += indent + "columns:";
    for (const Column& column : columns) out += " \"" + WideToAnsi(column.heading) + "\"/" + std::to_string(column.width);
    out += "\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
      out += indent + "row " + std::to_string(r) + ((rows[r].state & LVIS_SELECTED) ? " selected:" : ":");
      for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
        out += " \"" + WideToAnsi(rows[r].cells[c]) + "\"";
        // Only colours other than the normal text colour are written out. The size test covers
        // rows not painted since they or their columns were added.
        if (c < rows[r].colours.size() && rows[r].colours[c] != GetSysColor(COLOR_WINDOWTEXT)) {
          char colour[24];
          // A COLORREF holds red in its lowest byte, so pure red appears as {0x0000FF}.
          std::snprintf(colour, sizeof colour, "{0x%06X}", static_cast<unsigned>(rows[r].colours[c]));
          out += colour;
        }
      }
      out += "\n";
    }
  }
};

ListState* List(HWND window) { return StateOf<ListState>(window); }

// The handler writes its colours into draw, where the caller reads them back; the result carries
// the CDRF flags that ask for further stages. The whole-list stage passes row -1, which is sent as
// item 0.
LRESULT SendCustomDraw(HWND self, NMLVCUSTOMDRAW& draw, HDC dc, DWORD stage, int row, int column) {
  draw.nmcd.dwDrawStage = stage;
  draw.nmcd.hdc = dc;
  draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row < 0 ? 0 : row);
  draw.iSubItem = column;
  return NotifyParent(self, draw.nmcd.hdr, NM_CUSTOMDRAW);
}

// The custom-draw stages of report view: the whole list, each row, each cell when asked for;
// the text colour a handler leaves for a cell is the colour the cell is drawn in.
bool ListState::Paint(HWND self) {
  // This device context lives only for the duration of this call, so a handler must not keep the
  // handle.
  HDC__ dc{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)};
  NMLVCUSTOMDRAW whole{};
  LRESULT asked = SendCustomDraw(self, whole, &dc, CDDS_PREPAINT, -1, 0);
  bool showSelection = FocusWindow() == self || (self->style & LVS_SHOWSELALWAYS);
  for (int r = 0; IsWindow(self) && r < static_cast<int>(rows.size()); ++r) {
    COLORREF rowColour = GetSysColor(COLOR_WINDOWTEXT);
    LRESULT rowAsked = 0;
    // Without this flag the parent is not asked about rows or cells, and each row gets the normal
    // text colour.
    if (asked & CDRF_NOTIFYITEMDRAW) {
      NMLVCUSTOMDRAW item{};
      item.clrText = rowColour;
      item.clrTextBk = GetSysColor(COLOR_WINDOW);
      item.nmcd.uItemState = (showSelection && (At(r).state & LVIS_SELECTED)) ? CDIS_SELECTED : 0u;
      if (At(r).state & LVIS_FOCUSED) item.nmcd.uItemState |= CDIS_FOCUS;
      rowAsked = SendCustomDraw(self, item, &dc, CDDS_ITEMPREPAINT, r, 0);
      rowColour = item.clrText;
    }
    // The row handler may have destroyed the list or deleted rows, which would make At(r) below
    // invalid.
    if (!IsWindow(self) || !ValidRow(r)) break;
    // Each cell starts with the row's colour, which stands if the handler did not ask for the cell
    // stage.
    std::vector<COLORREF> colours(columns.size(), rowColour);
    for (std::size_t c = 0; (rowAsked & CDRF_NOTIFYSUBITEMDRAW) && c < columns.size(); ++c) {
      NMLVCUSTOMDRAW cell{};
      // Reset for each cell, so a colour set for one cell does not carry over to the next.
      cell.clrText = rowColour;
      cell.clrTextBk = GetSysColor(COLOR_WINDOW);
      SendCustomDraw(self, cell, &dc, CDDS_ITEMPREPAINT | CDDS_SUBITEM, r, static_cast<int>(c));
      colours[c] = cell.clrText;
      if (!IsWindow(self) || !ValidRow(r)) return true;
    }
    At(r).colours = colours;
  }
  return true;
}

}  // namespace

std::unique_ptr<ControlState> NewListState() { return std::make_unique<ListState>(); }

// Follows the order of a real click: mouse position, focus, selection, then NM_CLICK. Once the
// focus has been moved it returns true even if a handler removes the list or the row, because the
// click did take place.
bool ClickListCell(HWND list, int row, int column) {
  ListState* state = List(list);
  if (!state || !IsUsable(list) || !state->ValidRow(row) || column < 0 ||
      column >= static_cast<int>(state->columns.size()))
    return false;
  CRect cell = state->CellRect(list, row, column);
  CPoint point = cell.CenterPoint();
  CPoint screen = ScreenOrigin(list);
  // The mouse position is in screen coordinates, while ptAction in the notification below stays
  // relative to the list.
  SetMousePosition(CPoint(screen.x + point.x, screen.y + point.y));
  MoveFocus(list);
  if (!IsWindow(list) || !state->ValidRow(row)) return true;
  state->SetState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (!IsWindow(list)) return true;
  NMITEMACTIVATE click{};
  click.iItem = row;
  click.iSubItem = column;
  click.ptAction = point;
  NotifyParent(list, click.hdr, NM_CLICK);
  return true;
}

int ListColumnCount(HWND list) {
  ListState* state = List(list);
  return state ? static_cast<int>(state->columns.size()) : 0;
}

// A cell that has not been painted, or does not exist, reports the normal text colour.
COLORREF ListCellColour(HWND list, int row, int column) {
  ListState* state = List(list);
  if (!state || !state->ValidRow(row) || column < 0) return GetSysColor(COLOR_WINDOWTEXT);
  const std::vector<COLORREF>& colours = state->At(row).colours;
  return column < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(column)]
                                                   : GetSysColor(COLOR_WINDOWTEXT);
}

bool EndListScroll(HWND list) {
  if (!List(list) || !IsUsable(list)) return false;
  NMHDR header{};
  NotifyParent(list, header, LVN_ENDSCROLL);
  return true;
}

}  // namespace platform

using platform::List;

int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int) {
  platform::ListState* state = List(m_hWnd);
  if (!state || column < 0) return -1;
  // A position past the last column appends.
  column = std::min(column, static_cast<int>(state->columns.size()));
  state->columns.insert(state->columns.begin() + column, {heading ? heading : L"", format, width < 0 ? 0 : width});
  for (platform::Row& row : state->rows) {
    // Cells from this column on move right with their headings: inserting at 1 turns "a", "b" into
    // "a", "", "b". The resize then gives shorter rows empty cells up to the column count.
    if (static_cast<int>(row.cells.size()) > column) row.cells.insert(row.cells.begin() + column, std::wstring());
    row.cells.resize(state->columns.size());
  }
  platform::MarkInvalid(m_hWnd);
  return column;
}

int CListCtrl::GetColumnWidth(int column) const {
  platform::ListState* state = List(m_hWnd);
  if (!state || column < 0 || column >= static_cast<int>(state->columns.size())) return 0;
  return state->columns[static_cast<std::size_t>(column)].width;
}

int CListCtrl::InsertItem(int item, LPCWSTR text) {
  platform::ListState* state = List(m_hWnd);
  if (!state || item < 0) return -1;
  item = std::min(item, static_cast<int>(state->rows.size()));
  platform::Row row;
  // At least one cell is made, so that cells[0] exists even before the first column does.
  row.cells.resize(std::max<std::size_t>(state->columns.size(), 1));
  row.cells[0] = text ? text : L"";
  state->rows.insert(state->rows.begin() + item, row);
  platform::MarkInvalid(m_hWnd);
  return item;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCWSTR text) {
  platform::ListState* state = List(m_hWnd);
  if (!state || !state->ValidRow(item) || subItem < 0) return FALSE;
  platform::Row& row = state->At(item);
  // A row is not extended to fit; the cell must already exist.
  if (subItem >= static_cast<int>(row.cells.size())) return FALSE;
  row.cells[static_cast<std::size_t>(subItem)] = text ? text : L"";
  platform::MarkInvalid(m_hWnd);
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  platform::ListState* state = List(m_hWnd);
  if (!state || !state->ValidRow(item) || subItem < 0) return CString();
  const platform::Row& row = state->At(item);
  return subItem < static_cast<int>(row.cells.size()) ? CString(row.cells[static_cast<std::size_t>(subItem)])
                                                      : CString();
}

BOOL CListCtrl::DeleteItem(int item) {
  platform::ListState* state = List(m_hWnd);
  if (!state || !state->ValidRow(item)) return FALSE;
  state->rows.erase(state->rows.begin() + item);
  platform::MarkInvalid(m_hWnd);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  platform::ListState* state = List(m_hWnd);
  if (!state) return FALSE;
  state->rows.clear();
  platform::MarkInvalid(m_hWnd);
  return TRUE;
}

int CListCtrl::GetItemCount() const {
  platform::ListState* state = List(m_hWnd);
  return state ? static_cast<int>(state->rows.size()) : 0;
}

// Replaces the whole style rather than adding to it; a caller that wants to add a bit combines it
// with GetExtendedStyle first.
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  platform::ListState* state = List(m_hWnd);
  if (!state) return 0;
  DWORD previous = state->extendedStyle;
  state->extendedStyle = style;
  platform::MarkInvalid(m_hWnd);
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const {
  platform::ListState* state = List(m_hWnd);
  return state ? state->extendedStyle : 0;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
  platform::ListState* state = List(m_hWnd);
  if (!state) return -1;
  // A row must have all the requested states. With neither flag wanted is 0, which matches any
  // row, so the result is simply the next row. The search begins after start, so -1 includes row
  // 0.
  UINT wanted = ((flags & LVNI_SELECTED) ? LVIS_SELECTED : 0u) | ((flags & LVNI_FOCUSED) ? LVIS_FOCUSED : 0u);
  for (int row = start + 1; row < static_cast<int>(state->rows.size()); ++row)
    if ((state->At(row).state & wanted) == wanted) return row;
  return -1;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  platform::ListState* list = List(m_hWnd);
  if (!list || (item != -1 && !list->ValidRow(item))) return FALSE;
  if (item != -1) {
    list->SetState(m_hWnd, item, state, mask);
    return TRUE;
  }
  // Item -1 means all rows. The window and the row count are read again on each pass, because a
  // handler of LVN_ITEMCHANGED may change them.
  for (int row = 0; IsWindow(m_hWnd) && row < static_cast<int>(list->rows.size()); ++row)
    list->ChangeState(m_hWnd, row, (list->At(row).state & ~mask) | (state & mask));
  return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  platform::ListState* state = List(m_hWnd);
  return state && state->ValidRow(item) ? state->At(item).state & mask : 0u;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
  platform::ListState* state = List(m_hWnd);
  if (!info) return -1;
  // The result is set to "nowhere" first, so the caller gets defined values when no cell is hit or
  // the window is not a list.
  info->flags = LVHT_NOWHERE;
  info->iItem = -1;
  info->iSubItem = -1;
  if (!state) return -1;
  // PtInRect leaves out the right and bottom edges, so neighbouring cells do not overlap: after a
  // first column 50 wide, x = 50 belongs to column 1. Points in the header hit no row.
  for (int row = 0; row < static_cast<int>(state->rows.size()); ++row)
    for (int column = 0; column < static_cast<int>(state->columns.size()); ++column)
      if (state->CellRect(m_hWnd, row, column).PtInRect(info->pt)) {
        info->flags = LVHT_ONITEMLABEL;
        info->iItem = row;
        info->iSubItem = column;
        return row;
      }
  return -1;
}

// On failure rect is left as it was, so callers must check the result.
BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect& rect) const {
  platform::ListState* state = List(m_hWnd);
  if (!state || !state->ValidRow(item) || subItem < 0 || subItem >= static_cast<int>(state->columns.size()))
    return FALSE;
  rect = state->CellRect(m_hWnd, item, subItem);
  return TRUE;
}
