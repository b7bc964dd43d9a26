// The paddle-shift sheet's wait time page: the gap after a shift before a new one is allowed.
#pragma once

#include "paddle/PaddlePage.h"

class CVekCalGpdPShift : public PaddlePage {
 public:
  CVekCalGpdPShift();

  int waitTime = 0;  // ms

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
};
