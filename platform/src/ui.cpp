/*
 * Reads and operates a window the way a person would, given only its handle. Readers such as Text,
 * Entries and Rows give an empty or neutral value when the window is gone or of another class.
 * Actions pass on the live handle, or null once the window is destroyed, and return whether the
 * act was possible. They finish through Acted, which runs idle processing when no modal dialog is
 * open, even after a refused action.
 */
#include "platform/ui.h"

#include <algorithm>

#include "control_classes.h"
#include "message_loop.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "user_input.h"

namespace platform {
namespace {

// An action taken outside any modal dialog is followed by the host's message loop.
bool Acted(bool acted) {
  // The action was evaluated as the argument, so it is complete before idle processing starts.
  if (ModalDepth() == 0) RunIdle();
  return acted;
}

// Climbs to the nearest window that is not a child. A child without a parent ends the climb
// itself, and null stays null.
HWND DialogOf(HWND window) {
  HWND dialog = window;
  while (dialog && dialog->IsChild() && dialog->parent) dialog = dialog->parent;
  return dialog;
}

// Liveness is tested before the record is read, and the class name before the cast, since
// static_cast would not notice a control of another type.
template <class Control>
Control* As(HWND window, const wchar_t* className) {
  return IsWindow(window) && window->className == className ? static_cast<Control*>(CWnd::FromHandle(window))
                                                            : nullptr;
}

}  // namespace

// The mouse gets the screen point but the caller gets the client point. For a 100 by 40 window
// whose screen origin is (110, 120), the mouse goes to (160, 140) and (50, 20) is returned.
CPoint PointAtCentre(HWND window) {
  CPoint centre = CRect(CPoint(), window->rect.Size()).CenterPoint();
  CPoint origin = ScreenOrigin(window);
  SetMousePosition(CPoint(origin.x + centre.x, origin.y + centre.y));
  return centre;
}

// Only the handle is kept, so the Ui does not depend on how long the CWnd object lives.
Ui::Ui(const CWnd& window) : window_(window.m_hWnd) {}

std::vector<Ui> Ui::TopLevelWindows() {
  std::vector<Ui> windows;
  for (HWND window : TopLevelWindowList()) windows.emplace_back(window);
  return windows;
}

// An unknown id still yields a Ui, one for which Exists is false.
Ui Ui::Item(int id) const { return Ui(IsWindow(window_) ? FindDescendant(window_, id) : nullptr); }

bool Ui::Exists() const { return IsWindow(window_) != FALSE; }

CString Ui::Text() const { return Exists() ? CString(window_->text) : CString(); }
// Visible needs the ancestors to be shown as well, whereas Enabled looks only at the window's own
// flag.
bool Ui::Visible() const { return Exists() && IsShown(window_); }
bool Ui::Enabled() const { return Exists() && window_->Enabled(); }
int Ui::PaintCount() const { return Exists() ? window_->paintCount : 0; }
bool Ui::HasFocus() const { return Exists() && FocusWindow() == window_; }

std::vector<CString> Ui::Entries() const {
  std::vector<CString> entries;
  CString text;
  // A failed read still adds an empty entry, so positions in the result match the indexes of the
  // combo box.
  if (auto* combo = As<CComboBox>(window_, WC_COMBOBOX))
    for (int i = 0; i < combo->GetCount(); ++i) entries.push_back(combo->GetLBText(i, text) >= 0 ? text : CString());
  if (auto* tab = As<CTabCtrl>(window_, WC_TABCONTROL)) {
    for (int i = 0; i < tab->GetItemCount(); ++i) {
      // Zeroed afresh for each tab, so text from the previous one cannot carry over if GetItem
      // writes nothing.
      wchar_t buffer[256] = {};
      TCITEM item{TCIF_TEXT, 0, 0, buffer, 256, 0, 0};
      tab->GetItem(i, &item);
      entries.emplace_back(buffer);
    }
  }
  return entries;
}

int Ui::Selection() const {
  if (auto* combo = As<CComboBox>(window_, WC_COMBOBOX)) return combo->GetCurSel();
  if (auto* tab = As<CTabCtrl>(window_, WC_TABCONTROL)) return tab->GetCurSel();
  // For a list with several selected rows this is the first of them; with none it is -1.
  if (auto* list = As<CListCtrl>(window_, WC_LISTVIEW)) return list->GetNextItem(-1, LVNI_SELECTED);
  return -1;
}

std::vector<std::vector<CString>> Ui::Rows() const {
  std::vector<std::vector<CString>> rows;
  auto* list = As<CListCtrl>(window_, WC_LISTVIEW);
  if (!list) return rows;
  // A list without columns is still read as having one, so its item texts appear in the result.
  int columns = std::max(ListColumnCount(window_), 1);
  for (int r = 0; r < list->GetItemCount(); ++r) {
    std::vector<CString> row;
    for (int c = 0; c < columns; ++c) row.push_back(list->GetItemText(r, c));
    rows.push_back(row);
  }
  return rows;
}

COLORREF Ui::CellColour(int row, int column) const { return ListCellColour(window_, row, column); }

// The result is 0 for other classes too, so it cannot be told apart from a real position of 0.
int Ui::Position() const {
  if (auto* trackbar = As<CSliderCtrl>(window_, TRACKBAR_CLASS)) return trackbar->GetPos();
  if (auto* upDown = As<CSpinButtonCtrl>(window_, UPDOWN_CLASS)) return upDown->GetPos32();
  if (auto* progress = As<CProgressCtrl>(window_, PROGRESS_CLASS)) return progress->GetPos();
  return 0;
}

int Ui::Checked() const {
  auto* button = As<CButton>(window_, WC_BUTTON);
  return button ? button->GetCheck() : BST_UNCHECKED;
}

// The window a person can act on: none once it has been destroyed.
HWND Ui::Live() const { return Exists() ? window_ : nullptr; }

bool Ui::Click() const {
  HWND button = Live();
  // A disabled or hidden button is refused before the press. After that the release alone decides
  // the result, and the press's own answer is ignored.
  if (!IsUsable(button) || button->className != WC_BUTTON) return Acted(false);
  PressMouseOn(button);
  return Acted(ReleaseMouseOn(button, true));
}

bool Ui::MouseDown() const {
  HWND button = Live();
  return Acted(button && button->className == WC_BUTTON && PressMouseOn(button));
}

bool Ui::MouseUp(bool inside) const {
  HWND button = Live();
  return Acted(button && button->className == WC_BUTTON && ReleaseMouseOn(button, inside));
}

bool Ui::Choose(int index) const { return Acted(ChooseComboEntry(Live(), index)); }

bool Ui::Choose(const CString& text) const {
  HWND combo = Live();
  return Acted(ChooseComboEntry(combo, FindComboEntry(combo, text.Str())));
}

bool Ui::Dismiss() const { return Acted(DismissCombo(Live())); }
bool Ui::Dismiss(int highlighted) const { return Acted(HighlightThenDismissCombo(Live(), highlighted)); }
bool Ui::Type(const CString& text) const { return Acted(TypeInto(Live(), text.Str())); }
// Enter, Escape and the close box act on the enclosing dialog, so they may be called on a control
// inside it.
bool Ui::PressEnter() const { return Acted(PressEnterIn(DialogOf(Live()))); }
bool Ui::PressEscape() const { return Acted(PressEscapeIn(DialogOf(Live()))); }
bool Ui::CloseBox() const { return Acted(PressCloseBoxOf(DialogOf(Live()))); }
bool Ui::ClickCell(int row, int column) const { return Acted(ClickListCell(Live(), row, column)); }
bool Ui::ScrollList() const { return Acted(EndListScroll(Live())); }
bool Ui::Drag(int position) const { return Acted(DragThumb(Live(), position)); }
bool Ui::Release() const { return Acted(ReleaseThumb(Live())); }
bool Ui::PressUpArrow() const { return Acted(PressArrow(Live(), true)); }
bool Ui::PressDownArrow() const { return Acted(PressArrow(Live(), false)); }
bool Ui::ClickTab(int index) const { return Acted(ClickTabItem(Live(), index)); }

// Expects the sheet itself and looks only at its direct children. Returning straight after the
// click matters, because showing a page for the first time adds to the list of children that the
// loop is walking.
bool Ui::SwitchPage(int index) const {
  HWND sheet = Live();
  if (!sheet) return Acted(false);
  for (HWND child : sheet->children)
    if (child->className == WC_TABCONTROL) return Acted(ClickTabItem(child, index));
  return Acted(false);
}

bool Ui::PressF1() const {
  HWND window = Live();
  // Being shown is enough here: help can be requested for a disabled control.
  if (!IsShown(window)) return Acted(false);
  PointAtCentre(window);
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, window->id, window, 0, {0, 0}};
  // Reads back the position PointAtCentre has just set, so the handler receives the window's
  // centre in screen coordinates.
  GetCursorPos(&info.MousePos);
  ::SendMessage(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  // Reports that the help message was sent, whatever the handler answered.
  return Acted(true);
}

}  // namespace platform
