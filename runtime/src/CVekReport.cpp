/*
 * Shows a report text line by line in a one-column list. SetText replaces the rows and shows the
 * window, or hides it for an empty text, and closing the window only hides it. The methods that
 * change the text or visibility check for a window handle first, because the list exists only with
 * the window.
 */
#include "runtime/CVekReport.h"

#include "runtime/list_repaint.h"

namespace {
constexpr DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE;
constexpr int kColumnWidth = 1000;  // pixels: wider than any report line
}  // namespace

CVekReport::CVekReport(CWnd* parent, MachineContext* owner, const CString& caption, UINT templateId, int list)
    : CDialog(templateId, parent), context(owner), title(caption), listId(list) {}

CListCtrl* CVekReport::List() const { return static_cast<CListCtrl*>(GetDlgItem(listId)); }

BOOL CVekReport::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(title);
  List()->SetExtendedStyle(kListStyle);
  List()->InsertColumn(0, L"", LVCFMT_LEFT, kColumnWidth);
  return TRUE;
}

// The base version is not called, so the window and its rows stay and can be shown again.
void CVekReport::OnOK() { ShowWindow(SW_HIDE); }

void CVekReport::OnCancel() { ShowWindow(SW_HIDE); }

void CVekReport::SetText(const CString& report) {
  // Without a window the text is not stored either.
  if (!GetSafeHwnd()) return;
  List()->DeleteAllItems();
  text = report;
  if (text.IsEmpty()) {
    ShowWindow(SW_HIDE);
    return;
  }
  AppendRows(text);
  ShowAndEnable();
}

// The result tells whether the window exists, not whether it is shown: an empty text hides it and
// still gives 1.
int CVekReport::ShowIfNotEmpty() {
  if (!GetSafeHwnd()) return 0;
  if (text.IsEmpty()) {
    ShowWindow(SW_HIDE);
  } else {
    ShowAndEnable();
  }
  return 1;
}

// Each line feed ends a row and the rest forms the last one, so "a\nb" adds two rows, "a\n" adds
// "a" and an empty row, and an empty string adds one empty row.
void CVekReport::AppendRows(const CString& lines) {
  CListCtrl* list = List();
  int start = 0;
  for (int end = lines.Find(L'\n'); ; end = lines.Find(L'\n', start)) {
    list->InsertItem(list->GetItemCount(), end < 0 ? lines.Mid(start) : lines.Mid(start, end - start));
    if (end < 0) break;
    start = end + 1;
  }
}

void CVekReport::ShowAndEnable() {
  ShowWindow(SW_SHOWNORMAL);
  EnableWindow(TRUE);
}

BOOL CVekReport::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
  // Only the end of a scroll in this report's list is handled here; other notices go on to
  // CDialog.
  if (notice->code != LVN_ENDSCROLL || notice->idFrom != static_cast<UINT_PTR>(listId))
    return CDialog::OnNotify(wParam, lParam, result);
  RepaintListAfterScroll(context, notice, result);
  return TRUE;
}
