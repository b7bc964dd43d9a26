/*
 * Keeps a tab control's labels and current selection, and carries out the CTabCtrl calls on them.
 * TabState holds the data for one window, and the methods look it up through Tab on each call,
 * returning a failure value or zero when there is none. A user's click goes through ClickTabItem
 * and notifies the parent, while the CTabCtrl calls change the state without any notification.
 * Each path that changes it marks the window for repainting.
 */
#include <cwchar>

#include "control_classes.h"
#include "platform/codepage.h"
#include "platform/controls.h"
#include "user_input.h"

namespace platform {
namespace {

class TabState : public ControlState {
 public:
  std::vector<std::wstring> tabs;
  // Index into tabs, or -1 when no tab is selected. Inserts and deletes must adjust it, or it
  // would slide onto a different tab.
  int selection = -1;

  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(tabs.size()); }

  void DescribeContents(HWND, const std::string& indent, std::string& out) const override {
    for (std::size_t i = 0; i < tabs.size(); ++i)
      out += indent + (static_cast<int>(i) == selection ? "* " : "  ") + "tab \"" + WideToAnsi(tabs[i]) + "\"\n";
  }
};

TabState* Tab(HWND window) { return StateOf<TabState>(window); }

}  // namespace

std::unique_ptr<ControlState> NewTabState() { return std::make_unique<TabState>(); }

// A click on another tab: the parent may refuse the change (TCN_SELCHANGING answers nonzero);
// otherwise the selection moves, then TCN_SELCHANGE.
bool ClickTabItem(HWND tab, int index) {
  TabState* state = Tab(tab);
  if (!state || !IsUsable(tab) || !state->Valid(index)) return false;
  // A click on the current tab counts as handled, but the parent is not notified.
  if (index == state->selection) return true;
  NMHDR changing{};
  // The parent's handler may destroy the control, so the window is checked before the state is
  // touched again. A refused change still returns true, because the click itself was delivered.
  if (NotifyParent(tab, changing, TCN_SELCHANGING) != 0 || !IsWindow(tab)) return true;
  state->selection = index;
  MarkInvalid(tab);
  NMHDR changed{};
  NotifyParent(tab, changed, TCN_SELCHANGE);
  return true;
}

}  // namespace platform

using platform::Tab;

LONG CTabCtrl::InsertItem(int item, LPCWSTR text) {
  platform::TabState* state = Tab(m_hWnd);
  if (!state || item < 0) return -1;
  // A position past the end appends: with 3 tabs, item 9 becomes 3.
  item = std::min(item, static_cast<int>(state->tabs.size()));
  state->tabs.insert(state->tabs.begin() + item, text ? text : L"");
  // With nothing selected, tab 0 becomes current wherever the new tab went. Otherwise an insert at
  // or before the selection shifts it: selection 1 and an insert at 1 give 2, the same tab as
  // before.
  if (state->selection < 0) state->selection = 0;
  else if (item <= state->selection) ++state->selection;
  platform::MarkInvalid(m_hWnd);
  return item;
}

LONG CTabCtrl::InsertItem(int item, TCITEM* tab) {
  return InsertItem(item, tab && (tab->mask & TCIF_TEXT) ? tab->pszText : L"");
}

BOOL CTabCtrl::DeleteItem(int item) {
  platform::TabState* state = Tab(m_hWnd);
  if (!state || !state->Valid(item)) return FALSE;
  state->tabs.erase(state->tabs.begin() + item);
  // Deleting the current tab leaves none selected instead of picking a neighbour. Deleting an
  // earlier one shifts the index: selection 2 becomes 1 after tab 0 goes.
  if (item == state->selection) state->selection = -1;
  else if (item < state->selection) --state->selection;
  platform::MarkInvalid(m_hWnd);
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  platform::TabState* state = Tab(m_hWnd);
  if (!state) return FALSE;
  state->tabs.clear();
  state->selection = -1;
  platform::MarkInvalid(m_hWnd);
  return TRUE;
}

BOOL CTabCtrl::SetItem(int item, TCITEM* tab) {
  platform::TabState* state = Tab(m_hWnd);
  if (!state || !state->Valid(item) || !tab) return FALSE;
  if (tab->mask & TCIF_TEXT) state->tabs[static_cast<std::size_t>(item)] = tab->pszText ? tab->pszText : L"";
  platform::MarkInvalid(m_hWnd);
  return TRUE;
}

BOOL CTabCtrl::GetItem(int item, TCITEM* tab) const {
  platform::TabState* state = Tab(m_hWnd);
  if (!state || !state->Valid(item) || !tab) return FALSE;
  if ((tab->mask & TCIF_TEXT) && tab->pszText && tab->cchTextMax > 0) {
    const std::wstring& text = state->tabs[static_cast<std::size_t>(item)];
    // One place is kept for the terminator: with cchTextMax 4, "Output" comes back as "Out".
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(tab->cchTextMax - 1));
    std::wmemcpy(tab->pszText, text.c_str(), n);
    tab->pszText[n] = L'\0';
  }
  return TRUE;
}

int CTabCtrl::GetItemCount() const {
  platform::TabState* state = Tab(m_hWnd);
  return state ? static_cast<int>(state->tabs.size()) : 0;
}

int CTabCtrl::GetCurSel() const {
  platform::TabState* state = Tab(m_hWnd);
  return state ? state->selection : -1;
}

// Returns the former index, so -1 means either a bad item or that nothing was selected before.
int CTabCtrl::SetCurSel(int item) {
  platform::TabState* state = Tab(m_hWnd);
  if (!state || !state->Valid(item)) return -1;
  int previous = state->selection;
  state->selection = item;
  platform::MarkInvalid(m_hWnd);
  return previous;
}
