#include "tuning/CVekCalLstDialog.h"

#include "core/CVekEtaContext.h"
#include "display_resource.h"
#include "display_strings.h"
#include "platform/controls.h"
#include "runtime/list_repaint.h"
#include "runtime/strings.h"

namespace {

constexpr DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE;
constexpr int kTypeWidth = 70, kNameWidth = 250, kCommentWidth = 2000;  // pixels
constexpr std::int32_t kVariable = 0, kMap = 2;
constexpr std::uint32_t kTuningIdentifiers = 1;  // the high 16 bits of a tuning item's identifier

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalLstDialog, CDialog)
  ON_NOTIFY(LVN_ENDSCROLL, IDC_TUNING_LIST, OnListEndScroll)
END_MESSAGE_MAP()

CVekCalLstDialog::CVekCalLstDialog(CWnd* parent, CVekEtaContext* ctx, const CString& windowCaption)
    : CDialog(IDD_TUNING_LIST, parent), context(ctx), caption(windowCaption) {}

BOOL CVekCalLstDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(caption);
  auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_TUNING_LIST));
  list->SetExtendedStyle(kListStyle);
  list->InsertColumn(0, LoadResStringW(strings::kTypeColumn), LVCFMT_LEFT, kTypeWidth);
  list->InsertColumn(1, LoadResStringW(strings::kNameColumn), LVCFMT_LEFT, kNameWidth);
  list->InsertColumn(2, LoadResStringW(strings::kCommentColumn), LVCFMT_LEFT, kCommentWidth);
  FillTuningList();
  return TRUE;
}

// A variable or map whose four attribute flags are set and whose identifier is of the tuning
// configuration; each test asks the host only when the ones before it passed.
bool CVekCalLstDialog::IsTuningItem(const CStringA& name) {
  std::int32_t kind = -1, flag = 0, id = 0;
  if (!ReadVariableKind(*context, name, kind) || (kind != kVariable && kind != kMap)) return false;
  if (!ReadItemInt40012(*context, name, flag) || !flag) return false;
  if (!ReadItemInt40010(*context, name, flag) || !flag) return false;
  if (!ReadItemInt40024(*context, name, flag) || !flag) return false;
  if (!ReadItemInt40028(*context, name, flag) || !flag) return false;
  return ReadVariableId(*context, name, id) && (static_cast<std::uint32_t>(id) >> 16) == kTuningIdentifiers;
}

void CVekCalLstDialog::CollectTuningNames() {
  names.clear();
  NameArray all;
  ReadNameList(*context, all);
  for (const CStringA& name : all)
    if (IsTuningItem(name)) names.push_back(name);
}

// One row per kept name of that kind: the type, the label and the comment (empty when the host
// does not give them).
void CVekCalLstDialog::AppendRows(std::int32_t kind, std::uint32_t typeId) {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_TUNING_LIST));
  for (const CStringA& name : names) {
    std::int32_t itemKind = -1;
    if (!ReadVariableKind(*context, name, itemKind) || itemKind != kind) continue;
    CStringA label, comment;
    ReadItemTitle(*context, name, label);
    ReadCommentText(*context, name, comment);
    const int row = list->InsertItem(list->GetItemCount(), LoadResStringW(typeId));
    list->SetItemText(row, 1, CString(label));
    list->SetItemText(row, 2, CString(comment));
  }
}

void CVekCalLstDialog::FillTuningList() {
  CollectTuningNames();
  AppendRows(kMap, strings::kMapType);
  AppendRows(kVariable, strings::kVariableType);
}

void CVekCalLstDialog::OnListEndScroll(NMHDR* notice, LRESULT* result) { RepaintListAfterScroll(context, notice, result); }
