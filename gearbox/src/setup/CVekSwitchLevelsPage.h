// What the lever switch pages of the set-up dialogs share, on their own control ids: the switch
// type list and the upshift (word 18) and downshift (word 17) levels of an analog switch with
// their trackbars, up-down controls and colour value labels. An on-off switch has no levels.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/CColorStatic.h"
#include "setup/CVekGeaSetupPage.h"

struct SwitchControls {
  int type, typeLabel;
  int upTrack, upSpin, upValue;
  int downTrack, downSpin, downValue;
};

class CVekSwitchLevelsPage : public CVekGeaSetupPage {
 public:
  CVekSwitchLevelsPage(UINT templateId, const SwitchControls& controls);

 protected:
  // OnInitDialog: the value labels attached and the switch range read.
  void PrepareSwitchLevels();
  // The kind of switch input the types come from, in the label above the list.
  void ShowSwitchKind();
  // The types the machine and the switch input allow; the one of word 16 selected.
  void FillSwitchTypes();
  void RefreshSwitchLevels();
  void ShowLevelValue(int textId, std::uint16_t value);
  void PostNcDestroy() override;

  void OnSwitchTypeChosen();
  void OnSwitchTypeCloseUp();
  void OnUpLevelReleased(NMHDR* notice, LRESULT* result);
  void OnDownLevelReleased(NMHDR* notice, LRESULT* result);
  void OnUpLevelStep(NMHDR* notice, LRESULT* result);
  void OnDownLevelStep(NMHDR* notice, LRESULT* result);

  std::int32_t currentType = -1;
  std::int32_t rangeLow = 0, rangeHigh = 0;
  std::vector<std::uint16_t> typeCodes;
  CColorStatic upValue, downValue;

 private:
  bool OnOffSwitch() const;
  void ShowLevel(int trackId, int textId, std::uint16_t value);
  void TakeLevel(int trackId, int textId, std::uint16_t& level);
  void StepLevel(NMHDR* notice, int trackId, int textId, std::uint16_t& level);

  const SwitchControls controls_;
};
