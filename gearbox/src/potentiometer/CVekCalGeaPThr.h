// The downshift intervention page of the potentiometer set-up (template 1014): cut ignition and
// the motorised throttle blip at a downshift, offered only with an analog lever switch (the blip
// also needs a motorised throttle).
#pragma once

#include "setup/CVekGeaSetupPage.h"

class CVekCalGeaPThr : public CVekGeaSetupPage {
 public:
  CVekCalGeaPThr();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

 protected:
  void RefreshDownshiftInterventions();
  void OnCutIgnitionClicked();
  void OnThrottleBlipClicked();

  DECLARE_MESSAGE_MAP()
};
