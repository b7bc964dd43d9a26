/*
 * Holds the entries, selection and open flag of a combo box, and keeps the text of a drop-down
 * list in step with its selection. The CComboBox methods change this state without telling the
 * parent; the functions that imitate a person also move the focus and send notifications. Parent
 * code can run inside those calls, so the window is checked again before it is used further.
 */
#include <cwctype>

#include "control_classes.h"
#include "platform/codepage.h"
#include "platform/controls.h"
#include "user_input.h"

namespace platform {
namespace {

// The order of a sorted combo box: text, ignoring case.
bool SortsBefore(const std::wstring& a, const std::wstring& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    wint_t x = std::towlower(static_cast<wint_t>(a[i])), y = std::towlower(static_cast<wint_t>(b[i]));
    if (x != y) return x < y;
  }
  // When one text is the beginning of the other, the shorter comes first: "ab" sorts before "ABC".
  return a.size() < b.size();
}

class ComboState : public ControlState {
 public:
  std::vector<std::wstring> entries;
  int selection = CB_ERR;
  bool dropped = false;

  // An index outside the list, such as -1, appends. A selection at or after the new entry moves up
  // to stay on the same text: with 2 selected, inserting at 1 makes it 3. CB_ERR is negative and
  // so is left alone.
  int Insert(int index, const std::wstring& text) {
    if (index < 0 || index > static_cast<int>(entries.size())) index = static_cast<int>(entries.size());
    entries.insert(entries.begin() + index, text);
    if (selection >= index) ++selection;
    return index;
  }

  // Returns the number of entries left. Deleting the selected entry clears the selection, and
  // deleting an earlier one moves it down: with 3 selected, deleting 1 makes it 2.
  int Delete(int index) {
    if (index < 0 || index >= static_cast<int>(entries.size())) return CB_ERR;
    entries.erase(entries.begin() + index);
    if (selection == index) selection = CB_ERR;
    else if (selection > index) --selection;
    return static_cast<int>(entries.size());
  }

  bool Valid(int index) const { return index >= 0 && index < static_cast<int>(entries.size()); }

  // CBS_DROPDOWNLIST is made of the bits of CBS_SIMPLE and CBS_DROPDOWN, so both must be set;
  // testing for a nonzero result would also match those two styles.
  bool OwnsText(HWND self) const override { return (self->style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; }

  // A drop-down list shows its selected entry as its text, and nothing without a selection.
  void ShowSelection(HWND self) const {
    if (OwnsText(self)) self->text = Valid(selection) ? entries[static_cast<std::size_t>(selection)] : std::wstring();
  }

  std::string Attributes(HWND) const override { return dropped ? " dropped" : std::string(); }

  void DescribeContents(HWND, const std::string& indent, std::string& out) const override {
    for (std::size_t i = 0; i < entries.size(); ++i)
      out += indent + (static_cast<int>(i) == selection ? "* " : "  ") + "\"" + WideToAnsi(entries[i]) + "\"\n";
  }
};

ComboState* Combo(HWND window) { return StateOf<ComboState>(window); }

// The open list ends with a choice or without one, then closes.
bool EndList(HWND combo, UINT endCode) {
  if (!IsWindow(combo)) return false;
  // Cleared before the notifications, so a handler that asks for the dropped state sees the list
  // closed.
  Combo(combo)->dropped = false;
  MarkInvalid(combo);
  CommandParent(combo, endCode);
  // The handler of the first notification may have destroyed the combo box.
  if (IsWindow(combo)) CommandParent(combo, CBN_CLOSEUP);
  return true;
}

// The person opens the list, then ends it with a choice or without one.
bool CloseList(HWND combo, UINT endCode) {
  MoveFocus(combo);
  return EndList(combo, endCode);
}

}  // namespace

std::unique_ptr<ControlState> NewComboState() { return std::make_unique<ComboState>(); }

bool ChooseComboEntry(HWND combo, int index) {
  ComboState* state = Combo(combo);
  if (!state || !IsUsable(combo) || !state->Valid(index)) return false;
  // The selection and text are set before the parent is notified, so its handler reads the new
  // choice.
  state->selection = index;
  state->ShowSelection(combo);
  return CloseList(combo, CBN_SELENDOK);
}

// The match is exact, including case, and the first of several equal entries wins.
int FindComboEntry(HWND combo, const std::wstring& text) {
  ComboState* state = Combo(combo);
  if (!state) return CB_ERR;
  for (std::size_t i = 0; i < state->entries.size(); ++i)
    if (state->entries[i] == text) return static_cast<int>(i);
  return CB_ERR;
}

bool DismissCombo(HWND combo) {
  if (!Combo(combo) || !IsUsable(combo)) return false;
  return CloseList(combo, CBN_SELENDCANCEL);
}

// The highlight of the open list is the combo box's selection: moving it to another entry makes
// that entry the selection and tells the parent, before Escape or a click elsewhere closes the
// list without a choice. The parent is left to restore what it had.
bool HighlightThenDismissCombo(HWND combo, int index) {
  if (!Combo(combo) || !IsUsable(combo) || !Combo(combo)->Valid(index)) return false;
  MoveFocus(combo);
  if (!IsWindow(combo)) return false;
  ComboState* state = Combo(combo);
  state->dropped = true;
  // Focus handlers may have changed the entries, so the index is tested again. An entry that is
  // already selected sends no CBN_SELCHANGE.
  if (state->Valid(index) && index != state->selection) {
    state->selection = index;
    state->ShowSelection(combo);
    MarkInvalid(combo);
    CommandParent(combo, CBN_SELCHANGE);
  }
  return EndList(combo, CBN_SELENDCANCEL);
}

}  // namespace platform

using platform::Combo;

int CComboBox::AddString(LPCWSTR text) {
  platform::ComboState* state = Combo(m_hWnd);
  if (!state) return CB_ERR;
  std::wstring entry = text ? text : L"";
  int index = static_cast<int>(state->entries.size());
  if (m_hWnd->style & CBS_SORT) {
    index = 0;
    // Stops at the first entry that sorts after the new one, so equal texts keep the order in
    // which they were added: "b" added to "a", "B", "c" gets index 2.
    while (index < static_cast<int>(state->entries.size()) &&
           !platform::SortsBefore(entry, state->entries[static_cast<std::size_t>(index)]))
      ++index;
  }
  platform::MarkInvalid(m_hWnd);
  index = state->Insert(index, entry);
  state->ShowSelection(m_hWnd);
  return index;
}

// Places the entry where asked, even with CBS_SORT. A negative index appends, while one beyond the
// count is refused.
int CComboBox::InsertString(int index, LPCWSTR text) {
  platform::ComboState* state = Combo(m_hWnd);
  if (!state || index > static_cast<int>(state->entries.size())) return CB_ERR;
  platform::MarkInvalid(m_hWnd);
  index = state->Insert(index, text ? text : L"");
  state->ShowSelection(m_hWnd);
  return index;
}

int CComboBox::DeleteString(UINT index) {
  platform::ComboState* state = Combo(m_hWnd);
  if (!state) return CB_ERR;
  platform::MarkInvalid(m_hWnd);
  // A UINT too large for int becomes negative here, as 0xFFFFFFFF becomes -1, and Delete refuses
  // it with CB_ERR.
  int left = state->Delete(static_cast<int>(index));
  state->ShowSelection(m_hWnd);
  return left;
}

void CComboBox::ResetContent() {
  if (platform::ComboState* state = Combo(m_hWnd)) {
    state->entries.clear();
    state->selection = CB_ERR;
    state->ShowSelection(m_hWnd);
    platform::MarkInvalid(m_hWnd);
  }
}

int CComboBox::GetCount() const {
  platform::ComboState* state = Combo(m_hWnd);
  return state ? static_cast<int>(state->entries.size()) : CB_ERR;
}

int CComboBox::GetCurSel() const {
  platform::ComboState* state = Combo(m_hWnd);
  return state ? state->selection : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  platform::ComboState* state = Combo(m_hWnd);
  if (!state) return CB_ERR;
  platform::MarkInvalid(m_hWnd);
  // An index outside the list clears the selection, and the method then returns CB_ERR.
  state->selection = state->Valid(index) ? index : CB_ERR;
  state->ShowSelection(m_hWnd);
  return state->selection;
}

int CComboBox::GetLBText(int index, CString& text) const {
  platform::ComboState* state = Combo(m_hWnd);
  if (!state || !state->Valid(index)) return CB_ERR;
  text = state->entries[static_cast<std::size_t>(index)];
  return text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const {
  platform::ComboState* state = Combo(m_hWnd);
  if (!state || !state->Valid(index)) return CB_ERR;
  return static_cast<int>(state->entries[static_cast<std::size_t>(index)].size());
}

void CComboBox::ShowDropDown(BOOL show) {
  if (platform::ComboState* state = Combo(m_hWnd)) {
    state->dropped = show != FALSE;
    platform::MarkInvalid(m_hWnd);
  }
}

BOOL CComboBox::GetDroppedState() const {
  platform::ComboState* state = Combo(m_hWnd);
  return state && state->dropped ? TRUE : FALSE;
}
