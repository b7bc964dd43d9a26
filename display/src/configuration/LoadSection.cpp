// The load calculation with its throttle, the turbochargers and the bang-bang.
#include <array>

#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "display_strings.h"
#include "runtime/strings.h"

namespace {

constexpr const char* kAirflowMeter = "AFL_INTAKE_0";
constexpr const char* kIntakePressure = "PRS_INTAKE_0";
constexpr const char* kBangBang = "TIMMAX_BANG";

// Output configuration codes of the throttle.
constexpr std::uint16_t kFlyByWireBank1 = 10248, kFlyByWireBank2 = 10249;
constexpr std::uint16_t kProportionalValve = 10247, kStepperPhaseA = 6145;

// The facts the turbo rows are chosen by: the turbo of bank 1, of bank 2 and the sequential one
// (bits 0..2), each with its rpm measured (bits 4..6) and with its servo loop (bits 8..10).
constexpr std::uint32_t kTurboBank1 = 0x001, kTurboBank2 = 0x002, kTurboSequential = 0x004;
constexpr std::uint32_t kTurbos = kTurboBank1 | kTurboBank2 | kTurboSequential;

std::uint32_t TurboMask(const ConfigurationList& list) {
  std::uint32_t mask = 0;
  if (list.HasAnyCode({8199, 8213, 10256})) mask |= kTurboBank1;
  if (list.HasAnyCode({8200, 8214, 10257})) mask |= kTurboBank2;
  if (list.HasAnyCode({8201, 8215, 10258})) mask |= kTurboSequential;
  if (list.IsMeasured("TURBO_RPMMES_0")) mask |= 0x010;
  if (list.IsMeasured("TURBO_RPMMES_1")) mask |= 0x020;
  if (list.IsMeasured("TURBO_RPMMES_2")) mask |= 0x040;
  if (list.HasAnyCode({8213, 10256})) mask |= 0x100;
  if (list.HasAnyCode({8214, 10257})) mask |= 0x200;
  if (list.HasAnyCode({8215, 10258})) mask |= 0x400;
  return mask;
}

// The forms of one turbo's facts in the mask, for a turbo whose own bit is 1: with servo loop and
// rpm measured, with servo loop, with rpm measured; the texts follow them, then the plain one.
constexpr std::array<std::uint32_t, 3> kTurboForms = {0x111, 0x101, 0x011};
using TurboTexts = std::array<std::uint32_t, 4>;
constexpr TurboTexts kSingleTurbo = {strings::kServoTurboMeasured, strings::kServoTurbo, strings::kOneTurboMeasured,
                                     strings::kOneTurbo};
constexpr TurboTexts kTwinTurbos = {strings::kTwinServoTurbosMeasured, strings::kTwinServoTurbos,
                                    strings::kTwinTurbosMeasured, strings::kTwinTurbos};
constexpr TurboTexts kBaseTurbo = {strings::kBaseServoTurboMeasured, strings::kBaseServoTurbo,
                                   strings::kBaseTurboMeasured, strings::kBaseTurbo};
constexpr TurboTexts kSequentialTurbo = {strings::kSequentialServoTurboMeasured, strings::kSequentialServoTurbo,
                                         strings::kSequentialTurboMeasured, strings::kSequentialTurbo};

// The text of the turbos whose own bits are `turbos`, by the value compared whole with each form.
std::uint32_t TurboText(std::uint32_t value, std::uint32_t turbos, const TurboTexts& texts) {
  for (std::size_t form = 0; form < kTurboForms.size(); ++form)
    if (value == turbos * kTurboForms[form]) return texts[form];
  return texts.back();
}

// The base turbo beside the sequential one: the first form that bank 1's or bank 2's facts show.
std::uint32_t BaseTurboText(std::uint32_t mask) {
  for (std::size_t form = 0; form < kTurboForms.size(); ++form)
    if ((mask & 0x111) == kTurboForms[form] || (mask & 0x222) == kTurboBank2 * kTurboForms[form]) return kBaseTurbo[form];
  return kBaseTurbo.back();
}

void AppendTurbos(ConfigurationList& list, std::uint32_t mask) {
  switch (mask & kTurbos) {
    case 0:
      list.Value(strings::kNotTurbocharged);
      return;
    case kTurboBank1:
    case kTurboBank2:
    case kTurboSequential:
      list.Value(TurboText(mask, mask & kTurbos, kSingleTurbo));
      break;
    case kTurboBank1 | kTurboBank2:
      list.Value(TurboText(mask, kTurboBank1 | kTurboBank2, kTwinTurbos));
      break;
    case kTurboBank1 | kTurboSequential:
    case kTurboBank2 | kTurboSequential:
      list.Value(BaseTurboText(mask));
      list.Value(TurboText(mask & 0x444, kTurboSequential, kSequentialTurbo));
      break;
    default:
      list.Value(TurboText(mask & 0x333, kTurboBank1 | kTurboBank2, kTwinTurbos));
      list.Value(TurboText(mask & 0x444, kTurboSequential, kSequentialTurbo));
      break;
  }
  if (!list.Exists(kBangBang)) return;
  std::int32_t bangBang = 0;
  const bool enabled = list.ReadInt(kBangBang, bangBang) && bangBang != 0;
  list.Value(enabled ? strings::kBangBangEnabled : strings::kBangBangDisabled);
}

// The throttle in parentheses: one or two flies by wire, else a proportional valve or a stepper.
CString ThrottleSuffix(const ConfigurationList& list) {
  const int flies = (list.HasCode(kFlyByWireBank1) ? 1 : 0) + (list.HasCode(kFlyByWireBank2) ? 1 : 0);
  std::uint32_t throttle = 0;
  if (flies == 1) throttle = strings::kOneFlyByWire;
  else if (flies == 2) throttle = strings::kTwoFliesByWire;
  else if (list.HasCode(kProportionalValve)) throttle = strings::kProportionalElectrovalve;
  else if (list.HasCode(kStepperPhaseA)) throttle = strings::kStepperMotor;
  return throttle ? L" (" + LoadResStringW(throttle) + L")" : CString();
}

}  // namespace

void AppendLoadAndTurbo(ConfigurationList& list) {
  const bool airflowMeter = list.Exists(kAirflowMeter);
  const bool intakePressure = !airflowMeter && list.Exists(kIntakePressure);
  const std::uint32_t load = airflowMeter     ? strings::kAirflowMeterLoad
                             : intakePressure ? strings::kIntakePressureLoad
                                              : strings::kThrottleAngleLoad;
  list.Row(strings::kLoadCalculation, LoadResStringW(load) + ThrottleSuffix(list));
  if (airflowMeter || intakePressure) AppendTurbos(list, TurboMask(list));
  list.EmptyRow();
}
