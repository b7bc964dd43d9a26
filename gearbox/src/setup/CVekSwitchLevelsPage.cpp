/*
 * Lets a person choose the lever switch's type and, for an analog switch, its two levels, writing
 * each change straight into the edited map. FillSwitchTypes builds the list and typeCodes side by
 * side and notes the selected entry in currentType. A new choice rewrites the type bits of word
 * 16, and RefreshSwitchLevels then adapts the levels and their controls. The trackbar and up-down
 * handlers share TakeLevel and StepLevel, which differ for the two directions only in the controls
 * and the word passed in.
 */
#include "setup/CVekSwitchLevelsPage.h"

#include "config/GearboxConfig.h"
#include "platform/controls.h"
#include "runtime/type_codes.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/SetupMap.h"
#include "setup_strings.h"

namespace {

// Each mask joins the input kinds that accept the type: 0x4110 is 0x4000, 0x100 and 0x10, while
// 0x4008 is 0x4000 and 0x8. A kind of 0x18 or 0x4000 meets both masks, 0x8 alone only the analog
// one.
constexpr std::uint32_t kOnOffSwitchKinds = 0x4110, kAnalogSwitchKinds = 0x4008;
constexpr std::uint16_t kThrottleBlip = 0x1000, kCutIgnitionDown = 0x2000;
constexpr int kWholeWord = 65535;

// The name of the switch input's kind.
std::uint32_t KindName(std::uint32_t kind) {
  // The first match wins, so the order matters. Here 0x8 must stand alone among 0x8, 0x10 and
  // 0x100: a kind of 0x18 fails this test and the next one and is named mixed.
  if ((kind & 0x118) == 0x8) return strings::kSwitchKindAnalog;
  if ((kind & 0x118) == 0x10 || (kind & 0x118) == 0x100) return strings::kSwitchKindLogic;
  if ((kind & 0x18) == 0x18) return strings::kSwitchKindMixed;
  if (kind & 0x20) return strings::kSwitchKindDifferential;
  if (kind & 0x4000) return strings::kSwitchKindTransmission;
  return strings::kSwitchKindCalculated;
}

}  // namespace

CVekSwitchLevelsPage::CVekSwitchLevelsPage(UINT templateId, const SwitchControls& controls)
    : CVekGeaSetupPage(templateId), controls_(controls) {}

bool CVekSwitchLevelsPage::OnOffSwitch() const { return (Word(cfg::kOptions) & cfg::kOnOffSwitch) != 0; }

// Has to run before RefreshSwitchLevels, which would otherwise clamp both levels to the initial
// range of 0 to 0.
void CVekSwitchLevelsPage::PrepareSwitchLevels() {
  upValue.SubclassDlgItem(static_cast<UINT>(controls_.upValue), this);
  downValue.SubclassDlgItem(static_cast<UINT>(controls_.downValue), this);
  const ValueRange range = SetupRange(Context(), kGearSwitch);
  rangeLow = range.minimum;
  rangeHigh = range.maximum;
}

void CVekSwitchLevelsPage::ShowSwitchKind() {
  const CString kind = LoadResString(KindName(Context().roleKind[kGearSwitch]));
  SetDlgItemText(controls_.typeLabel, FormatResString(strings::kSwitchTypeSelection, kind));
}

void CVekSwitchLevelsPage::FillSwitchTypes() {
  auto* list = static_cast<CComboBox*>(GetDlgItem(controls_.type));
  list->ResetContent();
  typeCodes.clear();
  const std::uint32_t kind = Context().roleKind[kGearSwitch];
  const std::uint32_t options = Context().optionBits;
  if (kind & kKindCalculated) {
    CStringA label;
    ReadItemTitle(Context(), Context().calculatedSourceName[kGearSwitch], label);
    list->InsertString(-1, CString(label));
    // The single entry has type 0 and is already selected, so choosing it again ends early in
    // OnSwitchTypeChosen and leaves word 16 alone.
    typeCodes.push_back(0);
    list->SetCurSel(0);
  } else {
    auto offer = [&](std::uint16_t type, UINT text, std::uint32_t kinds) {
      // The machine needs the type's option bit, and the input's kind must share at least one bit
      // with the accepted kinds.
      if (!(options & type) || !(kind & kinds)) return;
      // An index of -1 appends without sorting, which keeps each list entry at the same index as
      // its code in typeCodes.
      int entry = list->InsertString(-1, LoadResString(text));
      typeCodes.push_back(type);
      if (Word(cfg::kOptions) & type) list->SetCurSel(entry);
    };
    offer(cfg::kOnOffSwitch, strings::kOnOffSwitch, kOnOffSwitchKinds);
    offer(cfg::kAnalogSwitch, strings::kAnalogSwitch, kAnalogSwitchKinds);
  }
  // This is -1 when word 16 holds none of the offered types, since ResetContent also cleared the
  // selection.
  currentType = list->GetCurSel();
}

void CVekSwitchLevelsPage::ShowLevelValue(int textId, std::uint16_t value) {
  SetDlgItemText(textId, InputValueText(kGearSwitch, value));
}

void CVekSwitchLevelsPage::ShowLevel(int trackId, int textId, std::uint16_t value) {
  auto* track = static_cast<CSliderCtrl*>(GetDlgItem(trackId));
  // The range comes first because a trackbar moves a position outside its range to the nearest
  // end.
  track->SetRange(rangeLow, rangeHigh);
  track->SetPos(value);
  ShowLevelValue(textId, value);
}

void CVekSwitchLevelsPage::RefreshSwitchLevels() {
  const int levelControls[] = {controls_.upTrack,   controls_.upSpin,   controls_.upValue,
                               controls_.downTrack, controls_.downSpin, controls_.downValue};
  if (OnOffSwitch()) {
    // An on-off switch overwrites both words with fixed values, so earlier analog levels are not
    // kept for a later return to the analog type.
    Word(cfg::kDownSwitchLevel) = 0;
    Word(cfg::kUpSwitchLevel) = kWholeWord;
    for (int track : {controls_.upTrack, controls_.downTrack}) {
      static_cast<CSliderCtrl*>(GetDlgItem(track))->SetRange(0, kWholeWord);
      static_cast<CSliderCtrl*>(GetDlgItem(track))->SetPos(0);
    }
    for (int text : {controls_.upValue, controls_.downValue}) SetDlgItemText(text, L"");
    for (int control : levelControls) GetDlgItem(control)->EnableWindow(FALSE);
    return;
  }
  const ValueRange range{rangeLow, rangeHigh, true};
  // Brings levels left by another type or input into the present range. After an on-off switch,
  // with a range of 200 to 900, the 0 becomes 200 and the 65535 becomes 900.
  for (std::size_t level : {cfg::kDownSwitchLevel, cfg::kUpSwitchLevel}) Word(level) = range.Clamp(Word(level));
  ShowLevel(controls_.upTrack, controls_.upValue, Word(cfg::kUpSwitchLevel));
  ShowLevel(controls_.downTrack, controls_.downValue, Word(cfg::kDownSwitchLevel));
  for (int control : levelControls) GetDlgItem(control)->EnableWindow(TRUE);
}

void CVekSwitchLevelsPage::OnSwitchTypeChosen() {
  const int chosen = static_cast<CComboBox*>(GetDlgItem(controls_.type))->GetCurSel();
  if (chosen == currentType) return;
  currentType = chosen;
  std::uint16_t& options = Word(cfg::kOptions);
  // Only the switch type bits are replaced; the other options in word 16 stay as they were.
  options = static_cast<std::uint16_t>((options & ~cfg::kSwitchTypes) | typeCodes.at(static_cast<std::size_t>(chosen)));
  // Going back to an analog switch does not restore these two options; they have to be set again.
  if (options & cfg::kOnOffSwitch) options &= static_cast<std::uint16_t>(~(kThrottleBlip | kCutIgnitionDown));
  RefreshSwitchLevels();
}

void CVekSwitchLevelsPage::OnSwitchTypeCloseUp() {
  // Puts back the entry last accepted, so that one merely highlighted while the list was open does
  // not stay on display.
  static_cast<CComboBox*>(GetDlgItem(controls_.type))->SetCurSel(currentType);
}

void CVekSwitchLevelsPage::TakeLevel(int trackId, int textId, std::uint16_t& level) {
  // Without this return the trackbar's position would replace the fixed 0 or 65535 of an on-off
  // switch.
  if (OnOffSwitch()) return;
  level = static_cast<std::uint16_t>(static_cast<CSliderCtrl*>(GetDlgItem(trackId))->GetPos());
  ShowLevelValue(textId, level);
}

void CVekSwitchLevelsPage::StepLevel(NMHDR* notice, int trackId, int textId, std::uint16_t& level) {
  // Changes the map word itself through the reference, so the trackbar and the label below are set
  // from the new value.
  StepWithin(level, reinterpret_cast<NMUPDOWN*>(notice)->iDelta, rangeLow, rangeHigh);
  static_cast<CSliderCtrl*>(GetDlgItem(trackId))->SetPos(level);
  ShowLevelValue(textId, level);
}

void CVekSwitchLevelsPage::OnUpLevelReleased(NMHDR*, LRESULT* result) {
  TakeLevel(controls_.upTrack, controls_.upValue, Word(cfg::kUpSwitchLevel));
  *result = 0;
}

void CVekSwitchLevelsPage::OnDownLevelReleased(NMHDR*, LRESULT* result) {
  TakeLevel(controls_.downTrack, controls_.downValue, Word(cfg::kDownSwitchLevel));
  *result = 0;
}

void CVekSwitchLevelsPage::OnUpLevelStep(NMHDR* notice, LRESULT* result) {
  StepLevel(notice, controls_.upTrack, controls_.upValue, Word(cfg::kUpSwitchLevel));
  *result = 0;
}

void CVekSwitchLevelsPage::OnDownLevelStep(NMHDR* notice, LRESULT* result) {
  StepLevel(notice, controls_.downTrack, controls_.downValue, Word(cfg::kDownSwitchLevel));
  *result = 0;
}

void CVekSwitchLevelsPage::PostNcDestroy() {
  upValue.UnsubclassWindow();
  downValue.UnsubclassWindow();
  CVekGeaSetupPage::PostNcDestroy();
}
