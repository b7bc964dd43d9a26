// The paddle-shift sheet's mid neutral page: whether the ECU may pulse the valves to stop at
// neutral between 1st gear and reverse, and the pulses of each direction.
#pragma once

#include <array>

#include "paddle/PaddlePage.h"

class CVekCalGpdMidntr : public PaddlePage {
 public:
  CVekCalGpdMidntr();

  // Words 37..44: downshifting (both valves, Down pulse, delay, retries), then upshifting (Down
  // valve, Up pulse, delay, retries).
  std::array<int, 8> values{};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

  void OnEnableClicked();

  DECLARE_MESSAGE_MAP()

 private:
  bool Enabled() const;
  void Refresh();
};
