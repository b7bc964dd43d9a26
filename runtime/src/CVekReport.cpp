#include "runtime/CVekReport.h"

namespace {
constexpr DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE;
constexpr int kColumnWidth = 1000;  // pixels: wider than any report line
constexpr std::int32_t kLastRepaintingGeneration = 3;
}  // namespace

BEGIN_MESSAGE_MAP(CVekReport, CDialog)
  ON_NOTIFY(LVN_ENDSCROLL, CVekReport::kList, OnListEndScroll)
END_MESSAGE_MAP()

CVekReport::CVekReport(CWnd* parent, MachineContext* owner, const CString& caption)
    : CDialog(IDD, parent), context(owner), title(caption) {}

CListCtrl* CVekReport::List() const { return static_cast<CListCtrl*>(GetDlgItem(kList)); }

BOOL CVekReport::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(title);
  List()->SetExtendedStyle(kListStyle);
  List()->InsertColumn(0, L"", LVCFMT_LEFT, kColumnWidth);
  return TRUE;
}

void CVekReport::OnOK() { ShowWindow(SW_HIDE); }

void CVekReport::OnCancel() { ShowWindow(SW_HIDE); }

void CVekReport::SetText(const CString& report) {
  if (!GetSafeHwnd()) return;
  CListCtrl* list = List();
  list->DeleteAllItems();
  text = report;
  if (text.IsEmpty()) {
    ShowWindow(SW_HIDE);
    return;
  }
  int start = 0;
  for (int end = text.Find(L'\n'); ; end = text.Find(L'\n', start)) {
    CString line = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
    list->InsertItem(list->GetItemCount(), line);
    if (end < 0) break;
    start = end + 1;
  }
  ShowWindow(SW_SHOWNORMAL);
  EnableWindow(TRUE);
}

int CVekReport::ShowIfNotEmpty() {
  if (!GetSafeHwnd()) return 0;
  if (text.IsEmpty()) {
    ShowWindow(SW_HIDE);
  } else {
    ShowWindow(SW_SHOWNORMAL);
    EnableWindow(TRUE);
  }
  return 1;
}

void CVekReport::OnListEndScroll(NMHDR*, LRESULT* result) {
  if (context && context->generation <= kLastRepaintingGeneration) {
    List()->Invalidate(TRUE);
    List()->UpdateWindow();
  }
  *result = 0;
}
