#include "settings/CVekCalAffDialog.h"

#include <algorithm>
#include <array>

#include "actions/EditAction.h"
#include "actions/EditActions.h"
#include "actions/RecordEdits.h"
#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "edit_resource.h"
#include "edit_strings.h"
#include "peakhold/CVekPeakHoldDialog.h"
#include "peakhold/PeakHoldParameters.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "runtime/context_help.h"
#include "runtime/number_exchange.h"
#include "runtime/strings.h"

namespace {

// A family combo: its control and the highest code it takes, of any kind and of single outputs.
struct Family {
  int combo;
  std::uint16_t last, lastSingle;
};
constexpr std::array<Family, 4> kFamilies = {{{IDC_ONOFF_FAMILY, 0x181F, 0x101F},
                                              {IDC_PWM_FAMILY, 0x281F, 0x201F},
                                              {IDC_ANGULAR_FAMILY, 0x381F, 0x301F},
                                              {IDC_SYNCHRONOUS_FAMILY, 0x481F, 0x401F}}};
// The twin codes of a family: its single bound + 0x7E1 .. its last code.
constexpr std::uint16_t kTwinOffset = 0x7E1;

constexpr std::uint16_t kFixedStateCode = 0x1000;
constexpr std::uint16_t kFirstOnOffCode = 0x1000;
constexpr std::uint16_t kFirstPwmParameterCode = 0x1820;  // below it: on-off and stepper codes
constexpr std::uint16_t kFirstCyclePulsesCode = 0x2820;   // from it: pulses per engine cycle
// A record word holds the parameter.
constexpr std::uint32_t kLargestParameter = 0xFFFF;
// The hardware bits the mode word mirrors: forced push-pull, forced peak-and-hold.
constexpr std::uint32_t kForcedModes = kModeForcedPushPull | kModeForcedPeakHold;
// The map and object bits that use the first map's inputs, and the second map's.
constexpr std::uint32_t kFirstMapInputs = 0x3000001;
constexpr std::uint32_t kSecondMapInputs = 0x33F0002;

constexpr int kHelpFamilyControls[] = {IDC_ONOFF_FAMILY, IDC_PWM_FAMILY, IDC_ANGULAR_FAMILY, IDC_SYNCHRONOUS_FAMILY,
                                       IDC_ONOFF_LABEL,  IDC_PWM_LABEL,  IDC_ANGULAR_LABEL,  IDC_SYNCHRONOUS_LABEL};

// One of the two modes an output may have: the bit the user chooses and the bit that forces it.
struct Mode {
  std::uint32_t chosen, forced;
  std::uint32_t Both() const { return chosen | forced; }
};
constexpr Mode kPushPull{kModePushPull, kModeForcedPushPull};
constexpr Mode kPeakHold{kModePeakHold, kModeForcedPeakHold};

// How a mode's check box stands: checked, enabled, and whether it stands in a branch where the
// user can have the mode (forced on, or left to the user).
struct ModeCheck {
  bool checked, enabled, available;
};

std::uint16_t Word(const std::vector<std::uint16_t>& words, std::size_t w) { return w < words.size() ? words[w] : 0; }

// The output's hardware mode bits (command table entry word 6); none without a descriptor.
std::uint32_t HardwareOf(const std::vector<std::int32_t>& descriptor) {
  return descriptor.size() > kDescriptorHardware ? static_cast<std::uint32_t>(descriptor[kDescriptorHardware]) : 0;
}

CButton* Button(CWnd& dialog, int id) { return static_cast<CButton*>(dialog.GetDlgItem(id)); }
CComboBox* Combo(CWnd& dialog, int id) { return static_cast<CComboBox*>(dialog.GetDlgItem(id)); }

void Show(CWnd& dialog, int id, bool shown) { dialog.GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE); }
void Enable(CWnd& dialog, int id, bool enabled) { dialog.GetDlgItem(id)->EnableWindow(enabled ? TRUE : FALSE); }

// The mode's check box of an output that is not slaved: forced on by the hardware or the code,
// left to the user, or showing what the partner has.
ModeCheck CheckOfMode(Mode mode, std::uint32_t hardware, std::uint32_t needs, std::uint16_t code, std::uint16_t w7,
                      bool partnerComplete, std::uint32_t partnerHardware, std::uint16_t partnerW7) {
  if (!(hardware & mode.Both()))
    return {partnerComplete && (partnerHardware & mode.Both()) && (partnerW7 & mode.Both()), false, false};
  if (code == kUnusedCode && (!partnerComplete || (partnerHardware & mode.Both())))
    return {(w7 & mode.forced) != 0, false, false};
  if ((needs | hardware) & mode.forced) return {true, false, true};
  return {(w7 & mode.Both()) != 0, true, true};
}

// The warning the dialog gives when it opens on a twin that cannot work, without machine title.
void WarnTwin(std::uint32_t first) {
  AfxMessageBox(LoadResString(first) + L"\n" + LoadResString(strings::kCorrectTwinFirst), MB_ICONWARNING | MB_OK);
}

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalAffDialog, CDialog)
  ON_CBN_SELENDOK(IDC_ONOFF_FAMILY, OnFamilySelected<0>)
  ON_CBN_SELENDOK(IDC_PWM_FAMILY, OnFamilySelected<1>)
  ON_CBN_SELENDOK(IDC_ANGULAR_FAMILY, OnFamilySelected<2>)
  ON_CBN_SELENDOK(IDC_SYNCHRONOUS_FAMILY, OnFamilySelected<3>)
  ON_CBN_CLOSEUP(IDC_ONOFF_FAMILY, OnFamilyCloseUp<0>)
  ON_CBN_CLOSEUP(IDC_PWM_FAMILY, OnFamilyCloseUp<1>)
  ON_CBN_CLOSEUP(IDC_ANGULAR_FAMILY, OnFamilyCloseUp<2>)
  ON_CBN_CLOSEUP(IDC_SYNCHRONOUS_FAMILY, OnFamilyCloseUp<3>)
  ON_BN_CLICKED(IDC_PUSH_PULL_MODE, OnPushPullClicked)
  ON_BN_CLICKED(IDC_PEAK_HOLD_MODE, OnPeakHoldClicked)
  ON_BN_CLICKED(IDC_PEAK_HOLD_TUNING, OnPeakHoldTuning)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

CVekCalAffDialog::CVekCalAffDialog(CWnd* parent, CVekCmdContext* ctx, const CString& caption, std::int32_t commandIndex,
                                   std::size_t commands)
    : CDialog(IDD_COMMAND_SETTINGS, parent),
      context(ctx),
      title(caption),
      command(commandIndex),
      commandCount(commands),
      partner(commands) {
  const auto i = static_cast<std::size_t>(command);
  if (i < ctx->descriptors.size()) descriptor = ctx->descriptors[i];
  if (i < ctx->records.size()) record = ctx->records[i];
  record.resize(kRecordWords);
  BuildAllowedCodes(descriptor, allowed);
  const std::int32_t element = descriptor.size() > kDescriptorPartner ? descriptor[kDescriptorPartner] : -1;
  const auto named = static_cast<std::size_t>(element);
  if (named < commands && named < ctx->descriptors.size()) {
    partner = named;
    partnerDescriptor = ctx->descriptors[partner];
    BuildAllowedCodes(partnerDescriptor, partnerAllowed);
    partnerCanTwin = std::any_of(partnerAllowed.begin(), partnerAllowed.end(),
                                 [&](std::uint16_t code) { return Query(kQueryTwinKind, code) == kPositivePart; });
    // A valid partner whose record has been reread since in another form counts as not valid.
    if (ctx->IsValidCommand(partner) && ctx->records[partner].size() == kRecordWords)
      partnerRecord = ctx->records[partner];
  }
  PrepareRecord();
}

std::uint32_t CVekCalAffDialog::Query(std::int32_t query, std::uint32_t code) const {
  return GetCommandInfo(query, *context, code);
}

std::uint32_t CVekCalAffDialog::Hardware() const { return HardwareOf(descriptor); }
std::uint32_t CVekCalAffDialog::PartnerHardware() const { return HardwareOf(partnerDescriptor); }

// A code the output does not allow starts from an unused record; the forced modes are marked
// and the modes the code needs chosen; the peak-and-hold words kept within their limits.
void CVekCalAffDialog::PrepareRecord() {
  std::vector<std::uint16_t>& r = record;
  if (std::find(allowed.begin(), allowed.end(), r[kRecordCode]) == allowed.end()) {
    std::fill(r.begin() + kRecordCode, r.end(), std::uint16_t{0});
    r[kRecordCode] = kUnusedCode;
    ClearFirstMapInputs(r);
    ClearSecondMapInputs(r);
  }
  const std::uint32_t h = Hardware();
  std::uint32_t w7 = r[kRecordMode];
  if (h & kModeForcedPushPull) w7 = (w7 & ~kModePushPull) | kModeForcedPushPull;
  if (h & kModeForcedPeakHold) w7 = (w7 & ~kModePeakHold) | kModeForcedPeakHold;
  const std::uint32_t needs = Query(kQueryModes, r[kRecordCode]);
  if ((needs & kModeForcedPushPull) && !(w7 & kModeForcedPushPull)) {
    w7 |= kModePushPull;
    if (!(needs & kModeForcedPeakHold)) w7 &= ~kModePeakHold;
  }
  if ((needs & kModeForcedPeakHold) && !(w7 & kModeForcedPeakHold)) {
    w7 |= kModePeakHold;
    if (!(needs & kModeForcedPushPull)) w7 &= ~kModePushPull;
  }
  r[kRecordMode] = static_cast<std::uint16_t>(w7);
  if (w7 & kPeakHold.Both()) BoundPeakHoldWords();
  else std::fill(r.begin() + kRecordPeakDuration, r.end(), std::uint16_t{0});
  TakeRecordsParameter();
  SetStructureMarks(r);
}

// Duration and currents within the limits of the command table, the currents rounded down to
// the current step; the peak type (bit 15 of the peak current) kept.
void CVekCalAffDialog::BoundPeakHoldWords() {
  const PeakHoldLimitSet& l = context->PeakHoldLimits;
  std::vector<std::uint16_t>& r = record;
  r[kRecordPeakDuration] = Saturated(BringInto(r[kRecordPeakDuration], l.minPeakDuration, l.maxPeakDuration), 0xFFFF);
  const std::uint32_t peak = BringCurrentInto(r[kRecordPeakCurrent] & kCurrentBits, l.minCurrent, l.maxPeakCurrent);
  const std::uint32_t hold = BringCurrentInto(r[kRecordHoldCurrent], l.minCurrent, l.maxHoldCurrent);
  r[kRecordPeakCurrent] = static_cast<std::uint16_t>((r[kRecordPeakCurrent] & kSwitchAtPeakCurrent) |
                                                     RoundDownToStep(peak, l.currentStep));
  r[kRecordHoldCurrent] = static_cast<std::uint16_t>(RoundDownToStep(hold, l.currentStep));
}

// The peak-and-hold words of an output without a chosen mode: the maximum duration and the
// minimum currents when its hardware forces peak-and-hold, else none.
void CVekCalAffDialog::DefaultPeakHoldWords(std::vector<std::uint16_t>& words) const {
  const PeakHoldLimitSet& l = context->PeakHoldLimits;
  const bool forced = (words[kRecordMode] & kModeForcedPeakHold) != 0;
  words[kRecordPeakDuration] = forced ? Saturated(l.maxPeakDuration, 0xFFFF) : 0;
  words[kRecordPeakCurrent] = forced ? Saturated(l.minCurrent, kCurrentBits) : 0;
  words[kRecordHoldCurrent] = forced ? Saturated(l.minCurrent, kCurrentBits) : 0;
}

// The parameter's range by the code, within what a record word holds.
void CVekCalAffDialog::SetParameterRange() {
  minimum = static_cast<std::int32_t>(std::min(Query(kQueryParameterMin, record[kRecordCode]), kLargestParameter));
  maximum = static_cast<std::int32_t>(std::min(Query(kQueryParameterMax, record[kRecordCode]), kLargestParameter));
}

// The edited value: the record's parameter brought into the code's range.
void CVekCalAffDialog::TakeRecordsParameter() {
  SetParameterRange();
  value = static_cast<int>(BringInto(record[kRecordParameter], static_cast<std::uint32_t>(minimum),
                                     static_cast<std::uint32_t>(maximum)));
}

void CVekCalAffDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Number(dx, IDC_PARAMETER, value);
}

BOOL CVekCalAffDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(title);
  InitTwinState();
  if (slaved) FillSlavedCombos();
  else FillFamilyCombos();
  RefreshValueControls();
  UpdateModeChecks();
  return TRUE;
}

// A valid positive partner makes this output its negative part; a partner that is not valid
// keeps this output from the twin codes.
void CVekCalAffDialog::InitTwinState() {
  twinCodesOffered = true;
  slaved = false;
  std::uint16_t& w6 = record[kRecordCode];
  const std::uint32_t kind = Query(kQueryTwinKind, w6);
  if (PartnerValid()) {
    const std::uint16_t partnerCode = partnerRecord[kRecordCode];
    if (Query(kQueryTwinKind, partnerCode) != kPositivePart) return;
    slaved = true;
    const auto part = static_cast<std::uint16_t>(Query(kQueryPartnerCode, partnerCode));
    if (w6 != part) w6 = Query(kQueryTwinKind, part) == kNegativePart ? part : kUnusedCode;
  } else if (partner < commandCount) {
    twinCodesOffered = false;
    if (kind == kPositivePart) {
      w6 = kUnusedCode;
      WarnTwin(strings::kPositiveTwinLocked);
    } else if (kind >= 2) {
      w6 = kUnusedCode;
      WarnTwin(strings::kTuneNegativeTwinFirst);
    } else if (partnerCanTwin) {
      WarnTwin(strings::kTuneNegativeTwinFirst);
    }
  } else if (kind >= 2) {
    w6 = kUnusedCode;
  }
}

// One walk over the allowed codes fills the four combos in turn. A fixed twin pair is listed
// once, under its negative code; choosing it makes this output the positive part. The entries
// go in the order of the codes: the choice is read back by position. A code that no entry shows
// becomes "Command not used", which is what the combos then show.
void CVekCalAffDialog::FillFamilyCombos() {
  std::uint16_t& w6 = record[kRecordCode];
  bool shown = w6 == kUnusedCode;
  std::size_t next = 1;
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    CComboBox* combo = Combo(*this, kFamilies[f].combo);
    combo->EnableWindow(TRUE);
    combo->ResetContent();
    comboCodes[f].assign(1, kUnusedCode);
    combo->InsertString(-1, LoadResString(Query(kQueryShortName, kUnusedCode)));
    int selection = 0;
    auto add = [&](std::uint16_t entryCode, std::uint16_t nameCode, bool selected) {
      comboCodes[f].push_back(entryCode);
      const int position = combo->InsertString(-1, LoadResString(Query(kQueryShortName, nameCode)));
      if (selected) {
        selection = position;
        shown = true;
      }
    };
    for (; next < allowed.size() && allowed[next] <= kFamilies[f].last; ++next) {
      const std::uint16_t code = allowed[next];
      if (code > kFamilies[f].lastSingle && !twinCodesOffered) continue;
      const std::uint32_t kind = Query(kQueryTwinKind, code);
      if (kind == kSingle) {
        add(code, code, w6 == code);
      } else if (kind == kPositivePart) {
        const auto part = static_cast<std::uint16_t>(Query(kQueryPartnerCode, code));
        if (Query(kQueryTwinKind, part) != kNegativePart) {
          add(code, code, w6 == code);
        } else {
          const bool selected = w6 == code;
          if (selected) w6 = part;
          add(part, part, selected);
        }
      }
    }
    storedSelection[f] = selection;
    combo->SetCurSel(selection);
  }
  if (!shown) w6 = kUnusedCode;
}

// Slaved to its partner, the output shows the negative part it plays, and nothing to choose.
void CVekCalAffDialog::FillSlavedCombos() {
  const std::uint16_t w6 = record[kRecordCode];
  const std::uint16_t partnerCode = partnerRecord[kRecordCode];
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    CComboBox* combo = Combo(*this, kFamilies[f].combo);
    combo->ResetContent();
    const auto firstTwin = static_cast<std::uint16_t>(kFamilies[f].lastSingle + kTwinOffset);
    const bool pair = partnerCode >= firstTwin && partnerCode <= kFamilies[f].last;
    const std::uint32_t text = pair ? Query(kQueryNegativeShortName, w6 == kUnusedCode ? partnerCode : w6)
                                    : Query(kQueryShortName, kUnusedCode);
    combo->InsertString(-1, LoadResString(text));
    combo->SetCurSel(0);
    combo->EnableWindow(FALSE);
    comboCodes[f].assign(1, w6);
    storedSelection[f] = 0;
  }
}

// The parameter's edit and label, the inversion check and the usage note for the code chosen;
// the edit shows the record's parameter brought into the code's range.
void CVekCalAffDialog::RefreshValueControls() {
  const std::uint16_t w6 = record[kRecordCode];
  const std::uint32_t modes = Query(kQueryModes, w6);
  TakeRecordsParameter();
  std::uint32_t help = Query(kQueryHelp, w6);
  bool inversion = false;
  if (slaved) {
    valueEditShown = false;
    help = Query(kQueryNegativeHelp, partnerRecord[kRecordCode]);
  } else if (w6 == kUnusedCode) {
    valueEditShown = false;
  } else {
    valueEditShown = w6 >= kFirstPwmParameterCode || minimum != 0 || maximum != 0;
    std::uint32_t label = strings::kStepDuration;
    if (w6 >= kFirstPwmParameterCode)
      label = w6 < kFirstCyclePulsesCode ? strings::kPwmFrequency : strings::kCyclePulses;
    CString text;
    text.Format(L" (%d - %d)", minimum, maximum);
    SetDlgItemText(IDC_PARAMETER_LABEL, LoadResString(label) + text);
    const std::uint32_t inversionText = w6 == kFixedStateCode ? strings::kOutputToGround : strings::kOutputInverted;
    SetDlgItemText(IDC_INVERSION, LoadResString(inversionText));
    inversion = (modes & kModeInverted) != 0;
  }
  Show(*this, IDC_PARAMETER, valueEditShown);
  Show(*this, IDC_PARAMETER_LABEL, valueEditShown);
  Show(*this, IDC_INVERSION, inversion);
  // A hidden inversion check stands for no inversion.
  const bool inverted = inversion && (record[kRecordMode] & kModeInverted);
  Button(*this, IDC_INVERSION)->SetCheck(inverted ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_NOTE, LoadResString(help));
  CString shownValue;
  shownValue.Format(L"%d", value);
  SetDlgItemText(IDC_PARAMETER, shownValue);
}

void CVekCalAffDialog::UpdateModeChecks() {
  const std::uint16_t pw7 = Word(partnerRecord, kRecordMode);
  ModeCheck pushPull{}, peakHold{};
  if (slaved) {
    pushPull = {(PartnerHardware() & kPushPull.Both()) && (pw7 & kPushPull.Both()), false, false};
    peakHold = {(PartnerHardware() & kPeakHold.Both()) && (pw7 & kPeakHold.Both()), false, false};
  } else {
    const std::uint16_t w6 = record[kRecordCode], w7 = record[kRecordMode];
    const std::uint32_t needs = Query(kQueryModes, w6);
    pushPull = CheckOfMode(kPushPull, Hardware(), needs, w6, w7, PartnerValid(), PartnerHardware(), pw7);
    peakHold = CheckOfMode(kPeakHold, Hardware(), needs, w6, w7, PartnerValid(), PartnerHardware(), pw7);
  }
  Button(*this, IDC_PUSH_PULL_MODE)->SetCheck(pushPull.checked ? BST_CHECKED : BST_UNCHECKED);
  Enable(*this, IDC_PUSH_PULL_MODE, pushPull.enabled);
  Button(*this, IDC_PEAK_HOLD_MODE)->SetCheck(peakHold.checked ? BST_CHECKED : BST_UNCHECKED);
  Enable(*this, IDC_PEAK_HOLD_MODE, peakHold.enabled);
  const bool tuning = peakHold.checked && peakHold.available;
  Enable(*this, IDC_PEAK_HOLD_TUNING, tuning);
  Enable(*this, IDC_PEAK_HOLD_LABEL, tuning);
}

// A new code: the other combos back on "Command not used", the checks and values for the code.
void CVekCalAffDialog::FamilySelected(std::size_t family) {
  const int selection = Combo(*this, kFamilies[family].combo)->GetCurSel();
  if (selection == storedSelection[family] || selection < 0 ||
      static_cast<std::size_t>(selection) >= comboCodes[family].size())
    return;
  storedSelection[family] = selection;
  record[kRecordCode] = comboCodes[family][static_cast<std::size_t>(selection)];
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    if (f == family) continue;
    Combo(*this, kFamilies[f].combo)->SetCurSel(0);
    storedSelection[f] = 0;
  }
  UpdateModeChecks();
  RefreshValueControls();
}

void CVekCalAffDialog::FamilyCloseUp(std::size_t family) {
  Combo(*this, kFamilies[family].combo)->SetCurSel(storedSelection[family]);
}

// The mode word takes the mode as its check box now stands.
void CVekCalAffDialog::TakeMode(int checkBox, std::uint32_t mode) {
  const bool checked = Button(*this, checkBox)->GetCheck() == BST_CHECKED;
  record[kRecordMode] = static_cast<std::uint16_t>((record[kRecordMode] & ~mode) | (checked ? mode : 0));
  UpdateModeChecks();
}

void CVekCalAffDialog::OnPushPullClicked() { TakeMode(IDC_PUSH_PULL_MODE, kModePushPull); }
void CVekCalAffDialog::OnPeakHoldClicked() { TakeMode(IDC_PEAK_HOLD_MODE, kModePeakHold); }

void CVekCalAffDialog::OnPeakHoldTuning() {
  PeakHoldParameters parameters = MakePeakHoldParameters(context->PeakHoldLimits, record[kRecordPeakDuration],
                                                         record[kRecordPeakCurrent], record[kRecordHoldCurrent]);
  CVekPeakHoldDialog dialog(&parameters, AfxGetMainWnd(),
                            LoadResString(strings::kPeakHoldCaption) + L" " + GetMachineTitle(*context));
  peakHoldDialog_ = &dialog;
  const INT_PTR result = dialog.DoModal();
  peakHoldDialog_ = nullptr;
  if (result != IDOK) return;
  record[kRecordPeakDuration] = parameters[kPeakDuration];
  record[kRecordPeakCurrent] = parameters[kPeakCurrent];
  record[kRecordHoldCurrent] = parameters[kHoldCurrent];
}

void CVekCalAffDialog::ClosePeakHold() {
  if (peakHoldDialog_) peakHoldDialog_->EndDialog(IDCANCEL);
}

BOOL CVekCalAffDialog::OnHelpInfo(HELPINFO* info) {
  const int id = info->iCtrlId;
  const std::uint32_t h = Hardware();
  UINT text = 0;
  if (std::find(std::begin(kHelpFamilyControls), std::end(kHelpFamilyControls), id) != std::end(kHelpFamilyControls))
    text = strings::kHelpFamilies;
  else if (id == IDC_PARAMETER || id == IDC_PARAMETER_LABEL)
    text = strings::kHelpParameter;
  else if ((id == IDC_PEAK_HOLD_MODE || id == IDC_PEAK_HOLD_TUNING || id == IDC_PEAK_HOLD_LABEL) &&
           (h & kPeakHold.Both()))
    text = strings::kHelpPeakHold;
  else if (id == IDC_PUSH_PULL_MODE && (h & kPushPull.Both()))
    text = strings::kHelpPushPull;
  else if (id == IDC_INVERSION)
    text = record[kRecordCode] == kFixedStateCode ? strings::kHelpFixedState : strings::kHelpInversion;
  if (text) ShowHelpPopup(m_hWnd, text, *info);
  return TRUE;
}

// The records as OK leaves them: this output's from the choices, and its partner's as the pair
// asks, or released when this output leaves the pair.
void CVekCalAffDialog::ComposeRecords() {
  std::vector<std::uint16_t>& r = record;
  std::vector<std::uint16_t>& p = partnerRecord;
  const std::uint32_t h = Hardware();
  if (!slaved) {
    const std::uint32_t kind = Query(kQueryTwinKind, r[kRecordCode]);
    if (kind >= 2) {
      r[kRecordCode] = static_cast<std::uint16_t>(Query(kQueryPartnerCode, r[kRecordCode]));
      if (PartnerValid()) p[kRecordCode] = static_cast<std::uint16_t>(Query(kQueryPartnerCode, r[kRecordCode]));
    } else if (kind == kPositivePart && PartnerValid()) {
      p[kRecordCode] = kUnusedCode;
    }
  }
  const std::uint16_t w6 = r[kRecordCode];
  SetParameterRange();
  r[kRecordParameter] = static_cast<std::uint16_t>(
      slaved && w6 != kUnusedCode
          ? BringInto(p[kRecordParameter], static_cast<std::uint32_t>(minimum), static_cast<std::uint32_t>(maximum))
          : static_cast<std::uint32_t>(value));
  std::uint32_t w7 = h & kForcedModes;
  if (w6 != kUnusedCode) {
    if ((h & kModePushPull) && Button(*this, IDC_PUSH_PULL_MODE)->GetCheck()) w7 |= kModePushPull;
    if ((h & kModePeakHold) && Button(*this, IDC_PEAK_HOLD_MODE)->GetCheck()) w7 |= kModePeakHold;
  }
  if (!slaved && w6 >= kFirstOnOffCode && Button(*this, IDC_INVERSION)->GetCheck()) w7 |= kModeInverted;
  r[kRecordMode] = static_cast<std::uint16_t>(w7);
  if (w6 == kUnusedCode) DefaultPeakHoldWords(r);
  const std::uint32_t maps = Query(kQueryObjects, w6);
  if (!(maps & kFirstMapInputs)) ClearFirstMapInputs(r);
  if (!(maps & kSecondMapInputs)) ClearSecondMapInputs(r);
  if (!PartnerValid()) return;
  const std::uint32_t partnerForced = PartnerHardware() & kForcedModes;
  if (Query(kQueryTwinKind, w6) == kPositivePart) {
    if (p[kRecordCode] != Query(kQueryPartnerCode, w6)) p[kRecordCode] = kUnusedCode;
    const bool used = p[kRecordCode] != kUnusedCode;
    const std::uint32_t chosen = used ? r[kRecordMode] & (kModePushPull | kModePeakHold) : 0;
    p[kRecordMode] = static_cast<std::uint16_t>(partnerForced | chosen);
    ClearFirstMapInputs(p);
    ClearSecondMapInputs(p);
    p[kRecordParameter] = used ? r[kRecordParameter] : 0;
    std::copy(r.begin() + kRecordPeakDuration, r.end(), p.begin() + kRecordPeakDuration);
  } else if (Query(kQueryTwinKind, p[kRecordCode]) >= 2) {
    p[kRecordCode] = kUnusedCode;
    p[kRecordMode] = static_cast<std::uint16_t>(partnerForced);
    ClearFirstMapInputs(p);
    ClearSecondMapInputs(p);
    p[kRecordParameter] = 0;
    DefaultPeakHoldWords(p);
  }
}

// With a valid partner both records go, in command order, else this output's alone.
void CVekCalAffDialog::WriteRecords() {
  const auto self = static_cast<std::size_t>(command);
  if (!PartnerValid()) {
    WriteEditedRecords(*context, *run, {record}, CommandMask(commandCount, {self}));
    return;
  }
  std::vector<std::vector<std::uint16_t>> both = {record, partnerRecord};
  if (partner < self) std::swap(both[0], both[1]);
  WriteEditedRecords(*context, *run, both, CommandMask(commandCount, {self, partner}));
}

// A hidden edit is not read: the parameter is then the record's, brought into the range.
void CVekCalAffDialog::OnOK() {
  if (valueEditShown && (!UpdateData(TRUE) || !InRange(value, minimum, maximum))) {
    AfxMessageBox(LoadResString(strings::kValueError), MB_ICONERROR | MB_OK);
    GotoDlgCtrl(GetDlgItem(IDC_PARAMETER));
    return;
  }
  ComposeRecords();
  WriteRecords();
  EndDialog(IDOK);
}
