// The deceleration cutoff and the engine rpm limiter: the regulated limiter's table, or else the
// older limiter's.
#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "display_strings.h"
#include "runtime/strings.h"

namespace {

// Adds the cutoff row, then the limiter rows, and closes them with one empty row if either step
// added something. Both steps accept only host items that exist, are of class one and can be read.
// The regulated limiter's table takes precedence, and the older table is tried only when that one
// cannot be used.
constexpr const char* kCutoff = "PERM_COUDECEL_0";
constexpr std::int32_t kCutoffTypes = 3;  // injection only, ignition only, both together

constexpr const char* kRegulatedLimiter = "TAB_CNFLIMREG";
constexpr std::size_t kRegulatedWords = 34, kRegulatedMode = 10, kRaceRpm = 11, kLaunchRpm = 12;
constexpr const char* kLimiter = "TAB_CNFLIMDIS";
constexpr std::size_t kLimiterWords = 8, kLimiterMode = 3, kLimiterRpm = 4;

// Limiter mode bits: 1 injection cut, 2 ignition cut, 4 one after the other.
std::uint32_t RegulatedMode(std::uint16_t mode) {
  // The order matters because the pairs overlap. 7 matches the first test and counts as both
  // together. 5 must be caught before the single cuts, since 5 & 3 is 1 and would read as
  // injection only. 4 alone matches nothing and means no limiter.
  if ((mode & 3) == 3) return strings::kLimiterTogether;
  if ((mode & 5) == 5) return strings::kLimiterInjectionThenIgnition;
  if ((mode & 6) == 6) return strings::kLimiterIgnitionThenInjection;
  if ((mode & 3) == 1) return strings::kLimiterInjectionOnly;
  if ((mode & 3) == 2) return strings::kLimiterIgnitionOnly;
  return strings::kNoLimiter;
}

std::uint32_t LimiterMode(std::uint16_t mode) {
  // Only the two low bits count here, so 5 reads as injection only, unlike in RegulatedMode.
  switch (mode & 3) {
    case 1: return strings::kLimiterInjectionOnly;
    case 2: return strings::kLimiterIgnitionOnly;
    case 3: return strings::kLimiterTogether;
    default: return strings::kNoLimiter;
  }
}

bool ReadClassOneTable(ConfigurationList& list, const char* name, std::size_t words, std::vector<std::uint16_t>& table) {
  return list.Exists(name) && list.IsClassOne(name) && list.ReadTable(name, words, table);
}

void AppendCutoff(ConfigurationList& list) {
  std::int32_t type = 0;
  if (!list.Exists(kCutoff) || !list.IsClassOne(kCutoff) || !list.ReadInt(kCutoff, type)) return;
  // Types 1 to 3 are offsets from kNoCutoff, so those texts must have consecutive identifiers. A
  // value outside the range, such as 4 or -1, falls back to offset 0, the text for no cutoff.
  const bool known = type >= 1 && type <= kCutoffTypes;
  list.Row(strings::kCutoffType,
           LoadResStringW(strings::kNoCutoff + (known ? static_cast<std::uint32_t>(type) : 0u)));
}

void AppendLimiter(ConfigurationList& list) {
  std::vector<std::uint16_t> table;
  // Once this table is read it decides alone: even if its mode is no limiter, the older table is
  // not consulted.
  if (ReadClassOneTable(list, kRegulatedLimiter, kRegulatedWords, table)) {
    const std::uint32_t mode = RegulatedMode(table[kRegulatedMode]);
    list.Row(strings::kLimiterType, LoadResStringW(mode));
    if (mode == strings::kNoLimiter) return;
    list.Row(strings::kRaceLimiterRpm, Number(table[kRaceRpm]));
    list.Row(strings::kLaunchLimiterRpm, Number(table[kLaunchRpm]));
  } else if (ReadClassOneTable(list, kLimiter, kLimiterWords, table)) {
    const std::uint32_t mode = LimiterMode(table[kLimiterMode]);
    list.Row(strings::kLimiterType, LoadResStringW(mode));
    if (mode != strings::kNoLimiter) list.Row(strings::kLimiterRpm, Number(table[kLimiterRpm]));
  }
}

}  // namespace

void AppendCutoffAndLimiter(ConfigurationList& list) {
  const std::int32_t start = list.RowCount();
  AppendCutoff(list);
  AppendLimiter(list);
  if (list.RowCount() > start) list.EmptyRow();
}
