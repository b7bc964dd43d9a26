// String-table entries of the inputs actions, the inputs configuration dialog with its error
// strategy panel and the map scale dialogs, in English and in French.
#pragma once

#include <cstdint>

#include "platform/resources.h"

namespace plovar {
extern const platform::StringTable kActionStrings;
extern const platform::StringTable kFrenchActionStrings;
}  // namespace plovar

// Ids of the texts the code loads.
namespace strings {
// Refusals of the actions (the shared ones are the runtime's).
constexpr std::uint32_t kNotReceived = 17016;
constexpr std::uint32_t kTableFormatUnknown = 17017;
constexpr std::uint32_t kErrorsRemain = 17018;
constexpr std::uint32_t kNoLinesScale = 17019;
constexpr std::uint32_t kConfigurationCaption = 18300;

// Entries of the choice lists and texts of the cells.
constexpr std::uint32_t kNoData = 17200;
constexpr std::uint32_t kNoAvailableData = 17201;
constexpr std::uint32_t kNoLinesScaleData = 17202;
constexpr std::uint32_t kResistiveMeasurement = 17304;
constexpr std::uint32_t kAnalogicMeasurement = 17305;
constexpr std::uint32_t kFromTailshaftRatio = 17410;
constexpr std::uint32_t kDirectMeasurement = 18403;
// Column headings of the two lists.
constexpr std::uint32_t kMeasurementColumn = 18500;
constexpr std::uint32_t kChannelColumn = 18501;
constexpr std::uint32_t kUseColumn = 18502;
constexpr std::uint32_t kTeethColumn = 18503;
constexpr std::uint32_t kLinesScaleColumn = 18504;
constexpr std::uint32_t kCommentaryColumn = 18505;

// The error strategy panel.
constexpr std::uint32_t kStrategyOn = 19000;
constexpr std::uint32_t kStandardStrategy = 19001;
constexpr std::uint32_t kFixedValueSelection = 19002;
constexpr std::uint32_t kStandardTrigger = 19003;
constexpr std::uint32_t kBlackOutError = 19004;
constexpr std::uint32_t kInputBlackOutLimit = 19005;
constexpr std::uint32_t kShortCircuitError = 19006;
constexpr std::uint32_t kInputShortCircuitLimit = 19007;
constexpr std::uint32_t kLambdaBlackOutError = 19008;
constexpr std::uint32_t kRichnessMovement = 19009;
constexpr std::uint32_t kLambdaShortCircuitError = 19010;
constexpr std::uint32_t kMovementGapTime = 19011;
constexpr std::uint32_t kTriggerBlackOutLimit = 19012;
constexpr std::uint32_t kTriggerShortCircuitLimit = 19013;
constexpr std::uint32_t kCustomBlackOut = 19014;
constexpr std::uint32_t kCustomShortCircuit = 19015;

// Context help of the inputs configuration dialog.
constexpr std::uint32_t kListsHelp = 20000;
constexpr std::uint32_t kStrategyHelp = 20001;
}  // namespace strings
