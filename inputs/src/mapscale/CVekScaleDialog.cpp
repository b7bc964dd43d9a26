/*
 * Lets the user choose a map's vertical scale input from a list. A derived constructor first reads
 * both inputs, then OnInitDialog collects the candidates and fills the boxes, so the identifier
 * must be known before the window opens. Each accepted choice updates the name and identifier, and
 * the derived OnOK commits that identifier. The selection index ties the box to the candidate
 * list, with entry 0 standing for no variable.
 */
#include "mapscale/CVekScaleDialog.h"

#include "action_resource.h"
#include "action_strings.h"
#include "configuration/CandidateLists.h"
#include "core/CVekSenContext.h"
#include "platform/controls.h"
#include "runtime/scale_candidates.h"
#include "runtime/strings.h"

namespace {

CStringA NoData() { return LoadResStringA(strings::kNoData); }

CString LabelOrNoData(CVekSenContext& ctx, const char* name) {
  CStringA label;
  return CString(ReadItemLabel(ctx, name, label) ? label : NoData());
}

}  // namespace

BEGIN_MESSAGE_MAP(CVekScaleDialog, CDialog)
  ON_CBN_SELENDOK(IDC_VERTICAL_INPUT, OnVerticalChoice)
  ON_CBN_CLOSEUP(IDC_VERTICAL_INPUT, OnVerticalClosed)
END_MESSAGE_MAP()

CVekScaleDialog::CVekScaleDialog(CWnd* parent, CVekSenContext* context, const CString& caption)
    : CDialog(IDD_MAP_SCALE, parent), context_(context), caption_(caption) {}

// Name and identifier change together: one that does not resolve becomes -1, so a stale identifier
// is never committed.
void CVekScaleDialog::ReadVertical(std::int32_t id) {
  verticalId_ = id;
  if (ResolveVariableName(*context_, id, verticalName_)) return;
  verticalName_ = NoData();
  verticalId_ = -1;
}

void CVekScaleDialog::ReadHorizontal(const char* map) {
  std::int32_t id = -1;
  CStringA name;
  if (ReadMapHorizontalInput(*context_, map, id) && ResolveVariableName(*context_, id, name) &&
      ReadItemLabel(*context_, name, horizontalLabel_))
    return;
  horizontalLabel_ = NoData();
}

BOOL CVekScaleDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(caption_);
  // The candidates must be collected before the box is filled, since its entries are built from
  // them.
  CollectScaleCandidates(*context_, candidates_);
  selection_ = FillScaleCombo(verticalId_);
  ShowHorizontalInput();
  return TRUE;
}

int CVekScaleDialog::FillScaleCombo(std::int32_t id) {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_VERTICAL_INPUT));
  combo->ResetContent();
  CStringA name;
  if (!ResolveVariableName(*context_, id, name)) name.Empty();
  std::int32_t usable = 0;
  // Locks only when the variable resolves, its usable flag reads as nonzero, access is restricted
  // and it is protected.
  locked_ = !name.IsEmpty() && ReadItemInt40012(*context_, name, usable) && usable != 0 && !context_->accessOk &&
            IsProtected(*context_, name);
  if (locked_) {
    combo->InsertString(-1, LabelOrNoData(*context_, name));
    combo->SetCurSel(0);
    return 0;
  }
  // Inserting at -1 appends without sorting, which keeps entry k + 1 on candidate k. Sorting would
  // make OnVerticalChoice pick the wrong variable.
  combo->InsertString(-1, CString(NoData()));
  int selection = 0;
  for (std::size_t k = 0; k < candidates_.size(); ++k) {
    combo->InsertString(-1, LabelOrNoData(*context_, candidates_[k]));
    if (candidates_[k] == name) selection = static_cast<int>(k) + 1;
  }
  combo->SetCurSel(selection);
  return selection;
}

void CVekScaleDialog::ShowHorizontalInput() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_HORIZONTAL_INPUT));
  combo->ResetContent();
  combo->InsertString(-1, CString(horizontalLabel_));
  combo->SetCurSel(0);
}

// "NO DATA" names no variable of the host: its identifier is -1.
void CVekScaleDialog::OnVerticalChoice() {
  selection_ = static_cast<CComboBox*>(GetDlgItem(IDC_VERTICAL_INPUT))->GetCurSel();
  // In a locked box entry 0 is the protected variable, not "NO DATA", so stopping here keeps its
  // identifier from being cleared.
  if (locked_ || selection_ < 0) return;
  if (selection_ == 0) {
    verticalName_ = NoData();
    verticalId_ = -1;
    return;
  }
  verticalName_ = candidates_.at(static_cast<std::size_t>(selection_ - 1));
  verticalId_ = FindVariableIndex(*context_, verticalName_);
}

void CVekScaleDialog::OnVerticalClosed() {
  // Puts the box back on the last recorded selection, so an entry merely highlighted before the
  // list closed does not stay shown.
  static_cast<CComboBox*>(GetDlgItem(IDC_VERTICAL_INPUT))->SetCurSel(selection_);
}
