// What the gear pages of the set-up dialogs share, on their own control ids: the gear count
// list, the gear tabs, the gear name list and the low and high position limits of the current
// gear with their trackbars, up-down controls and colour value labels. The pages map their
// controls' notifications to these routines and handlers.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/CColorStatic.h"
#include "setup/CVekGeaSetupPage.h"

// A page without a gear count list, a name list or limits (the restricted pages, the speed-ratio
// page) gives 0 for those ids.
struct GearControls {
  int count, tabs, name;
  int lowTrack, lowSpin, lowValue;
  int highTrack, highSpin, highValue;
  std::vector<int> hiddenWhileChanging;  // the current gear's controls
};

class CVekGearListPage : public CVekGeaSetupPage {
 public:
  CVekGearListPage(UINT templateId, const GearControls& controls);

 protected:
  // OnInitDialog: the value labels attached, the position range, the gear count, the count and
  // name lists, the tabs and the trackbars' range; the first gear is current.
  void PrepareGearList();
  void FillGearCounts();
  void FillGearNames();
  // The edited map grows or shrinks to the gear count.
  void ApplyGearCount();
  void RebuildGearTabs();
  // The current gear's values; a page that shows more of the gear adds them.
  virtual void ShowGear();
  // The gear becomes the current one, its tab selected and its values shown.
  void SelectGear(std::int32_t gear);
  void ShowLimitValue(int textId, std::uint16_t value);
  void PostNcDestroy() override;

  std::uint16_t& Low(std::int32_t gear) const;
  std::uint16_t& High(std::int32_t gear) const;
  std::uint16_t& Name(std::int32_t gear) const;
  bool CurrentGearInverted() const;  // its high limit below its low limit
  const GearControls& Controls() const { return controls_; }

  // The focus to the low limit's trackbar and 17505: the current gear may not be left.
  void RefuseInvertedGear();

  // Notifications every gear page handles alike.
  // Another tab: refused while the current gear's high limit is below its low limit.
  void OnGearTabChanged(NMHDR* notice, LRESULT* result);
  void OnGearNameChosen();
  void OnGearNameCloseUp();
  void OnGearCountCloseUp();
  void OnLowReleased(NMHDR* notice, LRESULT* result);
  void OnHighReleased(NMHDR* notice, LRESULT* result);
  void OnLowStep(NMHDR* notice, LRESULT* result);
  void OnHighStep(NMHDR* notice, LRESULT* result);

  std::int32_t rangeLow = 0, rangeHigh = 0;
  std::int32_t currentGear = 0;
  std::int32_t gearCount = 0;
  std::int32_t currentName = 0;
  std::vector<std::uint16_t> nameCodes;
  std::vector<std::uint16_t> gearCounts;
  CColorStatic lowValue, highValue;

 private:
  template <class Change>
  void WithGearControlsHidden(Change change);
  bool HasLimits() const { return controls_.lowTrack != 0; }
  void ShowLow();
  void ShowHigh();

  const GearControls controls_;
};
