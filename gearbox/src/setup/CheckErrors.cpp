/*
 * Turns a check's number into one message box by using it as an index into a table of string ids.
 * Both tables go through Pick, which answers a fallback text for a number outside the table. The
 * order of the entries is therefore part of the contract with the codes in CheckCodes.h, and a
 * number that means "no problem" must be filtered out by the caller.
 */
#include "setup/CheckErrors.h"

#include <array>
#include <cstdint>

#include "config/gearbox_strings.h"
#include "platform/msgbox.h"
#include "setup_strings.h"
#include "setup_variants.h"

namespace {

// Entry i is the text for gpd_code i. A new code needs its text at the same place and a larger
// array size; a slot without a text would hold id 0.
constexpr std::array<std::uint32_t, 14> kGpdErrors = {strings::kLowAboveHigh,
                                                      strings::kOnlyOnePosition,
                                                      strings::kSameGearName,
                                                      strings::kOnlyOneNeutral,
                                                      strings::kNeutralRatioNotZero,
                                                      strings::kRatioNotOnlyAtNeutral,
                                                      strings::kNeutralMissing,
                                                      strings::kNamesNotInSequence,
                                                      strings::kCompressorPressures,
                                                      strings::kMidNeutralValues,
                                                      strings::kDownshiftValues,
                                                      strings::kUpshiftValues,
                                                      strings::kUpshiftDelayAndPrecharge,
                                                      strings::kRpmOutOfLimits};

// These places are one below the gst_code values: kNoNeutral is 1, and its text is at 0. The last
// entry, at 8, has no gst_code constant.
constexpr std::array<std::uint32_t, 9> kGstErrors = {strings::kNeutralMissing,
                                                     strings::kOnlyOneNeutral,
                                                     strings::kNeutralRatioNotZero,
                                                     strings::kRatioNotOnlyAtNeutral,
                                                     strings::kOnlyOnePosition,
                                                     strings::kSameGearName,
                                                     strings::kNewPositionTimeOutOfLimits,
                                                     strings::kLeaveGearTimeOutOfLimits,
                                                     strings::kToleranceTooHigh};

template <std::size_t N>
std::uint32_t Pick(const std::array<std::uint32_t, N>& table, int index, std::uint32_t otherwise) {
  // Negative numbers take the fallback as well as those from N upwards.
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : otherwise;
}

void ShowError(std::uint32_t id) { AfxMessageBox(id, MB_ICONERROR | MB_OK); }

}  // namespace

void ShowGpdCheckError(int code) {
  // With 14 entries, kWaitTime (14) lands just past the end and gets the gap time text. So would
  // -1.
  ShowError(Pick(kGpdErrors, code, strings::kGapTimeOutOfLimits));
}

void ShowGstCheckError(int index) {
  // Expects a gst_code less 1. Passing kNoNeutral unchanged, as 1, would show the text for two
  // neutrals.
  ShowError(Pick(kGstErrors, index, strings::kNoSpeedSelected));
}
