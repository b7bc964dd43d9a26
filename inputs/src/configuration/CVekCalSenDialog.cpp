#include "configuration/CVekCalSenDialog.h"

#include <algorithm>

#include "action_resource.h"
#include "action_strings.h"
#include "actions/InputsActions.h"
#include "core/CVekSenContext.h"
#include "inputs_strings.h"
#include "platform/msgbox.h"
#include "runtime/ActionRun.h"
#include "runtime/context_help.h"
#include "runtime/host_access.h"
#include "runtime/list_repaint.h"
#include "runtime/strings.h"

namespace {

bool Has(std::uint32_t bits, std::uint32_t any) { return (bits & any) != 0; }
bool Between(std::uint16_t code, std::uint16_t first, std::uint16_t last) { return code >= first && code <= last; }

constexpr COLORREF kErrorColour = RGB(255, 0, 0);
constexpr DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;
const CString kUnknown = L"???";
// Channel masks the use column tells apart.
constexpr std::uint32_t kDirectInputs = 0x13C, kDirectSpeedListInputs = 0x138;
constexpr int kEditorIndent = 3;  // the editor's left edge, right of the cell's

// The columns of each list: heading and width in pixels.
struct Column {
  std::uint32_t heading;
  int width;
};
const Column kMeasurementColumns[] = {{strings::kMeasurementColumn, 220},
                                      {strings::kChannelColumn, 210},
                                      {strings::kUseColumn, 150},
                                      {strings::kCommentaryColumn, 1000}};
const Column kSpeedColumns[] = {{strings::kMeasurementColumn, 220}, {strings::kChannelColumn, 200},
                                {strings::kUseColumn, 150},         {strings::kTeethColumn, 80},
                                {strings::kLinesScaleColumn, 150},  {strings::kCommentaryColumn, 1000}};
namespace column {
constexpr int kChannel = 1, kUse = 2, kCommentary = 3;  // of list 1089, after the name
constexpr int kTeeth = 3, kLinesScale = 4, kSpeedCommentary = 5;   // of list 1090
}  // namespace column

// The controls whose help is the lists' text (their group boxes and the lists) and those whose
// help is the strategy panel's (its title, combos, values, notes, trackbars and up-down controls).
const HelpRange kHelp[] = {{IDC_MEASUREMENT_GROUP, IDC_MEASUREMENT_GROUP, strings::kListsHelp},
                           {IDC_SPEED_GROUP, IDC_SPEED_LIST, strings::kListsHelp},
                           {IDC_REPLACEMENT, IDC_BLACKOUT_SPIN, strings::kStrategyHelp},
                           {IDC_BLACKOUT_VALUE, IDC_BLACKOUT_NOTE, strings::kStrategyHelp},
                           {IDC_SHORT_TRACK, IDC_BLACKOUT_TITLE, strings::kStrategyHelp},
                           {IDC_SHORT_TITLE, IDC_SHORT_TITLE, strings::kStrategyHelp},
                           {IDC_STRATEGY_TITLE, IDC_FIXED_NOTE, strings::kStrategyHelp},
                           {IDC_FIXED_TITLE, IDC_FIXED_TITLE, strings::kStrategyHelp}};

CString Label(CVekSenContext& ctx, const char* name) {
  CStringA label;
  ReadItemLabel(ctx, name, label);
  return CString(label);
}

CString Comment(CVekSenContext& ctx, const char* name) {
  CStringA comment;
  ReadItemComment(ctx, name, comment);
  return CString(comment);
}

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalSenDialog, CDialog)
  ON_NOTIFY(NM_CLICK, IDC_MEASUREMENT_LIST, OnMeasurementListClick)
  ON_NOTIFY(NM_CLICK, IDC_SPEED_LIST, OnSpeedListClick)
  ON_NOTIFY(NM_SETFOCUS, IDC_MEASUREMENT_LIST, OnListSelect)
  ON_NOTIFY(NM_SETFOCUS, IDC_SPEED_LIST, OnListSelect)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_MEASUREMENT_LIST, OnListSelect)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_SPEED_LIST, OnListSelect)
  ON_NOTIFY(NM_CUSTOMDRAW, IDC_MEASUREMENT_LIST, OnListCustomDraw)
  ON_NOTIFY(NM_CUSTOMDRAW, IDC_SPEED_LIST, OnListCustomDraw)
  ON_NOTIFY(LVN_ENDSCROLL, IDC_MEASUREMENT_LIST, OnListEndScroll)
  ON_NOTIFY(LVN_ENDSCROLL, IDC_SPEED_LIST, OnListEndScroll)
  ON_CBN_SELENDOK(IDC_CELL_EDITOR, OnCellChoice)
  ON_CBN_CLOSEUP(IDC_CELL_EDITOR, OnCellEditorClosed)
  ON_CBN_SELENDOK(IDC_REPLACEMENT, OnReplacementChoice)
  ON_CBN_CLOSEUP(IDC_REPLACEMENT, OnReplacementClosed)
  ON_CBN_SELENDOK(IDC_ACTIVATION, OnActivationChoice)
  ON_CBN_CLOSEUP(IDC_ACTIVATION, OnActivationClosed)
  ON_NOTIFY(NM_CUSTOMDRAW, IDC_FIXED_TRACK, OnStrategySlider)
  ON_NOTIFY(NM_CUSTOMDRAW, IDC_BLACKOUT_TRACK, OnStrategySlider)
  ON_NOTIFY(NM_CUSTOMDRAW, IDC_SHORT_TRACK, OnStrategySlider)
  ON_NOTIFY(UDN_DELTAPOS, IDC_FIXED_SPIN, OnStrategySpin)
  ON_NOTIFY(UDN_DELTAPOS, IDC_BLACKOUT_SPIN, OnStrategySpin)
  ON_NOTIFY(UDN_DELTAPOS, IDC_SHORT_SPIN, OnStrategySpin)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

CVekCalSenDialog::CVekCalSenDialog(CWnd* parent, CVekSenContext* context, const CString& caption,
                                   const Words& ecuTable)
    : CDialog(IDD_INPUTS_CONFIGURATION, parent),
      caption_(caption),
      context_(context),
      table_(ecuTable, context->Count()),
      rows_(SplitInputs(context->measurements)),
      codes_(context->Count(), RuleFailure{check::kNotConnected, 0}) {
  for (const Measurement& m : context->measurements) variableNames_.push_back(m.variableName);
  for (const CStringA& name : variableNames_) {
    std::int32_t enabled = 0;
    if (ReadItemEnabled(*context_, name, enabled)) savedEnabled_.emplace_back(enabled != 0 ? 1 : 0);
    else savedEnabled_.emplace_back();
  }
}

INT_PTR CVekCalSenDialog::DoModal() {
  const INT_PTR result = CDialog::DoModal();
  if (!committed_ && enabledChanged_) RestoreEnabledStates();
  return result;
}

BOOL CVekCalSenDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(caption_);
  const int labels[] = {IDC_BLACKOUT_VALUE, IDC_SHORT_VALUE, IDC_FIXED_VALUE};
  for (std::size_t k = 0; k < valueLabels_.size(); ++k) valueLabels_[k].SubclassDlgItem(labels[k], this);
  candidates_.Collect(*context_);
  codes_ = ValidateConfiguration(*context_, table_, candidates_);
  SetupList(InputList::Measurements);
  SetupList(InputList::Speeds);
  FillLists();
  return TRUE;
}

void CVekCalSenDialog::PostNcDestroy() {
  for (CColorStatic& label : valueLabels_)
    if (label.GetSafeHwnd()) label.UnsubclassWindow();
  CDialog::PostNcDestroy();
}

CListCtrl& CVekCalSenDialog::List(InputList list) {
  return *static_cast<CListCtrl*>(GetDlgItem(list == InputList::Measurements ? IDC_MEASUREMENT_LIST : IDC_SPEED_LIST));
}

const std::vector<int>& CVekCalSenDialog::Rows(InputList list) const {
  return list == InputList::Measurements ? rows_.measurementRows : rows_.speedRows;
}

void CVekCalSenDialog::SetupList(InputList list) {
  CListCtrl& control = List(list);
  control.SetExtendedStyle(kListStyle);
  int c = 0;
  auto insert = [&control, &c](const Column& col) {
    control.InsertColumn(c++, LoadResString(col.heading), LVCFMT_LEFT, col.width);
  };
  if (list == InputList::Measurements)
    for (const Column& col : kMeasurementColumns) insert(col);
  else
    for (const Column& col : kSpeedColumns) insert(col);
  const std::vector<int>& rows = Rows(list);
  for (std::size_t r = 0; r < rows.size(); ++r)
    control.InsertItem(static_cast<int>(r), Label(*context_, VariableName(static_cast<std::size_t>(rows[r]))));
}

void CVekCalSenDialog::FillLists() {
  FillList(InputList::Measurements);
  FillList(InputList::Speeds);
}

void CVekCalSenDialog::FillList(InputList list) {
  CListCtrl& control = List(list);
  const std::vector<int>& rows = Rows(list);
  const bool speeds = list == InputList::Speeds;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto i = static_cast<std::size_t>(rows[r]);
    const int row = static_cast<int>(r);
    control.SetItemText(row, column::kChannel, ChannelText(i));
    control.SetItemText(row, column::kUse, UseText(list, i));
    if (speeds) {
      CString teeth;
      if (Has(ChannelMask(i), channel::kSpeed)) teeth.Format(L"%u", static_cast<unsigned>(table_.Record(i).Teeth()));
      control.SetItemText(row, column::kTeeth, teeth);
      control.SetItemText(row, column::kLinesScale, LinesScaleText(i));
    }
    control.SetItemText(row, speeds ? column::kSpeedCommentary : column::kCommentary, CommentaryText(list, i));
  }
}

std::uint32_t CVekCalSenDialog::ChannelMask(std::size_t i) const { return context_->ChannelMaskOf(table_.Record(i)); }

CString CVekCalSenDialog::VariableLabel(std::int32_t id) const {
  CStringA name;
  return ResolveVariableName(*context_, id, name) ? Label(*context_, name) : CString();
}

CString CVekCalSenDialog::ChannelText(std::size_t i) const {
  if (codes_[i].code == check::kUnknownChannel) return kUnknown;
  const int j = context_->ChannelOf(table_.Record(i));
  return j < 0 ? CString() : Label(*context_, context_->ChannelVariable(j));
}

CString CVekCalSenDialog::UseText(InputList list, std::size_t i) const {
  const std::uint16_t code = codes_[i].code;
  const bool speeds = list == InputList::Speeds;
  if (Between(code, check::kCalculationVariable, check::kSpeedChannelUsed) || code == check::kInputChannelUsed ||
      (speeds && code == check::kSensorMode))
    return kUnknown;
  if (Between(code, check::kUnknownChannel, speeds ? check::kMainAutomatic : check::kWithoutPaddles)) return CString();
  const EcuRecord e = table_.Record(i);
  const std::uint32_t m = ChannelMask(i);
  const std::uint32_t r = context_->MeasurementRoleFlags(static_cast<int>(i));
  if (!speeds && Has(m, kDirectInputs) && MayForceAnalogic(r, m))
    return LoadResString(Has(e.Flags(), ecu::kForcedAnalogic) ? strings::kAnalogicMeasurement
                                                              : strings::kResistiveMeasurement);
  if (Has(m, speeds ? kDirectSpeedListInputs : kDirectInputs)) return LoadResString(strings::kDirectMeasurement);
  if (!speeds && Has(m, channel::kSpeed)) return LoadResString(strings::kFrequencyMeasurement);
  if (speeds && Has(m, ecu::kHall) && Has(e.Flags(), ecu::kHall)) return LoadResString(strings::kHall);
  if (speeds && Has(m, ecu::kInductive) && Has(e.Flags(), ecu::kInductive)) return LoadResString(strings::kInductive);
  if (Has(m, channel::kCalculation | channel::kTransmission)) return VariableLabel(e.Pair(ecu::kInputLow));
  return CString();
}

CString CVekCalSenDialog::LinesScaleText(std::size_t i) const {
  const std::uint32_t r = context_->MeasurementRoleFlags(static_cast<int>(i));
  if (!Has(r, role::kLinesScale) || !Has(ChannelMask(i), channel::kInputsAndSpeed)) return CString();
  const EcuRecord e = table_.Record(i);
  if (codes_[i].code == check::kLinesScale) return kUnknown;
  if (codes_[i].code != check::kConnected) return CString();
  if (e[ecu::kInputLow] == 0) return LoadResString(strings::kNoLinesScaleData);
  return VariableLabel(e.Pair(ecu::kInputLow));
}

CString CVekCalSenDialog::CommentaryText(InputList list, std::size_t i) const {
  if (std::uint32_t id = CommentaryId(codes_[i], list)) return LoadResString(id);
  const std::uint32_t m = ChannelMask(i);
  if (list == InputList::Measurements && Has(m, channel::kAutomatic) &&
      Has(context_->MeasurementRoleFlags(static_cast<int>(i)), role::kGearPosition))
    return LoadResString(strings::kFromTailshaftRatio);
  const int j = context_->ChannelOf(table_.Record(i));
  return j < 0 ? CString() : Comment(*context_, context_->ChannelVariable(j));
}

void CVekCalSenDialog::Revalidate() {
  CheckCodes codes = ValidateConfiguration(*context_, table_, candidates_);
  const bool changed = codes != codes_;
  codes_ = std::move(codes);
  if (changed) FillLists();
}

void CVekCalSenDialog::OnListCustomDraw(NMHDR* notice, LRESULT* result) {
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(notice);
  const InputList list = notice->idFrom == IDC_SPEED_LIST ? InputList::Speeds : InputList::Measurements;
  const auto row = static_cast<std::size_t>(draw->nmcd.dwItemSpec);
  *result = CDRF_DODEFAULT;
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      *result = CDRF_NOTIFYITEMDRAW;
      return;
    case CDDS_ITEMPREPAINT:
      if (!(draw->nmcd.uItemState & CDIS_SELECTED) && row < Rows(list).size() &&
          codes_[static_cast<std::size_t>(Rows(list)[row])].code > check::kConnected)
        *result = CDRF_NOTIFYSUBITEMDRAW;
      return;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      if (draw->iSubItem == (list == InputList::Speeds ? column::kSpeedCommentary : column::kCommentary)) {
        draw->clrText = kErrorColour;
        *result = CDRF_NEWFONT;
      }
      return;
    default:
      return;
  }
}

void CVekCalSenDialog::OnListEndScroll(NMHDR* notice, LRESULT* result) {
  RepaintListAfterScroll(context_, notice, result);
}

void CVekCalSenDialog::OnListSelect(NMHDR* notice, LRESULT* result) {
  *result = 0;
  const InputList list = notice->idFrom == IDC_SPEED_LIST ? InputList::Speeds : InputList::Measurements;
  int row = -1;
  if (notice->code == NM_SETFOCUS) {
    row = List(list).GetNextItem(-1, LVNI_SELECTED);
  } else {
    const auto* change = reinterpret_cast<NMLISTVIEW*>(notice);
    if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
      row = change->iItem;
  }
  if (row >= 0 && static_cast<std::size_t>(row) < Rows(list).size())
    panel_.ShowReplacementStrategy(Rows(list)[static_cast<std::size_t>(row)]);
}

void CVekCalSenDialog::OnMeasurementListClick(NMHDR*, LRESULT* result) {
  OnListClick(InputList::Measurements);
  *result = 0;
}

void CVekCalSenDialog::OnSpeedListClick(NMHDR*, LRESULT* result) {
  OnListClick(InputList::Speeds);
  *result = 0;
}

// The cell under the mouse where the click was made.
void CVekCalSenDialog::OnListClick(InputList list) {
  CListCtrl& control = List(list);
  const DWORD position = GetMessagePos();
  LVHITTESTINFO hit{};
  hit.pt = POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  control.ScreenToClient(&hit.pt);
  if (control.SubItemHitTest(&hit) < 0 || hit.iItem >= static_cast<int>(Rows(list).size())) return;
  if (list == InputList::Speeds) {
    OpenSpeedEditor(hit.iItem, hit.iSubItem);
  } else if (!OpenMeasurementEditor(hit.iItem, hit.iSubItem)) {
    ClearStaleSensorMode(static_cast<std::size_t>(rows_.measurementRows[static_cast<std::size_t>(hit.iItem)]));
  }
}

bool CVekCalSenDialog::OpenMeasurementEditor(int row, int column) {
  const auto i = static_cast<std::size_t>(rows_.measurementRows[static_cast<std::size_t>(row)]);
  CellChoices choices(*context_, table_, candidates_);
  const std::uint16_t code = codes_[i].code;
  const std::uint32_t m = ChannelMask(i);
  const std::uint32_t r = context_->MeasurementRoleFlags(static_cast<int>(i));
  if (column == column::kChannel) {
    OpenEditor(InputList::Measurements, row, column, EditorKind::Channel, choices.Channels(i));
    return true;
  }
  if (column != column::kUse || code == check::kNotConnected ||
      Between(code, check::kUnknownChannel, check::kWithoutPaddles))
    return false;
  if (Has(m, channel::kCalculation | channel::kTransmission)) {
    OpenEditor(InputList::Measurements, row, column, EditorKind::Variable,
               Has(m, channel::kCalculation) ? choices.Calculations(i) : choices.Communications(i));
    return true;
  }
  if (!MayForceAnalogic(r, m)) return false;
  OpenEditor(InputList::Measurements, row, column, EditorKind::ForcedInput, choices.ForcedInputs(i));
  return true;
}

bool CVekCalSenDialog::OpenSpeedEditor(int row, int column) {
  const auto i = static_cast<std::size_t>(rows_.speedRows[static_cast<std::size_t>(row)]);
  CellChoices choices(*context_, table_, candidates_);
  const std::uint16_t code = codes_[i].code;
  const std::uint32_t m = ChannelMask(i);
  const std::uint32_t r = context_->MeasurementRoleFlags(static_cast<int>(i));
  if (column == column::kChannel) {
    OpenEditor(InputList::Speeds, row, column, EditorKind::Channel, choices.Channels(i));
    return true;
  }
  if (code == check::kNotConnected || Between(code, check::kUnknownChannel, check::kMainAutomatic)) return false;
  if (column == column::kUse && Has(m, channel::kCalculation | channel::kTransmission)) {
    OpenEditor(InputList::Speeds, row, column, EditorKind::Variable,
               Has(m, channel::kCalculation) ? choices.Calculations(i) : choices.Communications(i));
  } else if (column == column::kUse && Has(m, channel::kSpeed)) {
    OpenEditor(InputList::Speeds, row, column, EditorKind::SensorMode, choices.SensorModes(i));
  } else if (column == column::kTeeth && Has(m, channel::kSpeed)) {
    OpenEditor(InputList::Speeds, row, column, EditorKind::Teeth, choices.Teeth(i));
  } else if (column == column::kLinesScale && Has(r, role::kLinesScale) && Has(m, channel::kInputsAndSpeed)) {
    OpenEditor(InputList::Speeds, row, column, EditorKind::LinesScale, choices.LinesScales(i));
  } else {
    return false;
  }
  return true;
}

void CVekCalSenDialog::ClearStaleSensorMode(std::size_t i) {
  const std::uint32_t m = ChannelMask(i);
  const std::uint32_t r = context_->MeasurementRoleFlags(static_cast<int>(i));
  std::uint16_t& flags = table_.At(i, ecu::kFlags);
  if (Has(m, channel::kSpeed) || MayForceAnalogic(r, m) || !Has(flags, ecu::kSensorMode)) return;
  flags &= static_cast<std::uint16_t>(~ecu::kSensorMode);
  codes_ = ValidateConfiguration(*context_, table_, candidates_);
  FillList(InputList::Measurements);
}

void CVekCalSenDialog::OpenEditor(InputList list, int row, int column, EditorKind kind, const Choices& choices) {
  CListCtrl& control = List(list);
  CRect listRect, cell;
  control.GetWindowRect(&listRect);
  ScreenToClient(&listRect);
  control.GetSubItemRect(row, column, LVIR_LABEL, cell);
  auto* editor = static_cast<CComboBox*>(GetDlgItem(IDC_CELL_EDITOR));
  editor->MoveWindow(listRect.left + cell.left + kEditorIndent, listRect.top + cell.top, cell.Width(), cell.Height());
  editor->ResetContent();
  editorChoices_.clear();
  editorMeasurement_ = Rows(list)[static_cast<std::size_t>(row)];
  editorKind_ = kind;
  for (const Choice& choice : choices.entries) {
    editor->InsertString(-1, choice.text);
    editorChoices_.push_back(choice.value);
  }
  editor->ShowDropDown(TRUE);
  editor->SetCurSel(choices.selected);
  editor->SetFocus();
  editor->ShowWindow(SW_SHOW);
}

void CVekCalSenDialog::OnCellChoice() {
  const int s = static_cast<CComboBox*>(GetDlgItem(IDC_CELL_EDITOR))->GetCurSel();
  if (s < 0 || static_cast<std::size_t>(s) >= editorChoices_.size() || editorMeasurement_ < 0) return;
  const std::uint32_t v = editorChoices_[static_cast<std::size_t>(s)];
  const auto i = static_cast<std::size_t>(editorMeasurement_);
  std::uint16_t& flags = table_.At(i, ecu::kFlags);
  switch (editorKind_) {
    case EditorKind::Channel: {
      const std::uint32_t before = ChannelMask(i);
      const auto code = static_cast<std::uint16_t>(v);
      if (context_->ChannelTypeMask(context_->IndexOfChannelCode(code)) != before)
        flags &= ecu::kReplacementChosen | ecu::kActivationByVariable;
      table_.At(i, ecu::kChannel) = code;
      WriteItemEnabled(*context_, VariableName(i), code == ecu::kNotConnectedCode ? 0 : 1);
      enabledChanged_ = true;
      break;
    }
    case EditorKind::ForcedInput:
      flags = static_cast<std::uint16_t>((flags & ~ecu::kForcedAnalogic) | v);
      break;
    case EditorKind::SensorMode:
      flags = static_cast<std::uint16_t>((flags & ~ecu::kSensorMode) | v);
      break;
    case EditorKind::Teeth:
      flags = static_cast<std::uint16_t>((v << 8) | (flags & 0xFF));
      break;
    case EditorKind::Variable:
    case EditorKind::LinesScale:
      table_.SetPair(i, ecu::kInputLow, static_cast<std::int32_t>(v));
      break;
  }
  codes_ = ValidateConfiguration(*context_, table_, candidates_);
  FillLists();
  panel_.ShowReplacementStrategy(editorMeasurement_);
}

void CVekCalSenDialog::OnCellEditorClosed() {
  GetDlgItem(IDC_CELL_EDITOR)->ShowWindow(SW_HIDE);
  const bool speed = std::count(rows_.speedRows.begin(), rows_.speedRows.end(), editorMeasurement_) != 0;
  List(speed ? InputList::Speeds : InputList::Measurements).SetFocus();
}

void CVekCalSenDialog::OnStrategySlider(NMHDR* notice, LRESULT* result) {
  panel_.OnStrategySlider(static_cast<int>(notice->idFrom));
  *result = 0;
}

void CVekCalSenDialog::OnStrategySpin(NMHDR* notice, LRESULT* result) {
  panel_.OnStrategySpin(static_cast<int>(notice->idFrom), reinterpret_cast<NMUPDOWN*>(notice)->iDelta);
  *result = 0;
}

void CVekCalSenDialog::OnOK() {
  Revalidate();
  if (!IsValid(codes_)) return ShowMachineMessage(*context_, strings::kErrorsRemain);
  NormaliseTable(*context_, table_);
  committed_ = CommitSetTable(*context_, table_.Table(), *run);
  EndDialog(IDOK);
}

void CVekCalSenDialog::OnCancel() {
  RestoreEnabledStates();
  CDialog::OnCancel();
}

void CVekCalSenDialog::RestoreEnabledStates() {
  enabledChanged_ = false;
  for (std::size_t i = 0; i < savedEnabled_.size(); ++i)
    if (savedEnabled_[i]) WriteItemEnabled(*context_, VariableName(i), *savedEnabled_[i]);
}

BOOL CVekCalSenDialog::OnHelpInfo(HELPINFO* info) {
  const UINT text = FindHelpText(kHelp, info->iCtrlId, 0);
  if (!text) return FALSE;
  ShowHelpPopup(m_hWnd, text, *info);
  return TRUE;
}
