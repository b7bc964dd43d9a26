// The lever page of the paddle-shift set-up (template 1025): the lever switch type and the levels
// of an analog switch, and the engine speeds below which a lever shift makes no intervention.
#pragma once

#include "setup/CVekSwitchLevelsPage.h"

class CVekCalGpdPSwitch : public CVekSwitchLevelsPage {
 public:
  CVekCalGpdPSwitch();

  int downshiftMinSpeed = 0;  // rpm, word 13 (edit 1217)
  int upshiftMinSpeed = 0;    // rpm, word 14 (edit 1215)

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

  DECLARE_MESSAGE_MAP()
};
