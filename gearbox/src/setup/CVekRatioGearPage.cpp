/*
 * Keeps the current gear's ratio the same in the edited map, the trackbar and the label. The
 * release and step handlers write the map word first and then call ShowRatio, which reads it back
 * into both controls. A tab change sets the current gear and redraws its values through ShowGear.
 * PrepareRatioGearList has to run before a ratio is shown, because a trackbar holds its position
 * within its range.
 */
#include "setup/CVekRatioGearPage.h"

#include "config/GearboxConfig.h"
#include "platform/controls.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/GearTexts.h"

namespace {
// The largest 16-bit word, which FormatRatio shows as 31.99951.
constexpr int kHighestRatio = 65535;
}  // namespace

CVekRatioGearPage::CVekRatioGearPage(UINT templateId, const GearControls& gear, const RatioControls& ratio)
    : CVekGearListPage(templateId, gear), ratio_(ratio) {}

std::uint16_t& CVekRatioGearPage::Ratio(std::int32_t gear) const {
  return Word(cfg::GearWord(static_cast<std::size_t>(gear), cfg::kGearRatio));
}

void CVekRatioGearPage::PrepareRatioGearList() {
  PrepareGearList();
  ratioValue.SubclassDlgItem(static_cast<UINT>(ratio_.value), this);
  static_cast<CSliderCtrl*>(GetDlgItem(ratio_.track))->SetRange(0, kHighestRatio);
}

void CVekRatioGearPage::ShowGear() {
  CVekGearListPage::ShowGear();
  ShowRatio();
}

void CVekRatioGearPage::ShowRatio() {
  static_cast<CSliderCtrl*>(GetDlgItem(ratio_.track))->SetPos(Ratio(currentGear));
  SetDlgItemText(ratio_.value, FormatRatio(Ratio(currentGear)));
}

void CVekRatioGearPage::PostNcDestroy() {
  ratioValue.UnsubclassWindow();
  CVekGearListPage::PostNcDestroy();
}

void CVekRatioGearPage::ApplyChosenGearCount() {
  auto* list = static_cast<CComboBox*>(GetDlgItem(Controls().count));
  // The list's entries and gearCounts share one index, and gearCount must be set before
  // ApplyGearCount, which takes no argument.
  gearCount = gearCounts.at(static_cast<std::size_t>(list->GetCurSel()));
  ApplyGearCount();
}

void CVekRatioGearPage::ApplyChosenTab(NMHDR*, LRESULT* result) {
  currentGear = static_cast<CTabCtrl*>(GetDlgItem(Controls().tabs))->GetCurSel();
  ShowGear();
  *result = 0;
}

void CVekRatioGearPage::OnRatioReleased(NMHDR*, LRESULT* result) {
  Ratio(currentGear) = static_cast<std::uint16_t>(static_cast<CSliderCtrl*>(GetDlgItem(ratio_.track))->GetPos());
  ShowRatio();
  *result = 0;
}

// The up arrow (a negative delta) raises the ratio.
void CVekRatioGearPage::OnRatioStep(NMHDR* notice, LRESULT* result) {
  StepWithin(Ratio(currentGear), reinterpret_cast<NMUPDOWN*>(notice)->iDelta, 0, kHighestRatio);
  ShowRatio();
  *result = 0;
}

int CVekRatioGearPage::FocusGearProblem(const GearProblem& problem, int lowTrack, int nameList) {
  if (!problem.Found()) return -1;
  if (problem.gear >= 0) SelectGear(problem.gear);
  // The entries follow the order of GearControl: None, LowLimit, Name, Ratio. A 0 leaves the focus
  // where it is, which also serves a page that passes 0 for nameList.
  const int focus[] = {0, lowTrack, nameList, ratio_.track};
  if (int control = focus[static_cast<int>(problem.control)]) GotoDlgCtrl(GetDlgItem(control));
  return problem.code;
}
