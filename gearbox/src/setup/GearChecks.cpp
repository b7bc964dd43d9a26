/*
 * Checks an edited gear list and answers the first problem found, so the order of the tests
 * decides which refusal a person sees. The two paddle-shift checks begin with the position limits
 * and return a GearProblem that tells the page where to put the focus. The speed-ratio check
 * returns a bare code from its own table and does not look at limits. None of them changes the
 * words it is given.
 */
#include "setup/GearChecks.h"

#include <set>

#include "config/GearboxConfig.h"

namespace {

// Callers that leave out the gear get -1, so the page moves the focus without changing the tab.
GearProblem Problem(int code, GearControl control, std::int32_t gear = -1) { return GearProblem{code, control, gear}; }

// A gear whose high limit lies below its low limit, looking at the current gear first so that a
// person who is on a wrong gear stays on it; -1 when every gear is right.
std::int32_t GearWithLimitsReversed(const GearboxConfig& map, std::int32_t current) {
  // Equal limits pass, as only a high limit strictly below the low one counts as reversed.
  auto reversed = [&](std::int32_t g) { return map.GearAt(g).high < map.GearAt(g).low; };
  const std::int32_t n = map.GearCount();
  // The bounds test lets a current gear that the list no longer holds fall through to the search
  // from gear 0.
  if (current >= 0 && current < n && reversed(current)) return current;
  for (std::int32_t g = 0; g < n; ++g)
    if (reversed(g)) return g;
  return -1;
}

bool NamesRepeat(const GearboxConfig& map) {
  std::set<std::uint16_t> seen;
  for (std::int32_t g = 0; g < map.GearCount(); ++g)
    if (!seen.insert(map.GearAt(g).name).second) return true;
  return false;
}

}  // namespace

GearProblem CheckPaddleGearList(const std::vector<std::uint16_t>& words, std::int32_t current) {
  const GearboxConfig map(words);
  const std::int32_t n = map.GearCount();
  if (std::int32_t g = GearWithLimitsReversed(map, current); g >= 0)
    return Problem(gpd_code::kLowAboveHigh, GearControl::LowLimit, g);
  // An empty list also ends here, since the limit search above finds nothing in it.
  if (n < 2) return Problem(gpd_code::kOnePosition, GearControl::None);
  if (NamesRepeat(map)) return Problem(gpd_code::kSameName, GearControl::Name);
  bool neutralSeen = false;
  for (std::int32_t g = 0; g < n; ++g) {
    const Gear gear = map.GearAt(g);
    if (gear.name == cfg::kNeutral) {
      if (neutralSeen) return Problem(gpd_code::kTwoNeutrals, GearControl::Name);
      if (gear.ratio != 0) return Problem(gpd_code::kNeutralRatio, GearControl::Ratio);
      neutralSeen = true;
    } else if (gear.ratio == 0) {
      // Only neutral may have ratio 0. With neutral at 0, gear 1 at 5120 and gear 2 at 0, the
      // third pass refuses here.
      return Problem(gpd_code::kZeroRatio, GearControl::Ratio);
    }
  }
  // Can be decided only after the loop, so a wrong ratio is reported before a missing neutral.
  if (!neutralSeen) return Problem(gpd_code::kNoNeutral, GearControl::Name);
  // Starts at 1 because each name is compared with the one before it. Codes 0x8000, 0x8001, 0x8003
  // are refused at the third gear, where 0x8002 was due.
  for (std::int32_t g = 1; g < n; ++g)
    if (map.GearAt(g).name != map.GearAt(g - 1).name + 1)
      return Problem(gpd_code::kNamesNotSuccessive, GearControl::Name);
  return GearProblem{};
}

// Names, the gear count and a missing neutral are not tested, because a person could not correct
// them on the restricted page.
GearProblem CheckRestrictedGearList(const std::vector<std::uint16_t>& words, std::int32_t current) {
  const GearboxConfig map(words);
  if (std::int32_t g = GearWithLimitsReversed(map, current); g >= 0)
    return Problem(gpd_code::kLowAboveHigh, GearControl::LowLimit, g);
  for (std::int32_t g = 0; g < map.GearCount(); ++g) {
    const Gear gear = map.GearAt(g);
    if (gear.name != cfg::kNeutral && gear.ratio == 0) return Problem(gpd_code::kZeroRatio, GearControl::Ratio);
    if (gear.name == cfg::kNeutral && gear.ratio != 0) return Problem(gpd_code::kNeutralRatio, GearControl::Ratio);
  }
  return GearProblem{};
}

int CheckRatioGearList(const std::vector<std::uint16_t>& words, bool recording) {
  const GearboxConfig map(words);
  const std::int32_t n = map.GearCount();
  if (n < 2) return gst_code::kOnePosition;
  if (NamesRepeat(map)) return gst_code::kSameName;
  bool neutralSeen = false;
  for (std::int32_t g = 0; g < n; ++g) {
    const Gear gear = map.GearAt(g);
    if (gear.name == cfg::kNeutral) {
      if (neutralSeen) return gst_code::kTwoNeutrals;
      if (gear.ratio != 0) return gst_code::kNeutralRatio;
      neutralSeen = true;
    } else if (gear.ratio == 0 && !recording) {
      return gst_code::kZeroRatio;
    }
  }
  // The codes start at 1, so a caller has to subtract 1 before using one as an index for
  // ShowGstCheckError.
  return neutralSeen ? -1 : gst_code::kNoNeutral;
}
