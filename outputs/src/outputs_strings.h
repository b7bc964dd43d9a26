// Ids of the outputs plug-in's own strings: the report window's title, the configuration errors
// it lists, the pieces of the command descriptions and the on-off state texts.
#pragma once

#include <cstdint>

namespace strings {
// The numbers identify string resources, so a value changed here has to change with the resource
// it names.
constexpr std::uint32_t kReportTitle = 17300;

// Command check.
constexpr std::uint32_t kUnknownRecord = 18000;
constexpr std::uint32_t kStructure = 18001;
constexpr std::uint32_t kCodeNotAllowed = 18002;
constexpr std::uint32_t kVerticalInput = 18003;
constexpr std::uint32_t kHorizontalInput = 18004;
constexpr std::uint32_t kDifferentialInput = 18005;
constexpr std::uint32_t kIntegralInput = 18006;
constexpr std::uint32_t kParameter = 18007;
constexpr std::uint32_t kTwin = 18008;
constexpr std::uint32_t kEightInjections = 18009;
constexpr std::uint32_t kModeUnknown = 18010;
constexpr std::uint32_t kSeveralModes = 18011;
constexpr std::uint32_t kModeMismatch = 18012;
constexpr std::uint32_t kPeakHold = 18013;

// Cross-command checks.
constexpr std::uint32_t kUniqueTwice = 18030;
constexpr std::uint32_t kTwoFuelBank1 = 18031;
constexpr std::uint32_t kTwoFuelBank2 = 18032;
// One constant stands for four consecutive ids, with the base for intake 1: base + 1 is 18034 for
// intake 2, and base + 3 is 18036 for exhaust 2. Keep the block unbroken and in this order.
constexpr std::uint32_t kCamSensorIntake1 = 18033;  // .. 18036: intake 2, exhaust 1, exhaust 2
// Another block of four, which takes the ids up to 18040, so the next constant cannot start below
// 18041.
constexpr std::uint32_t kCamDoubleIntake1 = 18037;  // .. 18040
constexpr std::uint32_t kIntakeCamsIncompatible = 18041;
constexpr std::uint32_t kExhaustCamsIncompatible = 18042;
constexpr std::uint32_t kTwinTurbos = 18043;
// The turbo ids run in pairs, two servos and then both kinds: 18044 and 18045 for turbo 1, 18046
// and 18047 for turbo 2, 18048 and 18049 for sequential.
constexpr std::uint32_t kTurbo1TwoServos = 18044;
constexpr std::uint32_t kTurbo1BothKinds = 18045;
constexpr std::uint32_t kTurbo2TwoServos = 18046;
constexpr std::uint32_t kTurbo2BothKinds = 18047;
constexpr std::uint32_t kSequentialTwoServos = 18048;
constexpr std::uint32_t kSequentialBothKinds = 18049;
constexpr std::uint32_t kFuelBank2Only = 18050;
constexpr std::uint32_t kIntakeCamBank2Only = 18051;
constexpr std::uint32_t kExhaustCamBank2Only = 18052;
constexpr std::uint32_t kTurboBank2Only = 18053;
constexpr std::uint32_t kThrottleBank2Only = 18054;
constexpr std::uint32_t kThrottleTypes = 18055;
constexpr std::uint32_t kFuelTypes = 18056;
constexpr std::uint32_t kFuel1BothKinds = 18057;
constexpr std::uint32_t kFuel2BothKinds = 18058;
constexpr std::uint32_t kStepperPhases = 18059;
constexpr std::uint32_t kStepperTypes = 18060;

// Command descriptions.
constexpr std::uint32_t kPushPullMode = 18250;
constexpr std::uint32_t kPeakHoldMode = 18251;
constexpr std::uint32_t kStandardMode = 18252;
constexpr std::uint32_t kInverted = 18253;
constexpr std::uint32_t kToGround = 18254;
constexpr std::uint32_t kNotToGround = 18255;
// This id and the next lie outside the 1825x run, and 20001 between them has no name here, so
// neither can be reached by counting on from kNotToGround.
constexpr std::uint32_t kErrorOrUnknown = 20000;
constexpr std::uint32_t kNotUsed = 20002;

// Live texts of the on-off outputs.
constexpr std::uint32_t kStateOn = 18500;
// On comes before off, so adding a 0 or 1 state to kStateOn would pick the opposite text: 18500 +
// 1 is off.
constexpr std::uint32_t kStateOff = 18501;
constexpr std::uint32_t kStateError = 18502;
}  // namespace strings
