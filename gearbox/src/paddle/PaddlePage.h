// What the pages of the paddle-shift set-up sheets add to the set-up pages: the ranges of their
// values, the check boxes that each edit one bit of the map, and refusals from the paddle-shift
// error table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "setup/CVekGeaSetupPage.h"
#include "setup/CheckCodes.h"

namespace paddle {
constexpr int kMinWaitTime = 100;       // ms
constexpr int kMaxTime = 10000;         // ms, every time of these pages
constexpr int kMaxAccelerator = 1000;
constexpr int kMaxRetries = 100;
constexpr int kMaxPressure = 65535;  // mbar
}  // namespace paddle

// A check box that edits one bit of the map: word 16 (interventions) or word 22 (permissions).
struct BitBox {
  int control;
  std::size_t word;
  std::uint16_t bit;
};

class PaddlePage : public CVekGeaSetupPage {
 public:
  using CVekGeaSetupPage::CVekGeaSetupPage;

 protected:
  bool HasBit(std::size_t index, std::uint16_t bit) const { return (Word(index) & bit) != 0; }
  void SetBit(std::size_t index, std::uint16_t bit, bool on);
  void SetWord(std::size_t index, int value) { Word(index) = static_cast<std::uint16_t>(value); }

  void Explain(int control, std::uint32_t stringId);
  void Enable(int control, bool enable);
  // Enabled and showing its bit when offered, else disabled and clear.
  void OfferBox(const BitBox& box, bool offered);
  // After a click on the box: its bit follows it, and no other bit changes.
  void TakeBox(const BitBox& box);
  // The focus to the control, then the message of the paddle-shift error table; the page stays.
  BOOL RefuseWith(int control, int code);
};
