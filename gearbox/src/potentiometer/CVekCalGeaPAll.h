// The upshift intervention page of the potentiometer set-up (template 1013): cut ignition,
// modify ignition and cut injection at an upshift, each offered when the machine supports it,
// and "during all the programmed time", which needs one of them and a gap time.
#pragma once

#include "setup/CVekGeaSetupPage.h"

class CVekCalGeaPAll : public CVekGeaSetupPage {
 public:
  CVekCalGeaPAll();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

 protected:
  void RefreshUpshiftInterventions();
  void OnCutIgnitionClicked();
  void OnModifyIgnitionClicked();
  void OnCutInjectionClicked();
  void OnWholeTimeClicked();

  DECLARE_MESSAGE_MAP()

 private:
  void InterventionClicked(int box, std::uint16_t bit);
};
