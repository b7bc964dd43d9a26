// Dialog templates and strings of the paddle-shift, speed-ratio and restricted set-up dialogs
// and of the paddle-shift gear recorder.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/resources.h"

namespace dralen {
// A const object at namespace scope is private to its source file unless declared extern, so the
// file that defines one of these must include this header, or its users do not link. A vector with
// contents is built at run time: static initialisers in other files may take its address but must
// not read it.
extern const std::vector<platform::DialogTemplate> kPaddleDialogs;
extern const std::vector<platform::DialogTemplate> kRatioDialogs;
extern const std::vector<platform::DialogTemplate> kRestrictedDialogs;
extern const platform::StringTable kPaddleStrings;
extern const platform::StringTable kRatioStrings;
extern const platform::StringTable kRestrictedStrings;
extern const platform::StringTable kFrenchVariantStrings;
}  // namespace dralen

// Ids of the texts the code loads.
namespace strings {
// These ids stay clear of those in kStrings, which goes from 17504 straight to 18000. Their order
// is not that of the codes in GearChecks.h: for the paddles one position is code 1 and id 17510,
// but two neutrals is code 3 and id 17508, so no fixed offset turns a code into an id.
constexpr std::uint32_t kRatioNotOnlyAtNeutral = 17506;
constexpr std::uint32_t kNeutralRatioNotZero = 17507;
constexpr std::uint32_t kOnlyOneNeutral = 17508;
constexpr std::uint32_t kNeutralMissing = 17509;
constexpr std::uint32_t kOnlyOnePosition = 17510;
constexpr std::uint32_t kSameGearName = 17511;
constexpr std::uint32_t kToleranceTooHigh = 17512;
constexpr std::uint32_t kNoSpeedSelected = 17513;
constexpr std::uint32_t kNamesNotInSequence = 17514;
constexpr std::uint32_t kCompressorPressures = 17515;
constexpr std::uint32_t kMidNeutralValues = 17516;
constexpr std::uint32_t kDownshiftValues = 17517;
constexpr std::uint32_t kUpshiftValues = 17518;
constexpr std::uint32_t kUpshiftDelayAndPrecharge = 17519;
constexpr std::uint32_t kRestrictedPotHelpTabs = 21000;
constexpr std::uint32_t kRestrictedPotHelp = 21001;
constexpr std::uint32_t kRestrictedPotGearExplanation = 22000;
constexpr std::uint32_t kRestrictedPotSwitchExplanation = 22001;
constexpr std::uint32_t kRatioHelpTabs = 23000;
constexpr std::uint32_t kRatioHelpRatio = 23001;
constexpr std::uint32_t kRatioHelpRecord = 23002;
constexpr std::uint32_t kRatioHelpNewPositionTime = 23003;
constexpr std::uint32_t kRatioHelpLeaveGearTime = 23004;
constexpr std::uint32_t kRatioHelpTolerance = 23005;
constexpr std::uint32_t kRatioHelp = 23006;
constexpr std::uint32_t kRatioGearExplanation = 24000;
constexpr std::uint32_t kRatioSpeedExplanation = 24001;
constexpr std::uint32_t kPaddleHelp = 25100;
// The ids of this set go up in tens, 26000 to 26050, while the restricted pair 28000 and 28001 is
// consecutive, so neighbours cannot be reached by one common step.
constexpr std::uint32_t kPaddleGearExplanation = 26000;
constexpr std::uint32_t kPaddleShiftExplanation = 26010;
constexpr std::uint32_t kPaddleLeverExplanation = 26020;
constexpr std::uint32_t kPaddleCompressorExplanation = 26030;
constexpr std::uint32_t kPaddleMidNeutralExplanation = 26040;
constexpr std::uint32_t kPaddleRecordingHelp = 26050;
constexpr std::uint32_t kRestrictedPaddleHelpTabs = 27000;
constexpr std::uint32_t kRestrictedPaddleHelp = 27001;
constexpr std::uint32_t kRestrictedPaddleGearExplanation = 28000;
constexpr std::uint32_t kRestrictedPaddleLeverExplanation = 28001;
}  // namespace strings
