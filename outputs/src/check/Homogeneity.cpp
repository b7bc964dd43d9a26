/*
 * Compares the valid commands with one another and with the engine table, and collects one text
 * line per finding. The constructor copies the valid codes, so the commands' statuses and records
 * must be settled before a Homogeneity object is made. Run calls the rules in order; they report
 * through Add, which also turns the result to 0, and Run finally hands text and verdict to the
 * report and the global status. The two flag updates work apart from this, each on a fresh copy of
 * the valid codes.
 */
#include "check/Homogeneity.h"

#include <algorithm>

#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "outputs_strings.h"
#include "report/CVekReport.h"
#include "runtime/strings.h"

namespace {

constexpr std::uint16_t kThrottle1 = 0x2808, kThrottle2 = 0x2809;
constexpr std::uint16_t kThrottle1Negative = 0x280C, kThrottle2Negative = 0x280D;
constexpr std::uint16_t kMotor1Negative = 0x280E, kMotor2Negative = 0x280F;
constexpr std::uint16_t kStepperCodes[] = {0x1801, 0x1802, 0x1803, 0x1804};
constexpr std::uint32_t kPushPullBits = 0x8800;

// Per camshaft (intake 1, intake 2, exhaust 1, exhaust 2): the codes that manage it, its
// advancing and delaying codes, and the value of the engine table's two bits that name it.
struct CamshaftCodes {
  std::uint16_t single, advancing, delaying, twin;
  std::uint16_t sensorKind;
};
// The rows follow the Camshaft enum, because a row number also serves as offset to the message
// ids. The last column is a different numbering: kind 1 is exhaust 1, which is row 2.
constexpr CamshaftCodes kCamshafts[] = {
    {0x2002, 0x200D, 0x2011, 0x2803, 0},
    {0x2003, 0x200E, 0x2012, 0x2804, 2},
    {0x2004, 0x200F, 0x2013, 0x2805, 1},
    {0x2005, 0x2010, 0x2014, 0x2806, 3},
};
constexpr std::uint16_t kCamDelayCodes[] = {0x2011, 0x2012, 0x2013, 0x2014};

// The engine table: 17 words; words 13..16 the four phase sensors (low byte nonzero: present),
// word 11 bits 8 + 2k and 9 + 2k the camshaft sensor k serves.
constexpr std::uint32_t kEngineTableBytes = 34;
constexpr std::size_t kSensorKinds = 11;
constexpr std::size_t kFirstSensor = 13;

// The turbos (bank 1, bank 2, sequential): two servo codes and a standard code each.
struct TurboCodes {
  std::uint16_t servo, twinServo, standard;
};
constexpr TurboCodes kTurbos[] = {{0x2015, 0x2810, 0x2007}, {0x2016, 0x2811, 0x2008}, {0x2017, 0x2812, 0x2009}};

// Fuel pressure per bank: the PWM code and the engine-synchronous code.
constexpr std::uint16_t kFuelCodes[2][2] = {{0x2006, 0x4001}, {0x2018, 0x4002}};

}  // namespace

int CheckCommandsHomogeneity(CVekCmdContext& ctx) { return Homogeneity(ctx).Run(); }

// The pair flag needs both throttles, while a negative output flag is raised by either the
// throttle's or the motor's negative code of that number.
void UpdateThrottleFlags(CVekCmdContext& ctx) {
  ValidCodes valid(ctx);
  ctx.throttlePair = valid.Has(kThrottle1) && valid.Has(kThrottle2);
  ctx.negAsync1 = valid.HasAny({kThrottle1Negative, kMotor1Negative});
  ctx.negAsync2 = valid.HasAny({kThrottle2Negative, kMotor2Negative});
}

void UpdateCamshaftDelayFlags(CVekCmdContext& ctx) {
  ValidCodes valid(ctx);
  // The flags are matched to the delaying codes by position, so camDelay may not have more entries
  // than kCamDelayCodes.
  for (std::size_t k = 0; k < ctx.camDelay.size(); ++k) ctx.camDelay[k] = valid.Has(kCamDelayCodes[k]);
}

Homogeneity::Homogeneity(CVekCmdContext& ctx) : ctx_(ctx), valid_(ctx) {}

void Homogeneity::Add(std::uint32_t messageId) {
  // The line break goes before each message but the first, so the text never ends in an empty line
  // of its own making.
  if (!text_.IsEmpty()) text_ += L"\n";
  text_ += LoadResString(messageId);
  result_ = 0;
}

int Homogeneity::Run() {
  // A command not checked, or of unknown form, leaves nothing to compare.
  if (std::any_of(ctx_.status.begin(), ctx_.status.end(), [](std::int32_t s) { return s < 0; })) {
    // The empty message replaces the lines of an earlier analysis. The return value is still 1
    // here, so only the global status tells that nothing was compared.
    if (ctx_.report) ctx_.report->SetMessage(-1, CString());
    ctx_.globalStatus = kGlobalNotChecked;
    return 1;
  }
  UniqueCodes();
  // An invalid command is absent from valid_, and its partner would then be reported as lacking
  // it. Rules about missing counterparts therefore wait until every command is valid; Camshafts
  // runs regardless, as its sensor check judges each command alone.
  if (valid_.AllValid()) {
    Throttles();
    Stepper();
  }
  Camshafts();
  if (valid_.AllValid()) {
    Turbos();
    FuelPressure();
  }
  if (ctx_.report) ctx_.report->SetMessage(-1, text_);
  ctx_.globalStatus = result_ ? kGlobalConsistent : kGlobalErrors;
  return result_;
}

void Homogeneity::UniqueCodes() {
  for (std::size_t i = 0; i < ctx_.CommandCount(); ++i) {
    // This looks at all commands, valid or not, and relies on CodeUseMap holding the current code
    // of each. It stops at the first hit, so the message appears once however many codes are
    // repeated.
    if (!IsCodeUseAllowed(ctx_, ctx_.RecordWord(i, kRecordCode))) {
      Add(strings::kUniqueTwice);
      return;
    }
  }
}

// Bank 1 alone is accepted. With both banks, either both or neither must have a negative part:
// 0x2808, 0x2809 and 0x280C without 0x280D gives kThrottleTypes.
void Homogeneity::Throttles() {
  if (!Has(kThrottle2)) return;
  if (!Has(kThrottle1)) Add(strings::kThrottleBank2Only);
  else if (Has(kThrottle1Negative) != Has(kThrottle2Negative)) Add(strings::kThrottleTypes);
}

void Homogeneity::Stepper() {
  // The count runs over the four codes and not over the commands, so a code carried twice still
  // counts once.
  auto present = std::count_if(std::begin(kStepperCodes), std::end(kStepperCodes), [this](std::uint16_t c) { return Has(c); });
  if (present == 0) return;
  if (present < 4) {
    Add(strings::kStepperPhases);
    // Leaving here guarantees that FirstWith below finds a command; for an absent code it would
    // return the command count, which is no valid index.
    return;
  }
  auto pushPull = [this](std::uint16_t code) {
    return (ctx_.RecordWord(valid_.FirstWith(code), kRecordMode) & kPushPullBits) != 0;
  };
  // Only the two positive phases, 0x1801 and 0x1803, are compared.
  if (pushPull(kStepperCodes[0]) != pushPull(kStepperCodes[2])) Add(strings::kStepperTypes);
}

std::array<bool, Homogeneity::kCamshaftCount> Homogeneity::PhaseSensors() const {
  std::array<bool, kCamshaftCount> sensor{};
  const std::vector<std::uint16_t>& words = ctx_.vlmWords;
  // A table of another size is not interpreted at all: no sensor counts as present, and each
  // camshaft command is then reported.
  if (words.size() != kEngineTableBytes / 2 || words[0] != kEngineTableBytes) return sensor;
  for (std::uint32_t k = 0; k < 4; ++k) {
    if (!(words[kFirstSensor + k] & 0xFF)) continue;
    // With word 11 at 0xE400, sensor k = 1 gives (0xE400 >> 10) & 3 = 1, which is exhaust 1.
    std::uint16_t kind = static_cast<std::uint16_t>((words[kSensorKinds] >> (8 + 2 * k)) & 3);
    for (std::size_t c = 0; c < kCamshaftCount; ++c)
      if (kCamshafts[c].sensorKind == kind) sensor[c] = true;
  }
  return sensor;
}

void Homogeneity::Camshafts() {
  std::array<bool, kCamshaftCount> sensor = PhaseSensors();
  std::array<bool, kCamshaftCount> incomplete{};
  for (const auto& command : valid_.Commands()) {
    std::uint16_t code = command.second;
    for (std::size_t c = 0; c < kCamshaftCount; ++c) {
      const CamshaftCodes& cam = kCamshafts[c];
      bool manages = code == cam.single || code == cam.advancing || code == cam.delaying || code == cam.twin;
      if (manages && !sensor[c]) Add(strings::kCamSensorIntake1 + static_cast<std::uint32_t>(c));
      // Each of the two codes flips the flag, so one alone leaves it true and the pair brings it
      // back to false. This counts on each code occurring once, which UniqueCodes watches over.
      if (code == cam.advancing || code == cam.delaying) incomplete[c] = !incomplete[c];
    }
  }
  if (valid_.AllValid()) DoubleManagements(incomplete);
}

// An advancing command without its delaying partner, or the reverse. Machines below 8 first
// let one analysis pass, so that a configuration being built is not told at once.
void Homogeneity::DoubleManagements(const std::array<bool, kCamshaftCount>& incomplete) {
  std::array<std::int32_t*, kCamshaftCount> reported = {&ctx_.camDoubleIntake1, &ctx_.camDoubleIntake2,
                                                        &ctx_.camDoubleExhaust1, &ctx_.camDoubleExhaust2};
  // Must be read before the flags are rewritten below. One flag left from the previous pass is
  // enough to let the messages of all four camshafts through.
  bool earlier = std::any_of(reported.begin(), reported.end(), [](const std::int32_t* f) { return *f != 0; });
  for (std::size_t c = 0; c < kCamshaftCount; ++c)
    if (incomplete[c] && (earlier || ctx_.machine >= CVekCmdContext::kFirstLiveMachine))
      Add(strings::kCamDoubleIntake1 + static_cast<std::uint32_t>(c));
  // Stored even when no message was given, so that the next pass reports a pair still incomplete;
  // a completed pair clears its flag.
  for (std::size_t c = 0; c < kCamshaftCount; ++c) *reported[c] = incomplete[c] ? 1 : 0;

  // Advancing present and not incomplete means that the delaying command is there too. So 0x200D,
  // 0x2011 and 0x2003 together are reported as incompatible intake camshafts.
  auto mixed = [this, &incomplete](Camshaft one, Camshaft other) {
    return !incomplete[one] && Has(kCamshafts[one].advancing) && Has(kCamshafts[other].single);
  };
  if (mixed(kIntake1, kIntake2) || mixed(kIntake2, kIntake1)) Add(strings::kIntakeCamsIncompatible);
  if (mixed(kExhaust1, kExhaust2) || mixed(kExhaust2, kExhaust1)) Add(strings::kExhaustCamsIncompatible);

  auto managed = [this](Camshaft c) { return valid_.HasAny({kCamshafts[c].single, kCamshafts[c].advancing}); };
  if (managed(kIntake2) && !managed(kIntake1)) Add(strings::kIntakeCamBank2Only);
  if (managed(kExhaust2) && !managed(kExhaust1)) Add(strings::kExhaustCamBank2Only);
}

void Homogeneity::Turbos() {
  constexpr std::size_t kTurboCount = std::size(kTurbos);
  std::array<bool, kTurboCount> servo{}, standard{}, twoServos{}, bothKinds{};
  for (const auto& command : valid_.Commands()) {
    for (std::size_t t = 0; t < kTurboCount; ++t) {
      if (command.second == kTurbos[t].servo || command.second == kTurbos[t].twinServo) {
        // Both flags are taken before servo[t] is set, so the first servo command does not count
        // itself. Plain assignment is enough, because servo and standard never return to false
        // within the loop.
        twoServos[t] = servo[t];
        bothKinds[t] = standard[t];
        servo[t] = true;
      } else if (command.second == kTurbos[t].standard) {
        bothKinds[t] = servo[t];
        standard[t] = true;
      }
    }
  }
  // One bank has a servo and the other only a standard turbo, such as 0x2015 with 0x2008. A bank
  // holding both kinds is left to the bothKinds message.
  if ((servo[0] && standard[1] && !servo[1]) || (servo[1] && standard[0] && !servo[0])) Add(strings::kTwinTurbos);
  const std::uint32_t messages[kTurboCount][2] = {{strings::kTurbo1TwoServos, strings::kTurbo1BothKinds},
                                                  {strings::kTurbo2TwoServos, strings::kTurbo2BothKinds},
                                                  {strings::kSequentialTwoServos, strings::kSequentialBothKinds}};
  for (std::size_t t = 0; t < kTurboCount; ++t) {
    if (twoServos[t]) Add(messages[t][0]);
    if (bothKinds[t]) Add(messages[t][1]);
  }
  if ((servo[1] || standard[1]) && !(servo[0] || standard[0])) Add(strings::kTurboBank2Only);
}

// Each bank's flags only grow: a second command of one kind stays reported when a command of
// the other kind follows it.
void Homogeneity::FuelPressure() {
  // The values are the columns of kFuelCodes, and 1 - kind selects the other column.
  enum { kPwm, kSynchronous };
  bool seen[2][2] = {}, bothKinds[2] = {}, moreThanOne[2] = {};
  for (const auto& command : valid_.Commands()) {
    for (int bank = 0; bank < 2; ++bank) {
      for (int kind = kPwm; kind <= kSynchronous; ++kind) {
        if (command.second != kFuelCodes[bank][kind]) continue;
        // seen is consulted before this command is entered in it. With 0x2006, 0x4001, 0x2006 the
        // second command sets bothKinds and the third sets moreThanOne.
        bothKinds[bank] = bothKinds[bank] || seen[bank][1 - kind];
        moreThanOne[bank] = moreThanOne[bank] || seen[bank][kind];
        seen[bank][kind] = true;
      }
    }
  }
  if ((seen[0][kPwm] && seen[1][kSynchronous] && !seen[1][kPwm]) ||
      (seen[1][kPwm] && seen[0][kSynchronous] && !seen[0][kPwm]))
    Add(strings::kFuelTypes);
  if (bothKinds[0]) Add(strings::kFuel1BothKinds);
  if (moreThanOne[0]) Add(strings::kTwoFuelBank1);
  if (bothKinds[1]) Add(strings::kFuel2BothKinds);
  if (moreThanOne[1]) Add(strings::kTwoFuelBank2);
  if ((seen[1][kPwm] || seen[1][kSynchronous]) && !(seen[0][kPwm] || seen[0][kSynchronous])) Add(strings::kFuelBank2Only);
}
