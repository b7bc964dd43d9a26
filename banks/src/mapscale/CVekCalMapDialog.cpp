#include "mapscale/CVekCalMapDialog.h"

#include "core/CVekBnkContext.h"
#include "mapscale/LimitOvershootEdit.h"
#include "mapscale/LimitOvershootMaps.h"
#include "map_dialog.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "runtime/strings.h"
#include "string_table.h"

namespace {

constexpr std::uint16_t kLimitOvershootBits = 0x0303;
constexpr std::int32_t kNoInput = -1;

const LimitOvershootMap* MapOf(std::int32_t kind) { return LimitOvershootMapOfKind(kind); }

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalMapDialog, CDialog)
  ON_CBN_SELENDOK(IDC_HORIZONTAL_INPUT, OnChoiceSelected)
  ON_CBN_CLOSEUP(IDC_HORIZONTAL_INPUT, OnChoiceCloseUp)
END_MESSAGE_MAP()

CVekCalMapDialog::CVekCalMapDialog(CWnd* parent, CVekBnkContext* ctx, const CString& title, std::int32_t kind)
    : CDialog(IDD_MAP_SCALE, parent),
      context(ctx),
      caption(title),
      mapKind(kind),
      optionBits(static_cast<std::uint16_t>(ctx->optionWord & kLimitOvershootBits)),
      targetMap(MapOf(kind) ? MapOf(kind)->name : "") {}

BOOL CVekCalMapDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (targetMap.IsEmpty()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetWindowText(caption);
  GetDlgItem(IDC_VERTICAL_INPUT)->EnableWindow(FALSE);
  ShowVerticalInput();
  ShowChoices(*MapOf(mapKind));
  return TRUE;
}

// The label of the vertical input, its name when the host gives no label, "NO DATA" when the map
// has none or it cannot be read or named.
void CVekCalMapDialog::ShowVerticalInput() {
  std::int32_t input = kNoInput;
  CStringA name;
  if (ReadMapVerticalInput(*context, targetMap, input) && input != kNoInput &&
      ResolveVariableName(*context, input, name)) {
    verticalLabel = name;
    CStringA label;
    if (ReadItemLabel(*context, name, label)) verticalLabel = label;
  } else {
    verticalLabel = LoadResStringA(strings::kNoData);
  }
  auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_VERTICAL_INPUT));
  combo->ResetContent();
  combo->AddString(CString(verticalLabel));
  combo->SetCurSel(0);
}

// The entry of the map's horizontal input is selected; when either identifier cannot be read,
// the entry the option word stores.
void CVekCalMapDialog::ShowChoices(const LimitOvershootMap& map) {
  std::int32_t horizontal = kNoInput, measured = kNoInput;
  const bool horizontalRead = ReadMapHorizontalInput(*context, targetMap, horizontal) != 0;
  const CStringA measuredName = MeasuredChoice(*context, map);
  const bool measuredRead = ReadVariableId(*context, measuredName, measured) != 0;
  static_cast<CComboBox*>(GetDlgItem(IDC_HORIZONTAL_INPUT))->ResetContent();
  AddChoice(measuredName);
  AddChoice(map.deviation);
  if (horizontalRead && measuredRead) choice = measured == horizontal ? 0 : 1;
  else choice = (optionBits & map.bit) ? 1 : 0;
  static_cast<CComboBox*>(GetDlgItem(IDC_HORIZONTAL_INPUT))->SetCurSel(choice);
}

// The variable's label, its name when the host gives none.
void CVekCalMapDialog::AddChoice(const CStringA& variable) {
  if (!ReadItemLabel(*context, variable, choiceLabel)) choiceLabel = variable;
  static_cast<CComboBox*>(GetDlgItem(IDC_HORIZONTAL_INPUT))->AddString(CString(choiceLabel));
}

void CVekCalMapDialog::OnChoiceSelected() {
  choice = static_cast<CComboBox*>(GetDlgItem(IDC_HORIZONTAL_INPUT))->GetCurSel();
}

// A list closed without a new choice shows the stored one again.
void CVekCalMapDialog::OnChoiceCloseUp() {
  static_cast<CComboBox*>(GetDlgItem(IDC_HORIZONTAL_INPUT))->SetCurSel(choice);
}

void CVekCalMapDialog::OnOK() {
  CDialog::OnOK();
  const std::uint16_t bit = MapOf(mapKind)->bit;
  optionBits = static_cast<std::uint16_t>(choice != 0 ? optionBits | bit : optionBits & ~bit);
  WriteOptionWord(*context, bit, optionBits, *run);
}
