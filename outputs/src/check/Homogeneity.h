// The checks that span several commands: unique configurations, the motorized throttles, the
// intake air stepper, the camshafts and their phase sensors, the turbos and the fuel pressure.
// Their lines are the report's general message.
#pragma once

#include <array>
#include <cstdint>

#include "check/ValidCodes.h"
#include "platform/cstring.h"

class CVekCmdContext;

// 1 when nothing was found; sets the context's global status.
int CheckCommandsHomogeneity(CVekCmdContext& ctx);
// The flags that follow the valid commands' codes: throttle pair, negative asynchronous outputs,
// camshaft delaying commands.
void UpdateThrottleFlags(CVekCmdContext& ctx);
void UpdateCamshaftDelayFlags(CVekCmdContext& ctx);

class Homogeneity {
 public:
  explicit Homogeneity(CVekCmdContext& ctx);
  int Run();

 private:
  // The camshafts in the order of their double-management messages.
  enum Camshaft { kIntake1, kIntake2, kExhaust1, kExhaust2, kCamshaftCount };

  void UniqueCodes();
  void Throttles();
  void Stepper();
  void Camshafts();
  std::array<bool, kCamshaftCount> PhaseSensors() const;
  void DoubleManagements(const std::array<bool, kCamshaftCount>& incomplete);
  void Turbos();
  void FuelPressure();
  void Add(std::uint32_t messageId);
  bool Has(std::uint16_t code) const { return valid_.Has(code); }

  CVekCmdContext& ctx_;
  ValidCodes valid_;
  int result_ = 1;
  CString text_;
};
