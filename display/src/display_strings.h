// Ids of the display's own strings: the captions of its two windows and the texts of their rows.
#pragma once

#include <cstdint>

namespace strings {
// Captions and shared words.
constexpr std::uint32_t kConfigurationCaption = 17100;
constexpr std::uint32_t kUnknown = 17101;
constexpr std::uint32_t kTuningCaption = 18200;

// Cylinders, ignition and injection.
constexpr std::uint32_t kCylinders = 17200;
constexpr std::uint32_t kOneBank = 17201;
constexpr std::uint32_t kTwoBanks = 17202;
constexpr std::uint32_t kIgnitionType = 17400;
constexpr std::uint32_t kDistributed = 17410;  // then lost spark, static
constexpr std::uint32_t kInjectionType = 17800;
// The ids run from 17801 to 17812: four semi-sequential, four sequential, then four direct. Bit 4
// is the sixth bit tested (0, 3, 6, 9, 1, 4), so its text is 17806 and not 17805.
constexpr std::uint32_t kFirstInjection = 17801;  // the twelve injection types in the order of their bits' test
constexpr std::uint32_t kInjectorsCommand = 17850;
constexpr std::uint32_t kPeakAndHold = 17851;
constexpr std::uint32_t kOnOffInjectors = 17852;

// Flywheel, phases and their sensors.
constexpr std::uint32_t kFlywheelType = 17210;
constexpr std::uint32_t kTeethAllTheSame = 17211;
constexpr std::uint32_t kTeethRenaultRs = 17212;
constexpr std::uint32_t kTeeth = 17213;
constexpr std::uint32_t kEnginePhasedOn = 17220;
// A fourth auxiliary phase would need 17224, which is already the first camshaft text.
constexpr std::uint32_t kAuxiliaryPhaseOn = 17221;  // auxiliary phases 1 to 3: 17221 to 17223
// These four ids run intake, intake, exhaust, exhaust, but the phase word codes the camshafts as 0
// bank 1 intake, 1 bank 1 exhaust, 2 bank 2 intake, 3 bank 2 exhaust. Adding the code to 17224
// would therefore swap the texts of codes 1 and 2.
constexpr std::uint32_t kBank1IntakeCamshaft = 17224;
constexpr std::uint32_t kBank2IntakeCamshaft = 17225;
constexpr std::uint32_t kBank1ExhaustCamshaft = 17226;
constexpr std::uint32_t kBank2ExhaustCamshaft = 17227;
constexpr std::uint32_t kUnknownType = 17230;
constexpr std::uint32_t kPhaseNotUsed = 17231;
// From kPhaseNotUsed to kPhasePressure the id is 17231 plus the phase kind: kind 4, one missing
// tooth, is 17235, and kinds 6 and 7 land on the dynamical search and the phase pressure.
constexpr std::uint32_t kFirstMark = 17232;  // phase marks 1 to 5: 17232 to 17236
constexpr std::uint32_t kDynamicalSearch = 17237;
constexpr std::uint32_t kPhasePressure = 17238;
// Singular text for a count of 1; other counts shown take the plural below.
constexpr std::uint32_t kCamshaftTooth = 17240;
constexpr std::uint32_t kCamshaftTeeth = 17241;
constexpr std::uint32_t kTdcAdvance = 17250;
constexpr std::uint32_t kSynchronisationRpm = 17350;
constexpr std::uint32_t kInductive = 17610;
constexpr std::uint32_t kHallEffect = 17611;

// Load calculation, throttle, turbo and bang-bang.
constexpr std::uint32_t kLoadCalculation = 17300;
constexpr std::uint32_t kIntakePressureLoad = 17310;
constexpr std::uint32_t kAirflowMeterLoad = 17311;
constexpr std::uint32_t kThrottleAngleLoad = 17312;
constexpr std::uint32_t kOneFlyByWire = 17320;
constexpr std::uint32_t kTwoFliesByWire = 17321;
constexpr std::uint32_t kProportionalElectrovalve = 17322;
constexpr std::uint32_t kStepperMotor = 17323;
constexpr std::uint32_t kNotTurbocharged = 17330;
// From here to 17346 the ids form eight pairs, the plain text on the odd id and its measured form
// on the next even one. The servo forms sit 8 above the plain ones: twin turbos are 17333 and twin
// servo turbos 17341. A text inserted between them would break both steps.
constexpr std::uint32_t kOneTurbo = 17331;
constexpr std::uint32_t kOneTurboMeasured = 17332;
constexpr std::uint32_t kTwinTurbos = 17333;
constexpr std::uint32_t kTwinTurbosMeasured = 17334;
constexpr std::uint32_t kBaseTurbo = 17335;
constexpr std::uint32_t kBaseTurboMeasured = 17336;
constexpr std::uint32_t kSequentialTurbo = 17337;
constexpr std::uint32_t kSequentialTurboMeasured = 17338;
constexpr std::uint32_t kServoTurbo = 17339;
constexpr std::uint32_t kServoTurboMeasured = 17340;
constexpr std::uint32_t kTwinServoTurbos = 17341;
constexpr std::uint32_t kTwinServoTurbosMeasured = 17342;
constexpr std::uint32_t kBaseServoTurbo = 17343;
constexpr std::uint32_t kBaseServoTurboMeasured = 17344;
constexpr std::uint32_t kSequentialServoTurbo = 17345;
constexpr std::uint32_t kSequentialServoTurboMeasured = 17346;
constexpr std::uint32_t kBangBangEnabled = 17347;
constexpr std::uint32_t kBangBangDisabled = 17348;

// Deceleration cutoff and rpm limiter.
constexpr std::uint32_t kCutoffType = 18300;
// The ids run from 18301 to 18304, in the same order as the first four limiter texts from 18401;
// the limiter alone goes on with two staged forms.
constexpr std::uint32_t kNoCutoff = 18301;  // then injection only, ignition only, both together
constexpr std::uint32_t kLimiterType = 18400;
constexpr std::uint32_t kNoLimiter = 18401;
constexpr std::uint32_t kLimiterInjectionOnly = 18402;
constexpr std::uint32_t kLimiterIgnitionOnly = 18403;
constexpr std::uint32_t kLimiterTogether = 18404;
constexpr std::uint32_t kLimiterInjectionThenIgnition = 18405;
constexpr std::uint32_t kLimiterIgnitionThenInjection = 18406;
constexpr std::uint32_t kRaceLimiterRpm = 18500;
constexpr std::uint32_t kLaunchLimiterRpm = 18600;
constexpr std::uint32_t kLimiterRpm = 18700;

// Gearbox.
constexpr std::uint32_t kSequentialGearbox = 17700;
constexpr std::uint32_t kRobotizedGearbox = 17701;
constexpr std::uint32_t kRoadGearbox = 17702;
constexpr std::uint32_t kPaddleShiftGearbox = 17703;
constexpr std::uint32_t kGears = 17710;
constexpr std::uint32_t kAnalogSwitch = 17711;
constexpr std::uint32_t kOnOffSwitch = 17712;
constexpr std::uint32_t kWithCompressorControl = 17713;
constexpr std::uint32_t kWithoutCompressorControl = 17714;
// Upshift and downshift texts are mixed in this range, so neither direction forms a run that can
// be indexed; each has to be chosen by its own id.
constexpr std::uint32_t kDownshiftThrottleOnly = 17720;
constexpr std::uint32_t kUpshiftIgnitionCutoff = 17721;
constexpr std::uint32_t kUpshiftIgnitionModification = 17722;
constexpr std::uint32_t kUpshiftIgnitionBoth = 17723;
constexpr std::uint32_t kUpshiftNoIntervention = 17724;
constexpr std::uint32_t kDownshiftNoIntervention = 17725;
constexpr std::uint32_t kDownshiftThrottleAndIgnition = 17726;
constexpr std::uint32_t kDownshiftIgnitionOnly = 17727;
constexpr std::uint32_t kUpshiftInjectionCutoff = 17728;

// Fuel pressure, camshafts and the rev-counter.
constexpr std::uint32_t kFuelPressureManagement = 18000;
constexpr std::uint32_t kFuelPressureFollowing = 18001;
constexpr std::uint32_t kPressureReference = 18002;
constexpr std::uint32_t kBars = 18003;
constexpr std::uint32_t kTemperatureReference = 18004;
constexpr std::uint32_t kDegreesCelsius = 18005;
// The ids 18100 to 18103 keep the camshaft order of 17224 to 17227, so the same offset names the
// same camshaft in both groups.
constexpr std::uint32_t kBank1IntakeManagement = 18100;  // then bank 2 intake, bank 1 and bank 2 exhaust
constexpr std::uint32_t kRevCounterPulses = 17500;

// Auxiliary outputs: 20000 + 100 x family + index, 21000 + ... for an asynchronous twin.
constexpr std::uint32_t kNoOutputName = 20000;
// Family 2, index 3 gives 20203, and 21203 for its asynchronous twin. An index has to stay below
// 100 and a family below 10, or the id runs into the next family or into the asynchronous range.
// Family 0, index 0 has the same value as kNoOutputName.
constexpr std::uint32_t kOutputNames = 20000;
constexpr std::uint32_t kAsynchronousOutputNames = 21000;

// Tuning configuration list.
constexpr std::uint32_t kNameColumn = 18210;
// Heads the window's column 0, with the name in column 1, so the order of the ids is not the order
// of the columns.
constexpr std::uint32_t kTypeColumn = 18211;
constexpr std::uint32_t kCommentColumn = 18212;
// FillTuningList pairs this id with kind 2 and kVariableType with kind 0, so the ids follow the
// order of the rows and not the kind numbers.
constexpr std::uint32_t kMapType = 18220;
constexpr std::uint32_t kVariableType = 18221;
}  // namespace strings
