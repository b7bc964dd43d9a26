/*
 * Holds the fixed table of configuration codes and answers questions about them. GetCommandInfo
 * finds the entry and returns a stored property, a parameter limit read from the context, or a
 * string id computed from the code. The other functions turn a descriptor's bits into a list of
 * allowed codes and keep watch over codes that may be used only once. For that, CountCodeUse has
 * to enter a command's code before IsCodeUseAllowed can judge it.
 */
#include "config/Catalogue.h"

#include <algorithm>
#include <array>

#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"

namespace {

// Where the parameter range of a code comes from.
enum class Parameter : std::uint8_t { None, StepperMs, Prel, Psft, Ppit, Arel, Srel };

// One row per code. The parameter column names only the source of the range, since the limits
// themselves belong to the context and are looked up at each query.
struct Entry {
  std::uint16_t code;
  std::uint16_t modes;
  std::uint8_t twinKind;
  // 0 for a single command, kFree, or the one code the other half must carry; fixed pairs name
  // each other, as 0x2808 and 0x280C do.
  std::uint16_t partner;
  bool reusable;
  Parameter parameter;
  // Flag bits, joined with | where a code uses several objects, as 0x4000 does.
  std::uint32_t objects;
};

using P = Parameter;
constexpr std::uint16_t kFree = 1;  // a twin whose partner may carry any code

// clang-format off
constexpr std::array<Entry, 72> kCatalogue = {{
    {0x0001, 0xC001, kSingle, 0, true, P::None, 0},
    {0x1000, 0xC001, kSingle, 0, true, P::None, 0},
    {0x1001, 0xC001, kSingle, 0, true, P::None, kFirstMapUsed},
    {0x1002, 0xC001, kSingle, 0, false, P::None, 0},
    {0x1004, 0xC001, kSingle, 0, false, P::None, 0},
    {0x100A, 0xC001, kSingle, 0, false, P::None, 0},
    {0x100B, 0xC001, kSingle, 0, false, P::None, 0},
    {0x100C, 0xC001, kSingle, 0, false, P::None, 0},
    {0x1800, 0xC001, kPositivePart, kFree, true, P::None, kFirstMapUsed},
    {0x1801, 0x8001, kPositivePart, 0x1802, false, P::StepperMs, 0},
    {0x1802, 0x8001, kNegativePart, 0x1801, false, P::StepperMs, 0},
    {0x1803, 0x8001, kPositivePart, 0x1804, false, P::None, 0},
    {0x1804, 0x8001, kNegativePart, 0x1803, false, P::None, 0},
    {0x2000, 0xC001, kSingle, 0, true, P::Prel, kFirstMapUsed},
    {0x2001, 0xC001, kSingle, 0, true, P::Psft, kFirstMapUsed},
    {0x2002, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2003, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2004, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2005, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2006, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x2007, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x2008, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x2009, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x200D, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x200E, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x200F, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2010, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2011, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2012, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2013, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2014, 0xC001, kSingle, 0, false, P::Prel, 0},
    {0x2015, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x2016, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x2017, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x2018, 0xC001, kSingle, 0, false, P::Psft, 0},
    {0x2800, 0xC001, kPositivePart, kFree, true, P::Prel, kFirstMapUsed},
    {0x2801, 0x4001, kPositivePart, kFree, true, P::Ppit, kFirstMapUsed},
    {0x2802, 0xC001, kPositivePart, kFree, false, P::Prel, 0},
    {0x2803, 0xC001, kPositivePart, kFree, false, P::Prel, 0},
    {0x2804, 0xC001, kPositivePart, kFree, false, P::Prel, 0},
    {0x2805, 0xC001, kPositivePart, kFree, false, P::Prel, 0},
    {0x2806, 0xC001, kPositivePart, kFree, false, P::Prel, 0},
    {0x2807, 0x4001, kPositivePart, kFree, false, P::Ppit, 0},
    {0x2808, 0x0800, kPositivePart, 0x280C, false, P::Prel, kThrottleBank1},
    {0x2809, 0x0800, kPositivePart, 0x280D, false, P::Prel, kThrottleBank2},
    {0x280A, 0x0800, kPositivePart, 0x280E, false, P::Prel, kElectricMotor1},
    {0x280B, 0x0800, kPositivePart, 0x280F, false, P::Prel, kElectricMotor2},
    {0x280C, 0x0800, kNegativePart, 0x2808, false, P::Prel, 0},
    {0x280D, 0x0800, kNegativePart, 0x2809, false, P::Prel, 0},
    {0x280E, 0x0800, kNegativePart, 0x280A, false, P::Prel, 0},
    {0x280F, 0x0800, kNegativePart, 0x280B, false, P::Prel, 0},
    {0x2810, 0x0801, kPositivePart, 0x2813, false, P::Prel, 0},
    {0x2811, 0x0801, kPositivePart, 0x2814, false, P::Prel, 0},
    {0x2812, 0x0801, kPositivePart, 0x2815, false, P::Prel, 0},
    {0x2813, 0x0801, kNegativePart, 0x2810, false, P::Prel, 0},
    {0x2814, 0x0801, kNegativePart, 0x2811, false, P::Prel, 0},
    {0x2815, 0x0801, kNegativePart, 0x2812, false, P::Prel, 0},
    {0x2816, 0x0801, kPositivePart, 0x2817, false, P::Prel, kFirstMapUsed},
    {0x2817, 0x0801, kNegativePart, 0x2816, false, P::Prel, 0},
    {0x2818, 0x0801, kPositivePart, 0x2819, false, P::Prel, kFirstMapUsed},
    {0x2819, 0x0801, kNegativePart, 0x2818, false, P::Prel, 0},
    {0x281A, 0x0801, kPositivePart, 0x281B, false, P::Prel, kValveLift1},
    {0x281B, 0x0801, kNegativePart, 0x281A, false, P::Prel, 0},
    {0x281C, 0x0801, kPositivePart, 0x281D, false, P::Prel, kValveLift2},
    {0x281D, 0x0801, kNegativePart, 0x281C, false, P::Prel, 0},
    {0x3000, 0xC001, kSingle, 0, true, P::Arel, kFirstMapUsed},
    {0x3001, 0x8001, kSingle, 0, false, P::Arel, 0},
    {0x3800, 0xC001, kPositivePart, kFree, true, P::Arel, kFirstMapUsed},
    {0x4000, 0xC001, kSingle, 0, true, P::Srel, kFirstMapUsed | kSecondMapUsed},
    {0x4001, 0xC001, kSingle, 0, false, P::Srel, kPhaseMapMpcPilot},
    {0x4002, 0xC001, kSingle, 0, false, P::Srel, kPhaseMapMpdPilot},
    {0x4800, 0xC001, kPositivePart, kFree, true, P::Srel, kFirstMapUsed | kSecondMapUsed},
}};
// clang-format on

// String ids: 20000 long names, 21000 the positive asynchronous name a negative asynchronous
// twin gives its partner, 22000 the partner's part of a twin, 23000 short names, 24000 the
// negative part's short name, 25000 help texts, each + 100 x family + index.
constexpr std::uint32_t kLongNames = 20000;
constexpr std::uint32_t kAsynchronousPartnerNames = 21000;
constexpr std::uint32_t kPartnerNames = 22000;
constexpr std::uint32_t kShortNames = 23000;
constexpr std::uint32_t kNegativeShortNames = 24000;
constexpr std::uint32_t kHelpTexts = 25000;
constexpr std::uint32_t kNegativeHelp = 26000;
// The unused code has fixed ids of its own and does not go through StringId.
constexpr std::uint32_t kUnusedShortName = 23002;
constexpr std::uint32_t kUnusedLongName = 20002;
constexpr std::uint32_t kStepperMinMs = 1;
constexpr std::uint32_t kStepperMaxMs = 100;

// Returns null for a code outside the table. A found entry stays valid for the whole run, as the
// table is constant.
const Entry* Find(std::uint32_t code) {
  auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(), [code](const Entry& e) { return e.code == code; });
  return it == kCatalogue.end() ? nullptr : &*it;
}

// The code's bits from 11 upwards hold the family plus one: 0x2808 >> 11 is 5, hence family 4.
// Below 0x0800 the unsigned subtraction wraps around, so such a code must not reach StringId.
std::uint32_t Family(std::uint32_t code) { return (code >> 11) - 1; }
// Five bits are enough, because a family has at most the 32 codes of one descriptor element.
std::uint32_t Index(std::uint32_t code) { return code & 0x1F; }
// For example, 0x280C with base 23000 gives 23000 + 400 + 12 = 23412.
std::uint32_t StringId(std::uint32_t base, std::uint32_t code) { return base + 100 * Family(code) + Index(code); }

// The negative asynchronous PWM twins name their partner as its asynchronous counterpart.
bool IsNegativeAsynchronous(const Entry& e) {
  // The negative stepper phases are in family 2 and so stay out; they take their partner's name
  // from the kPartnerNames range.
  return e.twinKind == kNegativePart && Family(e.code) == 4 && e.code >= 0x280C;
}

// The negative stepper phases share the help texts of their positive phases.
std::uint32_t HelpId(const Entry& e) {
  // 0x1802 thus takes the text of 0x1801, id 25201. Other negative parts keep a help text of their
  // own.
  if (e.code == 0x1802 || e.code == 0x1804) return StringId(kHelpTexts, e.partner);
  return StringId(kHelpTexts, e.code);
}

std::uint32_t Limit(const CVekCmdContext& ctx, Parameter parameter, bool maximum) {
  // Reads the context at the time of the query, so a changed limit takes effect without touching
  // the table.
  auto limit = [&](CommandLimit low, CommandLimit high) { return ctx.limits[maximum ? high : low]; };
  switch (parameter) {
    // Both ends come out as 0, which DescriptionText takes to mean that there is no parameter to
    // show.
    case Parameter::None: return 0;
    case Parameter::StepperMs: return maximum ? kStepperMaxMs : kStepperMinMs;
    case Parameter::Prel: return limit(kMinCmdPrel, kMaxCmdPrel);
    case Parameter::Psft: return limit(kMinCmdPsft, kMaxCmdPsft);
    case Parameter::Ppit: return limit(kMinCmdPpit, kMaxCmdPpit);
    case Parameter::Arel: return limit(kMinCmdArel, kMaxCmdArel);
    case Parameter::Srel: return limit(kMinCmdSrel, kMaxCmdSrel);
  }
  return 0;
}

std::uint32_t NameInfo(std::int32_t query, const Entry& e) {
  bool unused = e.code == kUnusedCode;
  bool twin = e.twinKind != kSingle;
  switch (query) {
    case kQueryShortName: return unused ? kUnusedShortName : StringId(kShortNames, e.code);
    case kQueryNegativeShortName: return twin ? StringId(kNegativeShortNames, e.code) : 0;
    case kQueryHelp: return unused ? kHelpTexts : HelpId(e);
    case kQueryNegativeHelp: return kNegativeHelp;
    case kQueryLongName: return unused ? kUnusedLongName : StringId(kLongNames, e.code);
    case kQueryPartnerLongName:
      if (!twin) return 0;
      // The first case builds the id from the partner's code, the second from the entry's own:
      // 0x280C leads to 21408 through 0x2808, while 0x2800 leads to 22400.
      return IsNegativeAsynchronous(e) ? StringId(kAsynchronousPartnerNames, e.partner) : StringId(kPartnerNames, e.code);
    default: return 0;
  }
}

}  // namespace

// 0 is the answer for an unknown code but also a real value, such as the partner of a single
// command. Only kQueryModes tells the two apart, since every entry has a nonzero mode word.
std::uint32_t GetCommandInfo(std::int32_t query, const CVekCmdContext& ctx, std::uint32_t code) {
  const Entry* e = Find(code);
  if (!e) return 0;
  switch (query) {
    case kQueryModes: return e->modes;
    case kQueryTwinKind: return e->twinKind;
    case kQueryPartnerCode: return e->partner;
    case kQueryReusable: return e->reusable ? 1 : 0;
    case kQueryParameterMin: return Limit(ctx, e->parameter, false);
    case kQueryParameterMax: return Limit(ctx, e->parameter, true);
    case kQueryObjects: return e->objects;
    // Text queries end up here, and so do unknown query numbers, which NameInfo answers with 0.
    default: return NameInfo(query, *e);
  }
}

const std::vector<std::uint16_t>& CatalogueCodes() {
  // Built on the first call and kept, so the returned reference remains valid and the codes stand
  // in table order.
  static const std::vector<std::uint16_t> codes = [] {
    std::vector<std::uint16_t> all;
    for (const Entry& e : kCatalogue) all.push_back(e.code);
    return all;
  }();
  return codes;
}

void BuildAllowedCodes(const std::vector<std::int32_t>& descriptor, std::vector<std::uint16_t>& codes) {
  // Drops whatever the list held before and puts the unused code first, so it is allowed whatever
  // the descriptor says.
  codes.assign(1, kUnusedCode);
  for (int f = 1; f <= kFamilyCount; ++f) {
    auto element = static_cast<std::size_t>(f + 1);
    // A descriptor too short for this family counts as having no bits set, so the family adds no
    // codes.
    std::uint32_t bits = element < descriptor.size() ? static_cast<std::uint32_t>(descriptor[element]) : 0;
    // Reverses Family and Index: family 4 is read from element 5, and its bit 8 gives (5 << 11) +
    // 8 = 0x2808. The codes are not looked up in the catalogue here.
    for (std::uint32_t b = 0; b < 32; ++b)
      if (bits & (1u << b)) codes.push_back(static_cast<std::uint16_t>((static_cast<std::uint32_t>(f + 1) << 11) + b));
  }
}

void CountCodeUse(CVekCmdContext& ctx, std::size_t i) {
  // Keyed by command index, so a repeated call replaces the command's former code instead of
  // counting it twice.
  ctx.CodeUseMap[static_cast<std::int32_t>(i)] = ctx.RecordWord(i, kRecordCode);
}

int IsCodeUseAllowed(const CVekCmdContext& ctx, std::uint32_t code) {
  // An unknown code also yields 0 here and is therefore counted like one that may be used once.
  if (GetCommandInfo(kQueryReusable, ctx, code)) return 1;
  auto count = std::count_if(ctx.CodeUseMap.begin(), ctx.CodeUseMap.end(),
                             [code](const auto& use) { return static_cast<std::uint32_t>(use.second) == code; });
  // The command being judged is normally in the map itself, so a count of 1 is its own use. With
  // 0x2002 at commands 3 and 7 the count is 2 and the answer 0 for both.
  return count < 2 ? 1 : 0;
}
