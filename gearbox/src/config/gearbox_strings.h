// Ids of the gearbox's own strings: the report window's title and the configuration errors it lists.
#pragma once

#include <cstdint>

namespace strings {
// CreateReport puts the machine title after this string.
constexpr std::uint32_t kReportTitle = 17300;
constexpr std::uint32_t kNewPositionTimeOutOfLimits = 17503;
constexpr std::uint32_t kLeaveGearTimeOutOfLimits = 17504;
constexpr std::uint32_t kUnknownConfiguration = 18000;
constexpr std::uint32_t kNoGear = 18001;
constexpr std::uint32_t kTooManyGears = 18002;
// Shared by the shift time, speed and accelerator limits and by the analog switch levels.
constexpr std::uint32_t kShiftValues = 18003;
constexpr std::uint32_t kOnePosition = 18004;
constexpr std::uint32_t kSameName = 18005;
// Covers every tested option bit the machine lacks, not only the two switch types.
constexpr std::uint32_t kSwitchUnknown = 18010;
constexpr std::uint32_t kNoSwitchType = 18012;
constexpr std::uint32_t kTwoSwitchTypes = 18013;
constexpr std::uint32_t kSwitchInvalid = 18014;
constexpr std::uint32_t kSwitchMissing = 18015;
constexpr std::uint32_t kInterventionUnknown = 18016;
// Also added when a speed-ratio gearbox merely has a switch type selected.
constexpr std::uint32_t kInterventionWithSpeed = 18017;
constexpr std::uint32_t kNoSpeedSource = 18018;
constexpr std::uint32_t kSpeedSourceInactive = 18020;
constexpr std::uint32_t kSeveralSpeedSources = 18021;
constexpr std::uint32_t kPaddleOptionsUnknown = 18022;
// Used by two separate paddle rules.
constexpr std::uint32_t kPaddleValues = 18023;
constexpr std::uint32_t kGearNames = 18030;
constexpr std::uint32_t kGearPositions = 18031;
constexpr std::uint32_t kNeutralRatio = 18032;
constexpr std::uint32_t kZeroRatio = 18033;
constexpr std::uint32_t kNoNeutral = 18034;
constexpr std::uint32_t kTwoNeutrals = 18035;
constexpr std::uint32_t kNamesNotSuccessive = 18036;
// The offset is the map's place in kCheckOrder, so 18053 is the downshift time map. The offsets
// are written out there, so reordering these strings would attach messages to the wrong maps.
constexpr std::uint32_t kFirstScaleInputError = 18050;  // 18050..18055, one per intervention map
}  // namespace strings
