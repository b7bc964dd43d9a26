/*
 * Shows and edits the gear records of the dialog's edited map, one gear at a time, chosen by tab.
 * PrepareGearList must run first: it reads the position range and gear count, fills the lists and
 * builds the tabs. After that the handlers write straight into the map and refresh the controls
 * from it. Pages without count, name or limit controls share the code, and those parts are skipped
 * for them.
 */
#include "setup/CVekGearListPage.h"

#include <algorithm>

#include "config/GearboxConfig.h"
#include "platform/controls.h"
#include "runtime/word_table.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/GearTexts.h"
#include "setup/SetupMap.h"
#include "setup_strings.h"

namespace {

constexpr int kNeutralEntry = 1;  // of the name list: REVERSE, NEUTRAL, then the forward gears

// Pads to two digits: 3 gives "03", 12 gives "12".
CString TwoDigits(unsigned value) {
  CString text;
  text.Format(L"%.2u", value);
  return text;
}

}  // namespace

CVekGearListPage::CVekGearListPage(UINT templateId, const GearControls& controls)
    : CVekGeaSetupPage(templateId), controls_(controls) {}

// These three return references into the edited map. Do not keep one across a change of the gear
// count, which may move the map's storage.
std::uint16_t& CVekGearListPage::Low(std::int32_t gear) const { return Word(cfg::GearWord(static_cast<std::size_t>(gear), cfg::kGearLow)); }
std::uint16_t& CVekGearListPage::High(std::int32_t gear) const { return Word(cfg::GearWord(static_cast<std::size_t>(gear), cfg::kGearHigh)); }
std::uint16_t& CVekGearListPage::Name(std::int32_t gear) const { return Word(cfg::GearWord(static_cast<std::size_t>(gear), cfg::kGearName)); }

// Equal limits are not inverted: low 500 with high 500 passes, with high 499 it does not.
bool CVekGearListPage::CurrentGearInverted() const { return High(currentGear) < Low(currentGear); }

void CVekGearListPage::PrepareGearList() {
  if (HasLimits()) {
    lowValue.SubclassDlgItem(static_cast<UINT>(controls_.lowValue), this);
    highValue.SubclassDlgItem(static_cast<UINT>(controls_.highValue), this);
  }
  const ValueRange range = SetupRange(Context(), kGearPosition);
  rangeLow = range.minimum;
  rangeHigh = range.maximum;
  gearCount = GearboxConfig(dialog->edited).GearCount();
  currentGear = 0;
  FillGearCounts();
  FillGearNames();
  RebuildGearTabs();
  if (!HasLimits()) return;
  // The range must be set before ShowGear places the sliders, since a slider forces its position
  // into its current range.
  for (int track : {controls_.lowTrack, controls_.highTrack})
    static_cast<CSliderCtrl*>(GetDlgItem(track))->SetRange(rangeLow, rangeHigh);
}

void CVekGearListPage::FillGearCounts() {
  if (!controls_.count) return;
  auto* list = static_cast<CComboBox*>(GetDlgItem(controls_.count));
  list->ResetContent();
  gearCounts.clear();
  // No more gears than a map can hold.
  const auto most = std::min<std::int64_t>(Context().maxGears, MostWordTableRecords(cfg::kFixedWords, cfg::kGearWords));
  for (std::int32_t count = 1; count <= most; ++count) {
    list->InsertString(-1, TwoDigits(static_cast<unsigned>(count)));
    gearCounts.push_back(static_cast<std::uint16_t>(count));
  }
  // Entry 0 is one gear, hence the minus one. A count beyond the list leaves nothing selected.
  list->SetCurSel(gearCount - 1);
}

// nameCodes runs parallel to the list: entry 0 is reverse, 1 neutral, and forward gear n stands at
// n + 1. InsertString with -1 appends without sorting, which keeps the two in step.
void CVekGearListPage::FillGearNames() {
  if (!controls_.name) return;
  auto* list = static_cast<CComboBox*>(GetDlgItem(controls_.name));
  list->ResetContent();
  nameCodes.clear();
  list->InsertString(-1, LoadResString(strings::kReverse));
  nameCodes.push_back(cfg::kReverse);
  list->InsertString(-1, LoadResString(strings::kNeutral));
  nameCodes.push_back(cfg::kNeutral);
  for (std::int32_t forward = 1; forward <= Context().maxGears; ++forward) {
    list->InsertString(-1, TwoDigits(static_cast<unsigned>(forward)));
    nameCodes.push_back(static_cast<std::uint16_t>(cfg::kNeutral + forward));
  }
}

void CVekGearListPage::RebuildGearTabs() {
  auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(controls_.tabs));
  tabs->DeleteAllItems();
  for (std::int32_t gear = 0; gear < gearCount; ++gear) tabs->InsertItem(gear, FormatGearName(Name(gear)));
}

void CVekGearListPage::ShowLow() {
  static_cast<CSliderCtrl*>(GetDlgItem(controls_.lowTrack))->SetPos(Low(currentGear));
  ShowLimitValue(controls_.lowValue, Low(currentGear));
}

void CVekGearListPage::ShowHigh() {
  static_cast<CSliderCtrl*>(GetDlgItem(controls_.highTrack))->SetPos(High(currentGear));
  ShowLimitValue(controls_.highValue, High(currentGear));
}

void CVekGearListPage::ShowGear() {
  if (HasLimits()) {
    ShowLow();
    ShowHigh();
  }
  if (!controls_.name) return;
  auto offered = std::find(nameCodes.begin(), nameCodes.end(), Name(currentGear));
  // A name that is not offered is shown as neutral, but the map keeps its word until a name is
  // chosen.
  currentName = offered == nameCodes.end() ? kNeutralEntry : static_cast<std::int32_t>(offered - nameCodes.begin());
  static_cast<CComboBox*>(GetDlgItem(controls_.name))->SetCurSel(currentName);
}

void CVekGearListPage::ShowLimitValue(int textId, std::uint16_t value) {
  SetDlgItemText(textId, InputValueText(kGearPosition, value));
}

// The controls all end up visible, whatever their state was before the change.
template <class Change>
void CVekGearListPage::WithGearControlsHidden(Change change) {
  for (int id : controls_.hiddenWhileChanging) GetDlgItem(id)->ShowWindow(SW_HIDE);
  change();
  for (int id : controls_.hiddenWhileChanging) GetDlgItem(id)->ShowWindow(SW_SHOW);
}

void CVekGearListPage::SelectGear(std::int32_t gear) {
  currentGear = gear;
  // Setting the tab by code sends no TCN_SELCHANGE, so the gear is shown explicitly.
  static_cast<CTabCtrl*>(GetDlgItem(controls_.tabs))->SetCurSel(gear);
  ShowGear();
}

// A new gear spans the whole position range and is named one step after the gear before it,
// but never beyond the last forward gear the names offer.
void CVekGearListPage::ApplyGearCount() {
  auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(controls_.tabs));
  // gearCount must already hold the new count; the tabs still tell the old one.
  const std::int32_t shown = tabs->GetItemCount();
  if (shown == gearCount) return;
  WithGearControlsHidden([&] {
    std::vector<std::uint16_t>& map = dialog->edited;
    const auto lastName = static_cast<std::uint16_t>(cfg::kNeutral + Context().maxGears);
    for (std::int32_t gear = shown; gear < gearCount; ++gear) {
      // Example with 8 forward gears: after a gear named neutral + 7 two new gears both become
      // neutral + 8, the second held back by the limit. Each turn reads the name the turn before
      // appended.
      const auto name = static_cast<std::uint16_t>(std::min<std::int32_t>(Name(gear - 1) + 1, lastName));
      // One whole gear record, its words in map order.
      map.insert(map.end(), {static_cast<std::uint16_t>(rangeLow), static_cast<std::uint16_t>(rangeHigh), 0, name});
      tabs->InsertItem(gear, FormatGearName(name));
    }
    // From the last tab backwards, so the remaining indexes stay valid: from 6 gears to 4, tabs 5
    // and 4 go. When gears were added the loop does not run.
    for (std::int32_t gear = shown - 1; gear >= gearCount; --gear) tabs->DeleteItem(gear);
    // Cuts off the records of removed gears; after an addition the map already has this length.
    map.resize(cfg::GearWord(static_cast<std::size_t>(gearCount), 0));
    UpdateByteSize(map);
    // If the shown gear was removed, the last remaining one takes its place.
    if (currentGear >= gearCount) SelectGear(gearCount - 1);
  });
}

void CVekGearListPage::RefuseInvertedGear() { Refuse(controls_.lowTrack, strings::kLowAboveHigh); }

void CVekGearListPage::OnGearTabChanged(NMHDR*, LRESULT* result) {
  auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(controls_.tabs));
  const int selected = tabs->GetCurSel();
  if (selected != currentGear && CurrentGearInverted()) {
    // The control has already moved to the new tab, so the selection is put back before the
    // message appears.
    tabs->SetCurSel(currentGear);
    RefuseInvertedGear();
  } else {
    currentGear = selected;
    ShowGear();
  }
  *result = 0;
}

void CVekGearListPage::OnGearNameChosen() {
  currentName = static_cast<CComboBox*>(GetDlgItem(controls_.name))->GetCurSel();
  WithGearControlsHidden([&] {
    Name(currentGear) = nameCodes.at(static_cast<std::size_t>(currentName));
    CString label = FormatGearName(Name(currentGear));
    // The item only points at the label's text, so label has to live until SetItem returns.
    TCITEM tab{TCIF_TEXT, 0, 0, label.Str().data(), 0, 0, 0};
    static_cast<CTabCtrl*>(GetDlgItem(controls_.tabs))->SetItem(currentGear, &tab);
  });
}

// Closing the list without a choice may leave another entry selected; the last accepted name is
// put back.
void CVekGearListPage::OnGearNameCloseUp() {
  static_cast<CComboBox*>(GetDlgItem(controls_.name))->SetCurSel(currentName);
}

void CVekGearListPage::OnGearCountCloseUp() {
  // Puts back the entry of the count in force, as the name list does for its name.
  static_cast<CComboBox*>(GetDlgItem(controls_.count))->SetCurSel(gearCount - 1);
}

void CVekGearListPage::OnLowReleased(NMHDR*, LRESULT* result) {
  Low(currentGear) = static_cast<std::uint16_t>(static_cast<CSliderCtrl*>(GetDlgItem(controls_.lowTrack))->GetPos());
  // The slider already stands where the user left it, so only the text needs to follow.
  ShowLimitValue(controls_.lowValue, Low(currentGear));
  *result = 0;
}

void CVekGearListPage::OnHighReleased(NMHDR*, LRESULT* result) {
  High(currentGear) = static_cast<std::uint16_t>(static_cast<CSliderCtrl*>(GetDlgItem(controls_.highTrack))->GetPos());
  ShowLimitValue(controls_.highValue, High(currentGear));
  *result = 0;
}

// The arrows do not compare the low limit with the high one: leaving the gear does.
void CVekGearListPage::OnLowStep(NMHDR* notice, LRESULT* result) {
  StepWithin(Low(currentGear), reinterpret_cast<NMUPDOWN*>(notice)->iDelta, rangeLow, rangeHigh);
  // An arrow changes the word alone, so both slider and text are set from it.
  ShowLow();
  *result = 0;
}

void CVekGearListPage::OnHighStep(NMHDR* notice, LRESULT* result) {
  StepWithin(High(currentGear), reinterpret_cast<NMUPDOWN*>(notice)->iDelta, rangeLow, rangeHigh);
  ShowHigh();
  *result = 0;
}

void CVekGearListPage::PostNcDestroy() {
  // The same test as in PrepareGearList, so only fields that were subclassed there are released.
  if (HasLimits()) {
    lowValue.UnsubclassWindow();
    highValue.UnsubclassWindow();
  }
  CVekGeaSetupPage::PostNcDestroy();
}
