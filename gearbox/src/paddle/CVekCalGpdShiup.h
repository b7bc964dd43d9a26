// The paddle-shift sheet's upshift page: the paddle upshift permissions, the Up valve's timing,
// the automatic upshift thresholds and the upshift interventions.
#pragma once

#include <array>

#include "paddle/PaddlePage.h"

class CVekCalGpdShiup : public PaddlePage {
 public:
  CVekCalGpdShiup();

  // Words 31..36: valve command delay, precharge, command hold, actuator repositioning, then the
  // automatic upshift's minimum engine speed and minimum accelerator position.
  std::array<int, 6> values{};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

  // A click on the page's box of that index.
  template <std::size_t K>
  void OnBoxClicked();

  DECLARE_MESSAGE_MAP()

 private:
  // The automatic upshift thresholds mean something only with the request switch input.
  bool AutoUpshift() const;
};
