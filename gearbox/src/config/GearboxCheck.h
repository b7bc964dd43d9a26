// The gearbox configuration check: recognises the map's layout (converting the older ones, or
// replacing an unusable map, on machines below 8), applies the rules of the gearbox's kind and
// lists each failed rule as one report line. It keeps the intervention maps' scale inputs and the
// downshift speed map in step with the configuration, marks the map correct or in error and
// switches the enable list.
#pragma once

#include <cstdint>
#include <vector>

#include "config/GearboxConfig.h"
#include "config/InputRange.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CVekGeaContext;

// 1 when no rule failed.
int CheckGearboxConfig(CVekGeaContext& ctx);

class GearboxCheck {
 public:
  explicit GearboxCheck(CVekGeaContext& ctx) : ctx_(ctx) {}
  int Run();

 private:
  // Where the check goes after a step: on with the rules, or to the tail (the placeholder
  // downshift speed map), the end (the scale-input reset) or straight to the final step.
  enum class Next { Rules, Tail, End, Final };
  using Range = ValueRange;
  using Words = std::vector<std::uint16_t>;

  // Layout and use (GearboxCheck.cpp).
  Next Rules();
  void CheckFormat();
  void ReplaceUnusableMap();
  Next CheckInUse();
  void FixSwitchType();
  bool WriteOwnGearboxMap(const Words& words);
  void UnknownFormat();
  void NotInUse();  // marked correct: nothing of it is checked
  void FinalStep();

  // The rules of each kind (GearboxRules.cpp).
  Next CheckGearCount();
  Next SpeedRatioRules();
  Next SpeedSourceRules();
  Next PotentiometerRules();
  Next PaddleShiftRules();
  bool NameInRange(std::uint16_t name) const;
  bool NamesAndLimitsRule();
  void DuplicateNameRule();
  void NeutralRule();
  void PaddleValueRule();
  void MidNeutralAndCompressorRule();
  bool SwitchRules();
  Range PositionRange();
  Range SwitchRange();
  Range InputRange(int role);

  // The intervention maps (InterventionMaps.cpp).
  void ScaleInputRules(bool paddleShift);
  void ResetScaleInputs();
  void WriteComputedDownshiftMap();
  void WriteDownshiftPlaceholder(std::uint16_t value);
  void WriteDownshiftMap(const Words& block);

  void Add(UINT id);     // the line, and the configuration has errors
  void Append(UINT id);  // the line alone
  std::uint16_t Word(std::size_t index) const { return GearboxConfig(Map()).Word(index); }
  const Words& Map() const;
  bool Active(int role) const;

  CVekGeaContext& ctx_;
  int valid_ = 1;
  int resetScale_ = 1;
  CString text_;
};
