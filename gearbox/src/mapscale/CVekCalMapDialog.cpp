/*
 * Lets the user choose the host variable behind each axis of one intervention map. The constructor
 * decodes the stored identifiers into a name and id per axis, and OnInitDialog offers the
 * candidates in both combo boxes. A confirmed choice updates index, name and id together, while a
 * dismissed list gets its stored index back. The copied words change only in OnOK, which passes
 * them to ApplyMapChange through run, so run has to be set before OK is pressed.
 */
#include "mapscale/CVekCalMapDialog.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "core/GearboxActions.h"
#include "platform/controls.h"
#include "runtime/ActionRun.h"
#include "runtime/scale_candidates.h"
#include "runtime/strings.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {

// The scale-input words of each intervention map: its vertical pair and, for a two-axis map, its
// horizontal pair.
struct MapWords {
  // A horizontal word of 0 marks a one-axis map, so word 0 can't serve as a horizontal input.
  std::size_t vertical, horizontal;
};
// Each number is the first word of a pair: map 2 keeps its vertical input in words 47 and 48 and
// its horizontal one in 49 and 50.
constexpr MapWords kMapWords[kScaleMapCount] = {{45, 0}, {55, 0}, {47, 49}, {51, 53}, {57, 59}, {61, 63}};
constexpr std::uint16_t kNoInputLow = 0, kNoInputHigh = 0xFFFF;

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalMapDialog, CDialog)
  ON_CBN_SELENDOK(IDC_VERTICAL_INPUT, OnVerticalChosen)
  ON_CBN_SELENDCANCEL(IDC_VERTICAL_INPUT, OnVerticalDismissed)
  ON_CBN_SELENDOK(IDC_HORIZONTAL_INPUT, OnHorizontalChosen)
  ON_CBN_SELENDCANCEL(IDC_HORIZONTAL_INPUT, OnHorizontalDismissed)
END_MESSAGE_MAP()

CVekCalMapDialog::CVekCalMapDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                                   const std::vector<std::uint16_t>& source)
    : CDialog(IDD_MAP_SCALE, parent), context(ctx), title(caption), edited(source), selectedMap(ctx->selectedMap) {
  ReadInput(kMapWords[selectedMap].vertical, verticalName, verticalId);
  if (TwoAxes()) {
    ReadInput(kMapWords[selectedMap].horizontal, horizontalName, horizontalId);
  } else {
    // The gear position is for display: OnOK skips the horizontal pair of a one-axis map.
    horizontalName = context->roleName[kGearPosition];
    ReadVariableId(*context, horizontalName, horizontalId);
  }
}

bool CVekCalMapDialog::TwoAxes() const { return kMapWords[selectedMap].horizontal != 0; }

void CVekCalMapDialog::ReadInput(std::size_t word, CStringA& name, std::int32_t& id) {
  GearboxConfig map(edited);
  // The low word comes first: 0x1234 followed by 0x0002 gives 0x00021234. The high word is widened
  // before the shift so that its top bit can't overflow a signed int.
  id = static_cast<std::int32_t>((std::uint32_t{map.Word(word + 1)} << 16) + map.Word(word));
  // The pair (0, 0xFFFF) reads as -65536, not -1; it becomes -1 below once no name is found for
  // it.
  if (ResolveVariableName(*context, id, name)) return;
  name = LoadResStringA(strings::kNoData);
  id = -1;
}

BOOL CVekCalMapDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(title);
  CollectScaleCandidates(*context, candidates);
  verticalIndex = FillScaleCombo(IDC_VERTICAL_INPUT, verticalId);
  horizontalIndex = FillScaleCombo(IDC_HORIZONTAL_INPUT, horizontalId);
  GetDlgItem(IDC_HORIZONTAL_INPUT)->EnableWindow(TwoAxes());
  return TRUE;
}

int CVekCalMapDialog::FillScaleCombo(int comboId, std::int32_t id) {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
  combo->ResetContent();
  CStringA name;
  if (!ResolveVariableName(*context, id, name)) name.Empty();
  // Inserting at -1 appends without sorting, so entry 0 stays "NO DATA" and entry k + 1 stays
  // candidate k, as TakeChoice expects.
  combo->InsertString(-1, LoadResString(strings::kNoData));
  int selection = 0;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    CStringA label;
    if (!ReadItemTitle(*context, candidates[k], label)) label = LoadResStringA(strings::kNoData);
    combo->InsertString(-1, CString(label));
    if (candidates[k] == name) selection = static_cast<int>(k) + 1;  // several equal names: the last
  }
  combo->SetCurSel(selection);
  return selection;
}

// The entry "NO DATA" names no variable of the host: its identifier is -1.
void CVekCalMapDialog::TakeChoice(int comboId, std::int32_t& index, CStringA& name, std::int32_t& id) {
  index = static_cast<CComboBox*>(GetDlgItem(comboId))->GetCurSel();
  // An index of 0 or of -1 (no selection) means "NO DATA"; entry 3 is candidate 2.
  name = index > 0 ? candidates.at(static_cast<std::size_t>(index - 1)) : LoadResStringA(strings::kNoData);
  id = FindVariableIndex(*context, name);
}

void CVekCalMapDialog::OnVerticalChosen() { TakeChoice(IDC_VERTICAL_INPUT, verticalIndex, verticalName, verticalId); }

void CVekCalMapDialog::OnVerticalDismissed() {
  static_cast<CComboBox*>(GetDlgItem(IDC_VERTICAL_INPUT))->SetCurSel(verticalIndex);
}

void CVekCalMapDialog::OnHorizontalChosen() {
  TakeChoice(IDC_HORIZONTAL_INPUT, horizontalIndex, horizontalName, horizontalId);
}

void CVekCalMapDialog::OnHorizontalDismissed() {
  static_cast<CComboBox*>(GetDlgItem(IDC_HORIZONTAL_INPUT))->SetCurSel(horizontalIndex);
}

// An input of -1 is written as the pair (0, 0xFFFF) that names no input.
void CVekCalMapDialog::StoreInput(std::size_t word, std::int32_t id) {
  // Both words of the pair must exist: with 62 words the pair 61 and 62 is skipped.
  if (word + 1 >= edited.size()) return;
  const auto bits = static_cast<std::uint32_t>(id);
  edited[word] = id == -1 ? kNoInputLow : static_cast<std::uint16_t>(bits & 0xFFFF);
  edited[word + 1] = id == -1 ? kNoInputHigh : static_cast<std::uint16_t>(bits >> 16);
}

void CVekCalMapDialog::OnOK() {
  // The base call ends the modal loop only after this handler returns, so the members are still
  // usable below.
  CDialog::OnOK();
  StoreInput(kMapWords[selectedMap].vertical, verticalId);
  if (TwoAxes()) StoreInput(kMapWords[selectedMap].horizontal, horizontalId);
  ApplyMapChange(*context, edited, *run);
}
