// The paddle-shift sheet's downshift page: the paddle downshift permissions, the Down valve's
// timing, the downshift limits and the downshift interventions.
#pragma once

#include <array>

#include "paddle/PaddlePage.h"

class CVekCalGpdShidn : public PaddlePage {
 public:
  CVekCalGpdShidn();

  // Words 26..30: maximum engine speed after the downshift, maximum accelerator position, valve
  // command delay, command hold, actuator repositioning.
  std::array<int, 5> values{};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;

  // A click on the page's box of that index.
  template <std::size_t K>
  void OnBoxClicked();

  DECLARE_MESSAGE_MAP()

 private:
  bool Offered(std::size_t box) const;
};
