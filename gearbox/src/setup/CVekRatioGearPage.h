// A gear page that also shows each gear's speed ratio (engine speed / tailshaft speed, 11
// fractional bits) with a trackbar, an up-down control and a colour value label: the gear pages
// of the paddle-shift set-up, its restricted form and the speed-ratio set-up. Tab changes and
// gear count changes apply at once on these pages; their checks run when the page is left.
#pragma once

#include <cstdint>

#include "runtime/CColorStatic.h"
#include "setup/CVekGearListPage.h"
#include "setup/GearChecks.h"

struct RatioControls {
  int track, spin, value;
};

class CVekRatioGearPage : public CVekGearListPage {
 public:
  CVekRatioGearPage(UINT templateId, const GearControls& gear, const RatioControls& ratio);

 protected:
  // OnInitDialog: the gear list prepared, the ratio's label attached and its trackbar's range.
  void PrepareRatioGearList();
  void ShowGear() override;
  void PostNcDestroy() override;

  std::uint16_t& Ratio(std::int32_t gear) const;

  // The gear count and the tab apply without any check.
  void ApplyChosenGearCount();
  void ApplyChosenTab(NMHDR* notice, LRESULT* result);
  void OnRatioReleased(NMHDR* notice, LRESULT* result);
  void OnRatioStep(NMHDR* notice, LRESULT* result);

  // What a paddle-shift gear check found: the gear whose limits are wrong is shown and the focus
  // goes to the control to correct. Answers the problem's code (-1 for none).
  int FocusGearProblem(const GearProblem& problem, int lowTrack, int nameList);

  CColorStatic ratioValue;

 private:
  void ShowRatio();
  const RatioControls ratio_;
};
