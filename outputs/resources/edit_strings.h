// String-table entries of the edit actions and dialogs, in English and in French, and the short
// names and help texts of the command configurations.
#pragma once

#include <cstdint>

#include "platform/resources.h"

namespace kestun {
extern const platform::StringTable kEditStrings;
extern const platform::StringTable kFrenchEditStrings;
// Short names 23000 + 100 x family + index, the negative parts' 24000 + ..., help texts
// 25000 + ... and 26000 (every negative part).
extern const platform::StringTable kCatalogueNotes;
extern const platform::StringTable kFrenchCatalogueNotes;
}  // namespace kestun

// Ids of the texts the edit actions and dialogs load.
namespace strings {
constexpr std::uint32_t kTableFormatUnknown = 17015;
constexpr std::uint32_t kNotReceived = 17016;
constexpr std::uint32_t kCorrectFirst = 17017;
constexpr std::uint32_t kOutputConfiguration = 17100;
constexpr std::uint32_t kPeakHoldCaption = 17200;
constexpr std::uint32_t kNoPeak = 17201;
constexpr std::uint32_t kNoPeakRegulation = 17202;
constexpr std::uint32_t kNoHoldRegulation = 17203;
constexpr std::uint32_t kRevCounterCaption = 17500;
constexpr std::uint32_t kRevCounterPaired = 17502;
constexpr std::uint32_t kNoRevCounter = 17503;
constexpr std::uint32_t kNoData = 17700;
constexpr std::uint32_t kValueError = 17800;
constexpr std::uint32_t kCorrectTwinFirst = 17801;
constexpr std::uint32_t kTuneNegativeTwinFirst = 17802;
constexpr std::uint32_t kPositiveTwinLocked = 17803;
constexpr std::uint32_t kDifferentialPid = 17900;
constexpr std::uint32_t kIntegralPid = 17901;
constexpr std::uint32_t kOutputToGround = 18300;
constexpr std::uint32_t kOutputInverted = 18301;
constexpr std::uint32_t kPwmFrequency = 18302;
constexpr std::uint32_t kCyclePulses = 18303;
constexpr std::uint32_t kStepDuration = 18304;
constexpr std::uint32_t kHelpFamilies = 19000;
constexpr std::uint32_t kHelpParameter = 19001;
constexpr std::uint32_t kHelpPeakHold = 19002;
constexpr std::uint32_t kHelpPushPull = 19003;
constexpr std::uint32_t kHelpInversion = 19004;
constexpr std::uint32_t kHelpFixedState = 19005;
}  // namespace strings
