// The speed source page of the speed-ratio set-up (template 1021): which speed measurement gives
// the gearbox tailshaft speed. Only an active speed input may be chosen, and only with the action
// right.
#pragma once

#include <cstddef>

#include "setup/CVekGeaSetupPage.h"

class CVekCalGstPSpeed : public CVekGeaSetupPage {
 public:
  CVekCalGstPSpeed();

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

 protected:
  // A click on the button of source S (in the order of the speed inputs).
  template <std::size_t S>
  void OnSourceClicked() {
    Choose(S);
  }

  DECLARE_MESSAGE_MAP()

 private:
  bool MayChoose() const;
  void Refresh();
  void Choose(std::size_t source);
};
