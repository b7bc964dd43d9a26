// Ids of the inputs plug-in's own strings: the texts of its checks, report windows and live values.
#pragma once

#include <cstdint>

namespace strings {
// The machine reset messages sit apart in this plug-in, its report titles take their ids.
constexpr std::uint32_t kConversionReportTitle = 18100;
// The report titles take 18100 to 18102, clear of the check errors, which end at 18054. A new
// error must not grow into them.
constexpr std::uint32_t kMeasurementReportTitle = 18101;
constexpr std::uint32_t kAverageReportTitle = 18102;

// Live value texts.
constexpr std::uint32_t kOn = 17100;
// The two on-off texts are chosen by different rules: a measurement's value counts as on when it
// is not 0, a map's value only when it is exactly 1.
constexpr std::uint32_t kOff = 17101;
// Shown for the raw value 0x8000; values above it take kEdgeOn and values below it kEdgeOff.
constexpr std::uint32_t kEdgeStable = 17102;
// A map value other than 0 and 1 gets this text, so it is not passed off as on or off.
constexpr std::uint32_t kUnknownState = 17103;
constexpr std::uint32_t kEdgeOn = 17104;
constexpr std::uint32_t kEdgeOff = 17105;
// Replaces a reference time of 0, in the signed form too.
constexpr std::uint32_t kNotUsed = 17400;
// The status value texts: set A from 21000, set B from 21100, 16 each.
constexpr std::uint32_t kStatusTextsA = 21000;
// With 16 texts to a set, A covers 21000 to 21015 and B covers 21100 to 21115. An offset above 15
// leaves the set.
constexpr std::uint32_t kStatusTextsB = 21100;

// Descriptions of a measurement's channel use.
constexpr std::uint32_t kInductive = 17300;
constexpr std::uint32_t kHall = 17301;
// One tooth and several teeth have separate texts, so the wording has to be picked by the count.
constexpr std::uint32_t kTooth = 17302;
constexpr std::uint32_t kTeeth = 17303;
constexpr std::uint32_t kFrequencyMeasurement = 17306;
constexpr std::uint32_t kForcedResistive = 17500;
constexpr std::uint32_t kForcedAnalogic = 17501;
constexpr std::uint32_t kConfigurationError = 18400;
constexpr std::uint32_t kFromTransmission = 18401;
constexpr std::uint32_t kFromCalculation = 18402;

// Errors of the conversion and average maps.
constexpr std::uint32_t kMapFormatUnknown = 18000;
constexpr std::uint32_t kLinesWithoutSpeed = 18001;
constexpr std::uint32_t kLinesNotAllowed = 18002;
constexpr std::uint32_t kLinesScaleMissing = 18003;
constexpr std::uint32_t kOneLineWithScale = 18004;
constexpr std::uint32_t kNotOnOff = 18005;
// The number 18006 has no name in this list; the ids are not consecutive here, so none should be
// derived by counting from a neighbour.
constexpr std::uint32_t kAverageStructure = 18007;
constexpr std::uint32_t kAverageVertical = 18008;

// Errors of the measurements.
constexpr std::uint32_t kUnknownInputs = 18010;
// From here to 18054 the ids run without a gap, so a new measurement error goes at the end.
constexpr std::uint32_t kUnknownChannel = 18020;
constexpr std::uint32_t kSensorMode = 18021;
constexpr std::uint32_t kNoCommunicationVariable = 18022;
constexpr std::uint32_t kCommunicationList = 18023;
constexpr std::uint32_t kNoCalculationVariable = 18024;
constexpr std::uint32_t kCalculationList = 18025;
constexpr std::uint32_t kTypeNotAllowed = 18026;
constexpr std::uint32_t kCommunicationUsed = 18027;
constexpr std::uint32_t kInputChannelUsed = 18028;
constexpr std::uint32_t kSpeedChannelUsed = 18029;
constexpr std::uint32_t kTeethCount = 18030;
constexpr std::uint32_t kLinesScale = 18031;
constexpr std::uint32_t kReplacementVariable = 18032;
constexpr std::uint32_t kActivationVariable = 18033;
constexpr std::uint32_t kReplacementNotAllowed = 18034;
constexpr std::uint32_t kReplacementUsed = 18035;
constexpr std::uint32_t kMainNotAutomatic = 18036;
constexpr std::uint32_t kMainAutomatic = 18037;
constexpr std::uint32_t kBankWithoutFirst = 18038;
constexpr std::uint32_t kPrecedence = 18039;
// The next five ids and the five after them list the same inputs in the same order, so each "by
// speed" id is its "without gear" id plus 5: neutral is 18043 here and 18048 there.
constexpr std::uint32_t kSequentialWithoutGear = 18040;
constexpr std::uint32_t kPaddleUpWithoutGear = 18041;
constexpr std::uint32_t kPaddleDownWithoutGear = 18042;
constexpr std::uint32_t kNeutralWithoutGear = 18043;
constexpr std::uint32_t kAutomaticWithoutGear = 18044;
constexpr std::uint32_t kSequentialBySpeed = 18045;
constexpr std::uint32_t kPaddleUpBySpeed = 18046;
constexpr std::uint32_t kPaddleDownBySpeed = 18047;
constexpr std::uint32_t kNeutralBySpeed = 18048;
constexpr std::uint32_t kAutomaticBySpeed = 18049;
constexpr std::uint32_t kGearBySpeedReplacement = 18050;
constexpr std::uint32_t kNotForcedAnalogic = 18051;
constexpr std::uint32_t kPaddlesApart = 18052;
constexpr std::uint32_t kNeutralWithoutPaddles = 18053;
constexpr std::uint32_t kAutomaticWithoutPaddles = 18054;
}  // namespace strings
