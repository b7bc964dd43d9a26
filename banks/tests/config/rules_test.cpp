// The scale-input rules of the configuration text, applied at the run: which variable each rule
// writes as its map's horizontal and vertical input, by its number of names, the sensors the
// sensor table measures, the option word and the engine table.
#include <gmock/gmock.h>

#include "banks_fixture.h"

namespace banks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMap = "MAP_RULE";

// A rule's text: its conditions, then the map and the candidates IN_1.. IN_<candidates>.
std::string Rule(const std::string& conditions, int candidates) {
  // The map is a DAT name too, so a rule has one name more than it has candidates: 2 candidates
  // make a 3-name rule of MAP_RULE, IN_1 and IN_2.
  std::string text = conditions + " DAT = " + kMap;
  for (int k = 1; k <= candidates; ++k) text += " DAT = IN_" + std::to_string(k);
  return text;
}

// In the cases optionWord is matched against a rule's CN3 and engineMask against its CN2.
struct RuleCase {
  const char* what;
  std::string text;
  std::int32_t optionWord = 0;
  std::size_t engineWords = kEngineTableWords;
  std::uint16_t engineMask = 0;
  std::optional<std::string> horizontal, vertical;  // the candidates written, none when left alone
};

class Rules : public BanksTest, public ::testing::WithParamInterface<RuleCase> {
 protected:
  // Sensors A and C are measured, B is not.
  static BanksSetup Setup(const std::string& text) {
    BanksSetup setup;
    setup.sensors = {{"SENSOR_A", kMeasured}, {"SENSOR_B", kNotMeasured}, {"SENSOR_C", kMeasured}};
    setup.variables = {kMap, "IN_1", "IN_2", "IN_3", "IN_4", "IN_5", "IN_6"};
    setup.text = text;
    return setup;
  }
  // No name gives an empty list and a name gives one identifier, so the comparison with the sent
  // ints also fails when the same input is written twice.
  std::vector<std::int32_t> Ids(const std::optional<std::string>& name) {
    if (!name) return {};
    return {Id(*name)};
  }
};

TEST_P(Rules, WriteTheChosenInputs) {
  const RuleCase& rule = GetParam();
  BanksSetup setup = Setup(rule.text);
  setup.optionWord = rule.optionWord;
  setup.engineWords = rule.engineWords;
  setup.engineMask = rule.engineMask;
  // Load and Run stand in for Start, which clears the log and the boxes after the run and would
  // lose the writes checked here. Load builds the data set, so the setup must be complete before
  // it.
  Load(setup);
  Run();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_EQ(SentInts(SetMapHorizontalInput, kMap), Ids(rule.horizontal));
  EXPECT_EQ(SentInts(SetMapVerticalInput, kMap), Ids(rule.vertical));
  // The two checks above look at MAP_RULE only. In MapUnknown the names left are IN_1, IN_2 and
  // IN_3; read as a 3-name rule with sensor A measured, they would write IN_3 into IN_1, and this
  // total would catch it.
  EXPECT_EQ(host.Requests(SetMapHorizontalInput).size() + host.Requests(SetMapVerticalInput).size(),
            Ids(rule.horizontal).size() + Ids(rule.vertical).size())
      << "no other item gets an input";
}

// With 7 names the sensor picks the pair IN_1, IN_2 or IN_3, IN_4 and the option word picks within
// it: CN3 0x0300 and word 0x0200 share one bit, which is enough for IN_4. The vertical input
// follows the sensor alone. With 4 names an unmeasured second sensor or an engine mask of 0 gives
// IN_1; otherwise mask 0x0006 with CN2 0x0004 shares a bit and gives IN_3, with CN2 0x0001 none
// and gives IN_2. An engine table of 33 words writes nothing, unlike a mask of 0.
INSTANTIATE_TEST_SUITE_P(
    ByNameCount, Rules,
    ::testing::Values(
        RuleCase{"ThreeNamesUnmeasured", Rule("CN0 = SENSOR_B", 2), 0, kEngineTableWords, 0, "IN_1", std::nullopt},
        RuleCase{"ThreeNamesMeasured", Rule("CN0 = SENSOR_A", 2), 0, kEngineTableWords, 0, "IN_2", std::nullopt},
        RuleCase{"ThreeNamesWithoutSensor", Rule("CN3 = 0", 2), 0, kEngineTableWords, 0, "IN_1", std::nullopt},
        RuleCase{"FiveNamesUnmeasured", Rule("CN0 = SENSOR_B", 4), 0, kEngineTableWords, 0, "IN_1", "IN_3"},
        RuleCase{"FiveNamesMeasured", Rule("CN0 = SENSOR_A", 4), 0, kEngineTableWords, 0, "IN_2", "IN_4"},
        RuleCase{"SevenNamesUnmeasuredOptionOff", Rule("CN0 = SENSOR_B CN3 = 0x0100", 6), 0, kEngineTableWords, 0,
                 "IN_1", "IN_5"},
        RuleCase{"SevenNamesUnmeasuredOptionOn", Rule("CN0 = SENSOR_B CN3 = 0x0100", 6), 0x0100, kEngineTableWords, 0,
                 "IN_2", "IN_5"},
        RuleCase{"SevenNamesMeasuredOptionOff", Rule("CN0 = SENSOR_A CN3 = 0x0100", 6), 0x0001, kEngineTableWords, 0,
                 "IN_3", "IN_6"},
        RuleCase{"SevenNamesMeasuredOptionOn", Rule("CN0 = SENSOR_A CN3 = 0x0300", 6), 0x0200, kEngineTableWords, 0,
                 "IN_4", "IN_6"},
        RuleCase{"FourNamesEngineBitSet", Rule("CN0 = SENSOR_A CN1 = SENSOR_C CN2 = 0x0004", 3), 0, kEngineTableWords,
                 0x0006, "IN_3", std::nullopt},
        RuleCase{"FourNamesEngineBitClear", Rule("CN0 = SENSOR_A CN1 = SENSOR_C CN2 = 0x0001", 3), 0, kEngineTableWords,
                 0x0006, "IN_2", std::nullopt},
        RuleCase{"FourNamesSecondSensorUnmeasured", Rule("CN0 = SENSOR_A CN1 = SENSOR_B CN2 = 0x0004", 3), 0,
                 kEngineTableWords, 0x0006, "IN_1", std::nullopt},
        RuleCase{"FourNamesEngineMaskZero", Rule("CN0 = SENSOR_A CN1 = SENSOR_C CN2 = 0x0004", 3), 0, kEngineTableWords,
                 0, "IN_1", std::nullopt},
        RuleCase{"FourNamesEngineTableOf33Words", Rule("CN0 = SENSOR_A CN1 = SENSOR_C CN2 = 0x0004", 3), 0, 33, 0x0006,
                 std::nullopt, std::nullopt},
        RuleCase{"SixNames", Rule("CN0 = SENSOR_A", 5), 0, kEngineTableWords, 0, std::nullopt, std::nullopt},
        RuleCase{"TwoNames", Rule("CN0 = SENSOR_A", 1), 0, kEngineTableWords, 0, std::nullopt, std::nullopt},
        // The candidates of the option word missing on a machine: the 7-name rule acts as 5 names.
        RuleCase{"SevenNamesTwoUnknown",
                 "CN0 = SENSOR_A CN3 = 1 DAT = MAP_RULE DAT = IN_1 DAT = NOT_HERE DAT = IN_2 DAT = NOT_HERE "
                 "DAT = IN_3 DAT = IN_4",
                 1, kEngineTableWords, 0, "IN_2", "IN_4"},
        RuleCase{"MapUnknown", "CN0 = SENSOR_A DAT = NOT_HERE DAT = IN_1 DAT = IN_2 DAT = IN_3", 0, kEngineTableWords,
                 0, std::nullopt, std::nullopt}),
    [](const auto& param) { return std::string(param.param.what); });

// The second rule uses IN_6 as its map, so its write can be told from those of the first. The
// plain tests on this fixture have no parameter and must not call GetParam().
TEST_F(Rules, EachRuleInTextOrderTheHorizontalInputFirst) {
  Load(Setup(Rule("CN0 = SENSOR_A", 4) + " CN0 = SENSOR_B DAT = IN_6 DAT = IN_1 DAT = IN_2"));
  Run();
  std::vector<std::pair<std::int32_t, std::string>> writes;
  // The whole log is walked because requests fetched by code and name would lose the order between
  // horizontal and vertical writes and between the two maps.
  for (const auto& r : host.Log())
    if (r.code == SetMapHorizontalInput || r.code == SetMapVerticalInput)
      writes.emplace_back(r.SentInt(), (r.code == SetMapHorizontalInput ? "h " : "v ") + r.name);
  EXPECT_THAT(writes, ElementsAre(std::pair(Id("IN_2"), "h " + kMap), std::pair(Id("IN_4"), "v " + kMap),
                                  std::pair(Id("IN_1"), std::string("h IN_6"))));
}

// An identifier the host cannot give is reported and not written; the other input still is.
TEST_F(Rules, AnUnreadableIdentifierIsNotWrittenTheOtherInputIs) {
  // Start drops the writes of the run itself, so the counts below cover only the notice that
  // follows.
  Start(Setup(Rule("CN0 = SENSOR_B", 4)));
  host.Fail(GetDataId, ResultDataError, "IN_1", 1);
  // The notice applies the rules again even though the option word has not changed. Sensor B is
  // unmeasured, so the 5-name rule picks IN_1, whose identifier fails, and IN_3.
  Call("FLOSETBNK", kOptionWord);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kDataError));
  EXPECT_THAT(SentInts(SetMapHorizontalInput, kMap), IsEmpty());
  EXPECT_THAT(SentInts(SetMapVerticalInput, kMap), ElementsAre(Id("IN_3")));
}

// A failed write is reported; the next input and the next rule are still written.
TEST_F(Rules, AFailedWriteIsReportedAndTheRulesGoOn) {
  Load(Setup(Rule("CN0 = SENSOR_A", 4) + " CN0 = SENSOR_B DAT = IN_6 DAT = IN_1 DAT = IN_2"));
  // Set between Load and Run so that it meets the first application of the rules. It is bound to
  // MAP_RULE, so the horizontal write to IN_6 still succeeds.
  host.Fail(SetMapHorizontalInput, ResultActionError, kMap);
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll action error"));
  EXPECT_THAT(SentInts(SetMapVerticalInput, kMap), ElementsAre(Id("IN_4")));
  EXPECT_THAT(SentInts(SetMapHorizontalInput, "IN_6"), ElementsAre(Id("IN_1")));
}

}  // namespace
}  // namespace banks_test
