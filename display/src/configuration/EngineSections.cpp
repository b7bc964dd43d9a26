// Cylinders, ignition and injection, from the engine table TAB_CNFENG.
#include <array>

#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "display_strings.h"
#include "runtime/strings.h"

namespace {

// Each of the three sections reads the engine table afresh through ReadEngine, so they share no
// state and can run independently. A section whose read fails adds nothing, not even its closing
// empty row. After a successful read, words or bits of the table choose the texts.
constexpr const char* kEngineTable = "TAB_CNFENG";
constexpr std::size_t kEngineWords = 34;
constexpr std::size_t kCylinders = 6, kSecondBank = 7, kIgnition = 20, kInjection = 21;
constexpr std::uint16_t kPeakAndHoldBits = 0xC000;

// The injection bits in the order they are tested: semi-sequential, sequential, direct, each from
// one rail to both rails; the texts follow this order.
constexpr std::array<int, 12> kInjectionBits = {0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11};

bool ReadEngine(ConfigurationList& list, std::vector<std::uint16_t>& engine) {
  return list.Exists(kEngineTable) && list.ReadTable(kEngineTable, kEngineWords, engine);
}

}  // namespace

void AppendCylinders(ConfigurationList& list) {
  std::vector<std::uint16_t> engine;
  if (!ReadEngine(list, engine)) return;
  list.Row(strings::kCylinders, Number(engine[kCylinders]));
  list.Row(engine[kSecondBank] ? strings::kTwoBanks : strings::kOneBank);
  list.EmptyRow();
}

void AppendIgnition(ConfigurationList& list) {
  std::vector<std::uint16_t> engine;
  if (!ReadEngine(list, engine)) return;
  std::uint32_t type = strings::kUnknown;
  // The lowest set bit wins: 6 (bits 1 and 2) gives kDistributed + 1. With none of the three set,
  // the text stays kUnknown.
  for (std::uint32_t bit = 0; bit < 3; ++bit)
    if (engine[kIgnition] & (1u << bit)) {
      type = strings::kDistributed + bit;
      break;
    }
  list.Row(strings::kIgnitionType, LoadResStringW(type));
  list.EmptyRow();
}

void AppendInjection(ConfigurationList& list) {
  std::vector<std::uint16_t> engine;
  if (!ReadEngine(list, engine)) return;
  const std::uint16_t bits = engine[kInjection];
  CString type;
  // The position in kInjectionBits picks the text, not the bit number. With 0x000A (bits 1 and 3),
  // bit 3 is met first, at k = 1, giving kFirstInjection + 1. If no bit matches, the row still
  // appears with an empty type.
  for (std::size_t k = 0; k < kInjectionBits.size(); ++k)
    if (bits & (1u << kInjectionBits[k])) {
      type = LoadResStringW(strings::kFirstInjection + static_cast<std::uint32_t>(k));
      break;
    }
  list.Row(strings::kInjectionType, type);
  list.Row(strings::kInjectorsCommand,
           LoadResStringW((bits & kPeakAndHoldBits) ? strings::kPeakAndHold : strings::kOnOffInjectors));
  list.EmptyRow();
}
