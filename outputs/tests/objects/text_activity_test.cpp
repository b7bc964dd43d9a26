// The activity rule of the command configuration text's entries, and the sensor type map it
// looks measurements up in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "objects/TextActivity.h"

namespace {

// Its two 16-bit halves differ and neither is zero (0x0003 and 0x0011), so an entry whose halves
// were stored or read in the wrong order would not be found under this id.
constexpr std::int32_t kLambda = 0x00030011;   // two measurement variables of the sensor table
constexpr std::int32_t kPressure = 0x00000012;
constexpr std::int32_t kUnknown = 0x00000099;  // a variable the table does not hold

// A sensor configuration table of these measurements (variable, type code).
std::vector<std::uint16_t> SensorWords(const std::vector<std::pair<std::int32_t, std::uint16_t>>& sensors) {
  // Word 0 is only reserved here. It takes the table's size, which is known once every entry has
  // been appended.
  std::vector<std::uint16_t> words{0};
  for (auto [id, type] : sensors) {
    // An entry is 16 words long, and those not set below stay zero. The id takes words 0 and 1,
    // low half first, so kLambda is stored as 0x0011, 0x0003, and the type code takes word 6.
    std::vector<std::uint16_t> entry(16, 0);
    entry[0] = static_cast<std::uint16_t>(id & 0xFFFF);
    entry[1] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(id) >> 16);
    entry[6] = type;
    words.insert(words.end(), entry.begin(), entry.end());
  }
  // The size counts bytes and includes this word itself: two sensors make 1 + 2 * 16 = 33 words,
  // so 66 is stored.
  words[0] = static_cast<std::uint16_t>(words.size() * 2);
  return words;
}

// Lambda: type 768 (mask 0x10); pressure: type 0x50, below the typed codes (mask 0).
const std::vector<std::uint16_t> kSensors = SensorWords({{kLambda, 768}, {kPressure, 0x50}});

// One row of the table below. Conditions that a row does not list keep the value a
// default-constructed CmdTextEntry gives them, so a row names only what it is about.
struct ActivityCase {
  const char* label;
  std::vector<std::pair<TextCondition, std::int32_t>> conditions;
  CommandCodes codes;
  std::int32_t banks;
  int active;
  // GoogleTest finds this friend by argument-dependent lookup and prints the label for a failing
  // case instead of dumping the struct's bytes.
  friend void PrintTo(const ActivityCase& c, std::ostream* os) { *os << c.label; }
};

class ActivityTest : public ::testing::TestWithParam<ActivityCase> {};

// The map is built from the shared kSensors table for each case, so rows differ only in
// conditions, carried codes and banks.
TEST_P(ActivityTest, DecidesFromCodesSensorsAndBanks) {
  CmdTextEntry entry;
  for (auto [k, value] : GetParam().conditions) entry.cn[k] = value;
  SensorTypeMap sensors(kSensors);
  EXPECT_EQ(IsTextEntryActive(entry, GetParam().codes, sensors, GetParam().banks), GetParam().active);
}

// Each row gives label, conditions, carried codes, banks and expected result. Sensor rows turn on
// the mask: kLambda's 0x10 shares a bit with 0x10 but none with 0x08, and kPressure's mask 0
// shares none even with -1. In the banks rows, kCnI 0x5 needs both its bits, so 0x7 passes and 0x4
// fails, while kCnJ 0x3 blocks only when both its bits are set, so 0x1 still passes. The labels
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, ActivityTest,
    ::testing::Values(
        // The first alternative's codes.
        ActivityCase{"ACarriedCodeAlone", {{kCn0, 0x4001}}, {0x4001, 0x2000}, 0, 1},
        ActivityCase{"ACodeNotCarried", {{kCn0, 0x4001}}, {0x2000}, 0, 0},
        ActivityCase{"NoCodeConditionIsNeverActive", {{kCnI, 0}}, {0x4001}, 0, 0},
        ActivityCase{"AnyOfThreeCodes", {{kCn0, 0x1001}, {kCn1, 0x1002}, {kCn2, 0x4001}}, {0x4001}, 0, 1},
        ActivityCase{"ACodeWithHighBitsMatchesNone", {{kCn0, 0x14001}}, {0x4001}, 0, 0},
        ActivityCase{"TheRequiredCodeMissing", {{kCn0, 0x4001}, {kCn3, 0x2006}}, {0x4001}, 0, 0},
        ActivityCase{"TheRequiredCodeCarried", {{kCn0, 0x4001}, {kCn3, 0x2006}}, {0x4001, 0x2006}, 0, 1},
        ActivityCase{"AnExcludedCodeCarried", {{kCn0, 0x4001}, {kCnC, 0x2006}}, {0x4001, 0x2006}, 0, 0},
        ActivityCase{"TheOtherExcludedCodeCarried", {{kCn0, 0x4001}, {kCnD, 0x2006}}, {0x4001, 0x2006}, 0, 0},
        ActivityCase{"AnExcludedCodeNotCarried", {{kCn0, 0x4001}, {kCnC, 0x2006}}, {0x4001}, 0, 1},
        // The first alternative's sensor test.
        ActivityCase{"TheSensorHasTheType", {{kCn0, 0x4001}, {kCn4, kLambda}, {kCn5, 0x10}}, {0x4001}, 0, 1},
        ActivityCase{"TheSensorLacksTheType", {{kCn0, 0x4001}, {kCn4, kLambda}, {kCn5, 0x08}}, {0x4001}, 0, 0},
        ActivityCase{"AnUntypedSensorHasNoType", {{kCn0, 0x4001}, {kCn4, kPressure}, {kCn5, -1}}, {0x4001}, 0, 0},
        ActivityCase{"ASensorMissingFromTheTableHasEveryType", {{kCn0, 0x4001}, {kCn4, kUnknown}, {kCn5, 0x10}},
                     {0x4001}, 0, 1},
        ActivityCase{"TypeBitsWithoutASensorAreNotLookedUp", {{kCn0, 0x4001}, {kCn5, 0x08}}, {0x4001}, 0, 1},
        // The second alternative.
        ActivityCase{"TheSecondAlternativeAlone", {{kCn6, 0x2000}}, {0x2000}, 0, 1},
        ActivityCase{"TheSecondWhenTheFirstFails", {{kCn0, 0x4001}, {kCn8, 0x2000}}, {0x2000}, 0, 1},
        ActivityCase{"TheSecondsRequiredCode", {{kCn7, 0x2000}, {kCn9, 0x2006}}, {0x2000}, 0, 0},
        ActivityCase{"TheSecondsExcludedCode", {{kCn6, 0x2000}, {kCnF, 0x2006}}, {0x2000, 0x2006}, 0, 0},
        ActivityCase{"TheSecondsSensorTest", {{kCn6, 0x2000}, {kCnA, kLambda}, {kCnB, 0x08}}, {0x2000}, 0, 0},
        ActivityCase{"TheFirstsSensorDoesNotCountForTheSecond", {{kCn6, 0x2000}, {kCn4, kLambda}, {kCn5, 0x08}},
                     {0x2000}, 0, 1},
        // The two further sensor tests, of which one must hold.
        ActivityCase{"TheGSensorFails", {{kCn0, 0x4001}, {kCnG, kLambda}, {kCnH, 0x08}}, {0x4001}, 0, 0},
        ActivityCase{"TheKSensorHoldsForIt", {{kCn0, 0x4001}, {kCnG, kLambda}, {kCnH, 0x08}, {kCnK, kLambda}, {kCnL, 0x10}},
                     {0x4001}, 0, 1},
        ActivityCase{"TheKSensorFailsToo", {{kCn0, 0x4001}, {kCnG, kLambda}, {kCnH, 0x08}, {kCnK, kLambda}, {kCnL, 0x08}},
                     {0x4001}, 0, 0},
        ActivityCase{"KWithoutItsSensorNeverHolds", {{kCn0, 0x4001}, {kCnG, kLambda}, {kCnH, 0x08}, {kCnL, -1}},
                     {0x4001}, 0, 0},
        ActivityCase{"TheGSensorMissingFromTheTable", {{kCn0, 0x4001}, {kCnG, kUnknown}, {kCnH, 0x01}}, {0x4001}, 0, 1},
        // The banks value.
        ActivityCase{"EveryBankBitSet", {{kCn0, 0x4001}, {kCnI, 0x5}}, {0x4001}, 0x7, 1},
        ActivityCase{"ABankBitMissing", {{kCn0, 0x4001}, {kCnI, 0x5}}, {0x4001}, 0x4, 0},
        ActivityCase{"NotEveryForbiddenBit", {{kCn0, 0x4001}, {kCnJ, 0x3}}, {0x4001}, 0x1, 1},
        ActivityCase{"EveryForbiddenBitSet", {{kCn0, 0x4001}, {kCnJ, 0x3}}, {0x4001}, 0x3, 0}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(SensorTypeMap, AnUnusableTableHoldsNoSensorSoEveryLookupHasEveryType) {
  // Three ways to hold no sensor: a size word that covers only itself (2 bytes), no words at all,
  // and 18 words, enough for one 16-word entry, whose size word is 0.
  for (const std::vector<std::uint16_t>& words : {std::vector<std::uint16_t>{2}, std::vector<std::uint16_t>{},
                                                  std::vector<std::uint16_t>(18, 0)}) {
    SensorTypeMap sensors(words);
    EXPECT_TRUE(sensors.Empty());
    // Id 0 is what the zero words of the third table would spell if they were read as an entry, so
    // a full mask here shows that they were not.
    EXPECT_EQ(sensors.Mask(0), 0xFFFFFFFFu);
  }
}

// Type 768 alone would give kLambda the mask 0x10. The later 0x20 must bring it to 0, which
// differs both from a merge of the two entries (0x10) and from a missing variable (all bits set).
// kPressure stands between the two, so the duplicates need not be adjacent, and its own type 300
// keeps the mask 0x4.
TEST(SensorTypeMap, ALaterEntryOfTheSameVariableReplacesTheEarlierOne) {
  SensorTypeMap sensors(SensorWords({{kLambda, 768}, {kPressure, 300}, {kLambda, 0x20}}));
  EXPECT_EQ(sensors.Mask(kLambda), 0u);
  EXPECT_EQ(sensors.Mask(kPressure), 0x4u);
  EXPECT_EQ(sensors.Mask(kUnknown), 0xFFFFFFFFu);
}

}  // namespace
