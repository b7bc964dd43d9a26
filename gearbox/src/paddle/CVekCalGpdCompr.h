// The paddle-shift sheet's compressor page: the pressure below which shifts are inhibited, and
// the pressures at which the compressor starts and stops (when the ECU drives a compressor).
#pragma once

#include <array>
#include <cstdint>

#include "paddle/PaddlePage.h"
#include "runtime/CColorStatic.h"

class CVekCalGpdCompr : public PaddlePage {
 public:
  CVekCalGpdCompr();

  // In mbar: inhibition (word 25), start (word 23), stop (word 24).
  std::array<std::uint16_t, 3> pressures{};
  std::array<CColorStatic, 3> labels;

 protected:
  BOOL OnInitDialog() override;
  void PostNcDestroy() override;
  BOOL OnKillActive() override;

  void OnTrackReleased(NMHDR* header, LRESULT* result);
  void OnSpinDelta(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  void Refresh();
  void Show(std::size_t k);
};
