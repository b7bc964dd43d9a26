// String-table entries of the gearbox actions, the set-up dialog and its pages, the gear
// recorder and the map scale-input dialog, in English and in French.
#pragma once

#include <cstdint>

#include "platform/resources.h"

namespace dralen {
// The extern matters: without it, a const table at namespace scope would be local to the file that
// defines it.
extern const platform::StringTable kSetupStrings;
// The one set of ids below serves both languages, so a text added or renumbered in one table needs
// the same number in the other.
extern const platform::StringTable kFrenchSetupStrings;
}  // namespace dralen

// Ids of the texts the code loads.
namespace strings {
constexpr std::uint32_t kNoData = 17200;
constexpr std::uint32_t kGearboxSetting = 17400;
constexpr std::uint32_t kFormatUnknown = 17401;
constexpr std::uint32_t kNotReceived = 17402;
constexpr std::uint32_t kNoSpeedInput = 17403;
constexpr std::uint32_t kPaddlesIncomplete = 17404;
constexpr std::uint32_t kGear = 17410;
constexpr std::uint32_t kReverse = 17420;
constexpr std::uint32_t kNeutral = 17421;
constexpr std::uint32_t kOnOffSwitch = 17430;
constexpr std::uint32_t kAnalogSwitch = 17431;
constexpr std::uint32_t kRpmOutOfLimits = 17500;
constexpr std::uint32_t kAcceleratorOutOfLimits = 17501;
// By the help text 19006 a gap time of 0 is a valid choice, so it is not a case for this message.
constexpr std::uint32_t kGapTimeOutOfLimits = 17502;
// Equal limits are allowed by help text 19002. A minimum of 510 with a maximum of 500 fits this
// message, while 500 with 500 does not.
constexpr std::uint32_t kLowAboveHigh = 17505;
// The recorder has two titles, this one for potentiometer values and the next for tailshaft
// ratios.
constexpr std::uint32_t kPositionRecordingTitle = 17600;
constexpr std::uint32_t kRatioRecordingTitle = 17601;
// The recorder template contains the same words as a fixed caption, so reword both together.
constexpr std::uint32_t kWaitingToRecord = 17610;
// The message speaks of 5 volts, whereas the help gives measured positions in millivolts, where
// the same limit reads 5000.
constexpr std::uint32_t kPositionAbove5Volts = 17620;
constexpr std::uint32_t kVehicleOrEngineStopped = 17621;
// This text contains %1, which has to be replaced by the name of the selected input before it is
// shown.
constexpr std::uint32_t kSwitchTypeSelection = 18200;
// The six kinds have consecutive ids, 18201 to 18206. Keep their order if one is ever reached by
// adding an offset to the first.
constexpr std::uint32_t kSwitchKindAnalog = 18201;
constexpr std::uint32_t kSwitchKindLogic = 18202;
constexpr std::uint32_t kSwitchKindMixed = 18203;
constexpr std::uint32_t kSwitchKindCalculated = 18204;
constexpr std::uint32_t kSwitchKindTransmission = 18205;
constexpr std::uint32_t kSwitchKindDifferential = 18206;
constexpr std::uint32_t kHelpGearCount = 19000;
constexpr std::uint32_t kHelpGearTabs = 19001;
// One text serves both the minimum and the maximum, and it states the rule between them: the
// maximum is above or equal to the minimum.
constexpr std::uint32_t kHelpLimits = 19002;
constexpr std::uint32_t kHelpUpshiftRpm = 19003;
// The ids do not follow the order of the fields on the shift page: downshift RPM comes before the
// accelerator here, but after it on the page.
constexpr std::uint32_t kHelpDownshiftRpm = 19004;
constexpr std::uint32_t kHelpAccelerator = 19005;
constexpr std::uint32_t kHelpGapTime = 19006;
constexpr std::uint32_t kHelpSwitchType = 19007;
constexpr std::uint32_t kHelpGearName = 19008;
constexpr std::uint32_t kHelpUpLevel = 19009;
constexpr std::uint32_t kHelpDownLevel = 19010;
constexpr std::uint32_t kHelpRecordGears = 19011;
// Covers the whole set-up in one text, so it repeats rules from the help of the single fields and
// has to change with them.
constexpr std::uint32_t kHelpSetup = 19100;
// The five page explanations are 10 apart, from 20000 to 20040, in the order gear, shift, switch,
// upshift and downshift.
constexpr std::uint32_t kGearPageExplanation = 20000;
constexpr std::uint32_t kShiftPageExplanation = 20010;
constexpr std::uint32_t kSwitchPageExplanation = 20020;
constexpr std::uint32_t kUpshiftPageExplanation = 20030;
constexpr std::uint32_t kDownshiftPageExplanation = 20040;
// Continues the same spacing but belongs to the recorder, not to a page. Its text says that the
// gears are recorded in tab order, after all of them have been created and named.
constexpr std::uint32_t kPositionRecordingHelp = 20050;
}  // namespace strings
