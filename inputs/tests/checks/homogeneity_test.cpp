// The homogeneity check of the ECU inputs table, driven through the exports: the rows of the
// measurements' report window, the descriptions written to the text variables, the summary table
// and the mark of the table.
#include <gmock/gmock.h>

#include <functional>

#include "inputs_fixture.h"
#include "runtime/config_tables.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Words = std::vector<std::uint16_t>;

// Ends a missing variable's pair in the summary: low word 0, high word 0xFFFF. It also stands
// alone as the channel word of a measurement that is not connected.
constexpr std::uint16_t kNone = 0xFFFF;

// Reads the results back from the host's items. Measurements are addressed in the summary by their
// index in the setup, and variables by the two halves of their identifier.
class Homogeneity : public InputsTest {
 protected:
  // The 16 summary words of measurement i.
  Words Summary(std::size_t i) {
    const Words& w = Item(kSummaryTable).words;
    // Word 0 is the table's size, so the blocks start at word 1: measurement 1 has words 17 to 32.
    return Words(w.begin() + static_cast<std::ptrdiff_t>(1 + 16 * i), w.begin() + static_cast<std::ptrdiff_t>(17 + 16 * i));
  }
  Words SummaryTail(std::size_t i) {
    // Drops the three identifier pairs of the measurement, its raw variable and its map. What
    // stays is channel, flags, input pair, replacement pair, activation pair and the two limits.
    Words s = Summary(i);
    return Words(s.begin() + 6, s.end());
  }
  // The check writes a description in two parts: the channel's name as the comment of the _TXT
  // variable and the details as its text.
  std::pair<std::string, std::string> Description(const std::string& measurement) {
    const host::Item& text = Item(measurement + "_TXT");
    return {text.comment, text.text};
  }
  // Identifiers have 32 bits and are stored low word first: 0x00012345 gives Low 0x2345 and High
  // 0x0001.
  std::uint16_t Low(const std::string& name) { return static_cast<std::uint16_t>(IdOf(Set(), name) & 0xFFFF); }
  std::uint16_t High(const std::string& name) { return static_cast<std::uint16_t>(IdOf(Set(), name) >> 16); }
};

TEST_F(Homogeneity, EveryChannelKindIsDescribed) {
  LoadAndRun();
  using D = std::pair<std::string, std::string>;
  EXPECT_EQ(Description("SEN_WATER"), D("Analog 1", "Analog input pin A1"));
  EXPECT_EQ(Description("SEN_OIL"), D("Resistive 1", "Resistive input pin C1 (Input forced to Analogic for this measurement)"));
  // The flags of a speed channel carry the teeth in the high byte and the sensor mode in the low
  // one: 60 << 8 | 0x80 is 0x3C80, inductive with 60 teeth.
  EXPECT_EQ(Description("SEN_ENGINE"), D("Speed 1", "Inductive speed pin D1 (inductive - 60 teeth)"));
  EXPECT_EQ(Description("SEN_WHEEL"), D("Speed 2", "Hall speed pin D2 (Frequency measurement)"));
  EXPECT_EQ(Description("SEN_GEAR"), D("Automatic", "Computed by the ECU"));
  EXPECT_EQ(Description("SEN_BOOST"), D("Mesurement from calculation", "Calculated boost"));
  EXPECT_EQ(Description("SEN_NET"), D("Measurement from external Ferolak sensor", "Ferolak pressure"));
  EXPECT_EQ(Description("SEN_SPARE"), D("Not connected", ""));
  EXPECT_EQ(Description("SEN_CLUTCH"), D("Analog 2", "Analog input pin A2"));
}

TEST_F(Homogeneity, TheSummaryTableHoldsEachMeasurementsWords) {
  LoadAndRun();
  const Words& table = Item(kSummaryTable).words;
  ASSERT_THAT(table, SizeIs(1 + 16 * 9));
  // The size word counts bytes and includes itself: 145 words give 290.
  EXPECT_EQ(table[0], 2 * (1 + 16 * 9));
  // An input channel with a replacement variable, its activation variable and its limits.
  EXPECT_THAT(Summary(0), ElementsAre(Low("SEN_WATER"), High("SEN_WATER"), Low("SEN_WATER_RAW"), High("SEN_WATER_RAW"),
                                      Low("SEN_WATER_MAP"), High("SEN_WATER_MAP"), code::kAnalog0, 0x3, 0, kNone,
                                      Low("VAR_REPL"), High("VAR_REPL"), Low("VAR_ACT"), High("VAR_ACT"), 125, 4900));
  // A speed conversion's lines scale input; a calculation variable; no conversion map.
  EXPECT_THAT(SummaryTail(2), ElementsAre(code::kInductive, 60 << 8 | 0x80, Low("VAR_SCALE"), High("VAR_SCALE"), 0, kNone,
                                          0, kNone, 0, kNone));
  EXPECT_THAT(SummaryTail(5), ElementsAre(code::kCalculation, 0, Low("VAR_CALC"), High("VAR_CALC"), 0, kNone, 0, kNone,
                                          0, kNone));
  // SEN_BOOST has no conversion map, so words 4 and 5 hold the pair of a missing variable.
  EXPECT_EQ(Summary(5)[4], 0);
  EXPECT_EQ(Summary(5)[5], kNone);
  // Not connected: neutral words.
  EXPECT_THAT(SummaryTail(7), ElementsAre(kNone, 0, 0, kNone, 0, kNone, 0, kNone, 0, kNone));
}

// What a broken rule leaves: the check stops (the text variable is left as it was), describes
// the channel use as an error, or goes on to the summary words of a connected measurement.
enum class Outcome { Stops, DescribedAsError, Summarised };

// One measurement made to break a rule.
struct RuleCase {
  const char* label;
  // Changes the setup before it is loaded, so the first check already sees the broken rule.
  std::function<void(InputsSetup&)> spoil;
  std::string measurement;  // whose words and description are looked at
  // In the order they are reported. More than one line means that the check went on after the
  // first error of the measurement.
  std::vector<int> lines;   // the measurement's report lines
  Outcome outcome;
  // Read for Outcome::Summarised alone; the other outcomes are compared with kNeutralTail, so
  // their cases leave it out.
  Words tail = {};  // summary words 6 to 15 of a summarised measurement
  friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }
};

const Words kNeutralTail = {kNone, 0, 0, kNone, 0, kNone, 0, kNone, 0, kNone};
constexpr Outcome kStops = Outcome::Stops, kDescribed = Outcome::DescribedAsError, kSummarised = Outcome::Summarised;

// A measurement on an input channel of mask 0x8, its main measure given.
MeasurementSpec Switch(const std::string& name, std::uint32_t roles, std::int32_t listMask = 0,
                       std::optional<std::size_t> main = std::nullopt) {
  // The label is the name without "SEN_": "SEN_SHIFT" becomes "SHIFT". The name needs at least
  // those four characters, or substr throws.
  MeasurementSpec m = Measure(name, name.substr(4), 0x8008, code::kInput8, roles);
  m.listMask = listMask;
  // An index into the setup's measurements, not a name; without a value the switch has no main
  // measure.
  m.main = main;
  return m;
}

// Adding at the end keeps the indexes of the measurements already there, on which kGear and kSpare
// rely.
void Append(InputsSetup& s, MeasurementSpec m) { s.measurements.push_back(std::move(m)); }

// Indexes in EveryChannelKind: the gear position is on the automatic channel, which the row 3
// cases need, and the spare is not connected, which makes it an inactive main measure for row 4.
const std::size_t kGear = 4, kSpare = 7;

// The report is compared whole, so a case must break its own rule and no other by accident. Flags
// 0x40 on SEN_ENGINE are meant to give two lines: the mode does not suit the channel (18021) and
// the teeth byte is 0 (18030). Where something is used twice, the error is listed under the later,
// appended measurement, not under the first user.
const RuleCase kRuleCases[] = {
    {"row 1: a channel the channel-type table lacks",
     [](InputsSetup& s) { s.Measurement("SEN_WATER").channel = 0x1FF; }, "SEN_WATER", {18020}, kDescribed},
    {"row 2: a channel type the measurement does not allow",
     [](InputsSetup& s) { s.Measurement("SEN_OIL").channel = code::kAnalog1; }, "SEN_OIL", {18026}, kStops},
    {"row 3: a switch on a gear position measured by speed",
     [](InputsSetup& s) { Append(s, Switch("SEN_SHIFT", 0, 0, kGear)); }, "SEN_SHIFT", {18045}, kStops},
    {"row 3: a paddle up switch on it", [](InputsSetup& s) { Append(s, Switch("SEN_UP", 0, Bit(kSug), kGear)); }, "SEN_UP",
     {18046}, kStops},
    {"row 3: a neutral switch on it",
     [](InputsSetup& s) { Append(s, Switch("SEN_NEUTRAL", 0, Bit(kSng) | Bit(kSag), kGear)); }, "SEN_NEUTRAL", {18048}, kStops},
    {"row 4: a main measure that is not active", [](InputsSetup& s) { Append(s, Switch("SEN_BANK2", 0, 0, kSpare)); },
     "SEN_BANK2", {18038}, kStops},
    {"row 4: a sensor whose precedence is not respected",
     [](InputsSetup& s) { Append(s, Switch("SEN_AFTER", 0, Bit(kTex) | Bit(kSwg), kSpare)); }, "SEN_AFTER", {18039}, kStops},
    {"row 4: an automatic gear switch",
     [](InputsSetup& s) { Append(s, Switch("SEN_AUTO", 0, Bit(kSag), kSpare)); }, "SEN_AUTO", {18044}, kStops},
    {"row 5: a gear position measured by speed with a replacement",
     [](InputsSetup& s) { s.Measurement("SEN_GEAR").flags = 0x1; }, "SEN_GEAR", {18050}, kStops},
    {"row 6: a paddle switch activated without its reference",
     [](InputsSetup& s) { Append(s, Switch("SEN_DOWN", 0x40000)); }, "SEN_DOWN", {18052}, kStops},
    {"row 7: a paddle switch not activated with its reference",
     [](InputsSetup& s) {
       // Role 0x20000 marks the reference that a paddle switch of role 0x40000 goes with. Row 6
       // has the switch without it, this case has it without the switch, and both give 18052. The
       // |= keeps the roles the water temperature already has.
       s.Measurement("SEN_WATER").roles |= 0x20000;
       Append(s, Switch("SEN_DOWN", 0x40000));
       // Switch gives a connected channel, so the switch is disconnected once it is in the setup.
       // The rule has to be checked for a measurement that is not connected too.
       s.Measurement("SEN_DOWN").channel = code::kNotConnected;
     },
     "SEN_DOWN", {18052}, kStops},
    {"row 8: an automatic gear switch without paddles", [](InputsSetup& s) { Append(s, Switch("SEN_AUTO", 0x80000)); },
     "SEN_AUTO", {18054}, kStops},
    {"row 8: a neutral switch without paddles",
     [](InputsSetup& s) { Append(s, Switch("SEN_NEUTRAL", 0x80000, Bit(kSng))); }, "SEN_NEUTRAL", {18053}, kStops},
    {"row 9: activated while reference A is not automatic",
     [](InputsSetup& s) {
       // Role 0x1000 makes the water temperature reference A. It is on an analog channel, not the
       // automatic one, so the connected follower of role 0x2000 is wrong.
       s.Measurement("SEN_WATER").roles |= 0x1000;
       Append(s, Switch("SEN_FOLLOW", 0x2000));
     },
     "SEN_FOLLOW", {18036}, kStops},
    {"row 9: activated without reference B", [](InputsSetup& s) { Append(s, Switch("SEN_FOLLOW", 0x8000)); },
     "SEN_FOLLOW", {18036}, kStops},
    {"row 10: not activated while reference B is automatic",
     [](InputsSetup& s) {
       // The gear position is on the automatic channel, so as reference B (role 0x4000) it calls
       // for its follower of role 0x8000. This is the reverse of row 9, where the follower is
       // there without the reference.
       s.Measurement("SEN_GEAR").roles |= 0x4000;
       Append(s, Switch("SEN_FOLLOW", 0x8000));
       s.Measurement("SEN_FOLLOW").channel = code::kNotConnected;
     },
     "SEN_FOLLOW", {18037}, kStops},
    {"row 11: no calculation variable", [](InputsSetup& s) { s.Measurement("SEN_BOOST").input = ""; }, "SEN_BOOST",
     {18024}, kDescribed},
    {"row 11: a calculation variable of another list", [](InputsSetup& s) { s.Measurement("SEN_BOOST").input = "VAR_REPL"; },
     "SEN_BOOST", {18025}, kDescribed},
    {"row 12: no communication variable", [](InputsSetup& s) { s.Measurement("SEN_NET").input = ""; }, "SEN_NET", {18022},
     kDescribed},
    {"row 12: a communication variable of another list",
     [](InputsSetup& s) { s.Measurement("SEN_NET").input = "VAR_SCALE"; }, "SEN_NET", {18023}, kDescribed},
    {"row 12: a communication variable used twice",
     [](InputsSetup& s) {
       MeasurementSpec second = Measure("SEN_NET2", "Second network", 0xC004, code::kTransmission);
       // The variable SEN_NET already uses. It comes from the right list, so the second use is the
       // one thing wrong.
       second.input = "COM_1A";
       Append(s, second);
     },
     "SEN_NET2", {18027}, kDescribed},
    {"row 13: a speed channel used twice",
     [](InputsSetup& s) {
       MeasurementSpec second = Measure("SEN_CAM", "Cam speed", 0x80C0, code::kInductive);
       // 0x180 is the inductive mode with one tooth, valid in itself, so the line can come from
       // nothing but the channel shared with SEN_ENGINE.
       second.flags = 0x80 | 1 << 8;
       Append(s, second);
     },
     "SEN_CAM", {18029}, kDescribed},
    {"row 13b: a Hall sensor on an inductive channel without teeth",
     [](InputsSetup& s) { s.Measurement("SEN_ENGINE").flags = 0x40; }, "SEN_ENGINE", {18021, 18030}, kDescribed},
    {"row 13b: more teeth than the limit",
     [](InputsSetup& s) { s.Measurement("SEN_ENGINE").flags = static_cast<std::uint16_t>(200 << 8 | 0x80); }, "SEN_ENGINE",
     {18030}, kDescribed},
    {"row 13b: no sensor mode", [](InputsSetup& s) { s.Measurement("SEN_ENGINE").flags = 60 << 8; }, "SEN_ENGINE",
     {18021}, kDescribed},
    {"row 16: an input channel used twice",
     [](InputsSetup& s) { Append(s, Measure("SEN_AIR", "Air temperature", 0x8004, code::kAnalog0)); }, "SEN_AIR", {18028},
     kDescribed},
    {"row 16: forced to analogic without the role",
     [](InputsSetup& s) { s.Measurement("SEN_CLUTCH").flags = 0x80; }, "SEN_CLUTCH", {18051}, kDescribed},
    {"J2: a lines scale input of another list", [](InputsSetup& s) { s.Measurement("SEN_ENGINE").input = "VAR_REPL"; },
     "SEN_ENGINE", {18031}, kSummarised, {code::kInductive, 60 << 8 | 0x80, 0, kNone, 0, kNone, 0, kNone, 0, kNone}},
    {"J3: a replacement the measurement does not allow", [](InputsSetup& s) { s.Measurement("SEN_OIL").flags = 0x81; },
     "SEN_OIL", {18034}, kSummarised, {code::kResistive, 0x81, 0, kNone, 0, kNone, 0, kNone, 0, kNone}},
    {"J3: a replacement variable used twice",
     [](InputsSetup& s) {
       MeasurementSpec air = Measure("SEN_AIR", "Air temperature", 0x8004, code::kAnalog1, 0x1);
       // SEN_AIR takes over the clutch's channel. Left connected, the clutch would add the error
       // of an input channel used twice.
       s.Measurement("SEN_CLUTCH").channel = code::kNotConnected;
       air.flags = 0x1;
       // SEN_WATER already has this replacement variable.
       air.replacement = "VAR_REPL";
       // The expected tail ends in 0, 0, the limits of SEN_AIR's record: a wrong variable clears
       // its own pair and the limits still follow. The case before ends in 0, kNone, as a
       // replacement that is not allowed neutralises the whole strategy.
       Append(s, air);
     },
     "SEN_AIR", {18035}, kSummarised, {code::kAnalog1, 0x1, 0, kNone, 0, kNone, 0, kNone, 0, 0}},
};

class RuleBroken : public Homogeneity, public ::testing::WithParamInterface<RuleCase> {};

// Checks for each case the report, the table's error mark, the description, the summary words and
// the refusal to save.
TEST_P(RuleBroken, IsListedUnderTheMeasurementAndLeavesErrors) {
  InputsSetup setup = EveryChannelKind();
  GetParam().spoil(setup);
  Load(setup);
  // Set after Load and before Run, so that a check that stops early can be told from one that
  // writes a description.
  Item(GetParam().measurement + "_TXT").comment = "before";
  Run();
  std::string label = Item(GetParam().measurement).label;
  // The report shows labels in capitals. The cast to unsigned char is needed because toupper is
  // undefined for negative char values.
  for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::string> rows{label};
  for (const std::string& line : Lines(GetParam().lines)) rows.push_back(line);
  rows.emplace_back();
  EXPECT_THAT(Rows(), ElementsAreArray(rows));
  EXPECT_EQ(Item(kEcuTable).errorMark, 1);
  // The position in the spoilt setup is also the position in the summary, appended measurements
  // included. The search has no end test, so a case must name a measurement that is in its setup.
  std::size_t i = 0;
  while (setup.measurements[i].name != GetParam().measurement) ++i;
  switch (GetParam().outcome) {
    case Outcome::Stops:
      EXPECT_EQ(Item(GetParam().measurement + "_TXT").comment, "before");
      EXPECT_THAT(SummaryTail(i), ElementsAreArray(kNeutralTail));
      break;
    case Outcome::DescribedAsError:
      // An error description replaces the text as well as the comment, so no pin or variable name
      // of an earlier state remains.
      EXPECT_EQ(Description(GetParam().measurement),
                std::make_pair(std::string("Configuration error or unknown configuration"), std::string()));
      EXPECT_THAT(SummaryTail(i), ElementsAreArray(kNeutralTail));
      break;
    case Outcome::Summarised: EXPECT_THAT(SummaryTail(i), ElementsAreArray(GetParam().tail)); break;
  }
  // One faulty measurement is enough to refuse the save, with the same -3 as a table of unknown
  // format.
  Call("SAVSETSEN", kConfigTable);
  EXPECT_THAT(Refusals(), ElementsAre(-3));
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleBroken, ::testing::ValuesIn(kRuleCases));

// The strategy's words chosen before an error stay; the activation is checked after a wrong
// replacement variable, and the limits follow.
TEST_F(Homogeneity, AStrategyErrorNeutralisesOnlyItsOwnWords) {
  InputsSetup setup = EveryChannelKind();
  // VAR_SCALE is a known variable but not one of the replacement list, which gives 18032. It also
  // frees VAR_REPL for the clutch below, which would otherwise be reported as used twice.
  setup.Measurement("SEN_WATER").replacement = "VAR_SCALE";
  setup.Measurement("SEN_CLUTCH").flags = 0x3;
  setup.Measurement("SEN_CLUTCH").roles = 0x1;
  setup.Measurement("SEN_CLUTCH").replacement = "VAR_REPL";
  // A communication variable cannot activate a replacement: 18033. The valid replacement chosen
  // before it must survive.
  setup.Measurement("SEN_CLUTCH").activation = "COM_1A";
  setup.Measurement("SEN_CLUTCH").blackOut = 7;
  LoadAndRun(setup);
  EXPECT_THAT(Rows(), ElementsAre("WATER TEMPERATURE", Line(18032), "", "CLUTCH SWITCH", Line(18033), ""));
  // Words 10 and 11, the replacement pair, are neutral, while the activation pair and the limits
  // 125 and 4900 come through.
  EXPECT_THAT(SummaryTail(0), ElementsAre(code::kAnalog0, 0x3, 0, kNone, 0, kNone, Low("VAR_ACT"), High("VAR_ACT"), 125,
                                          4900));
  // The mirror image: the replacement pair stays, the activation pair is neutral and the black-out
  // of 7 still arrives in word 14.
  EXPECT_THAT(SummaryTail(8), ElementsAre(code::kAnalog1, 0x3, 0, kNone, Low("VAR_REPL"), High("VAR_REPL"), 0, kNone, 7,
                                          0));
  // A fixed replacement value: the value in word 11, then the activation.
  EcuWord(Set(), 8, 6) = 0;
  // Record words 6 and 7 are the replacement pair. With 0 in the low word and 321 in the high one
  // they name no variable, and the summary takes them over as 0, 321.
  EcuWord(Set(), 8, 7) = 321;
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(SummaryTail(8), ElementsAre(code::kAnalog1, 0x3, 0, kNone, 0, 321, 0, kNone, 7, 0));
  // The new replacement does not cure the activation variable, so the clutch keeps its line.
  EXPECT_THAT(Rows(), ElementsAre("WATER TEMPERATURE", Line(18032), "", "CLUTCH SWITCH", Line(18033), ""));
}

// A consistent table gives the status variables of speed measurements the texts of set A and
// those of sensors with an error strategy (role 0x2) set B, while they are measured and not
// activated by a variable; the others lose theirs. A table with errors leaves them as they are.
TEST_F(Homogeneity, TheStatusValueTextsFollowTheMeasurementsKindAndChannel) {
  // Indexed by the status value, whose bits add up: 1 invalid input, 2 accel-decel, 4 speed, 8
  // intermittent. Value 13 = 8 + 4 + 1 reads "Intermittent  invalid input and speed exceeded". The
  // double spaces belong to the expected texts.
  const std::vector<std::string> kSetA = {"No error", "Invalid input", "Accel-decel exceeded",
      "Invalid input and accel-decel exceeded", "Speed exceeded", "Invalid input and speed exceeded",
      "Accel-decel and speed exceeded", "Invalid input and accel-decel and speed exceeded", "Intermittent error",
      "Intermittent invalid input", "Intermittent  accel-decel exceeded",
      "Intermittent invalid input and accel-decel exceeded", "Intermittent  speed exceeded",
      "Intermittent  invalid input and speed exceeded", "Intermittent  accel-decel and speed exceeded",
      "Intermittent  invalid input and accel-decel and speed exceeded"};
  // The same indexing with other meanings: 1 is a missing sensor, 2 and 4 both a damaged one, 8
  // intermittent. So 2, 4 and 6 share a text, and so do 3, 5 and 7.
  const std::vector<std::string> kSetB = {"No error", "Sensor missing", "Sensor damaged", "Sensor missing or damaged",
      "Sensor damaged", "Sensor missing or damaged", "Sensor damaged", "Sensor missing or damaged",
      "Intermittent error", "Sensor missing intermittenly", "Sensor damaged intermittenly",
      "Sensor missing or damaged intermittenly", "Sensor damaged intermittenly",
      "Sensor missing or damaged intermittenly", "Sensor damaged intermittenly",
      "Sensor missing or damaged intermittenly"};
  InputsSetup setup = EveryChannelKind();
  // Assigned, not added: the clutch has role 0x2 and no other.
  setup.Measurement("SEN_CLUTCH").roles = 0x2;  // measured, no activation variable
  setup.Measurement("SEN_SPARE").roles = 0x2;   // not connected
  Load(setup);
  // Without an old text the empty list expected below would prove nothing about clearing.
  Item("SEN_SPARE").valueTexts = {"old"};
  Run();
  EXPECT_THAT(Item("SEN_ENGINE").valueTexts, ElementsAreArray(kSetA));
  EXPECT_THAT(Item("SEN_CLUTCH").valueTexts, ElementsAreArray(kSetB));
  EXPECT_THAT(Sent(ClearValueTexts, "SEN_WATER"), SizeIs(1));  // activated by a variable
  EXPECT_THAT(Item("SEN_SPARE").valueTexts, IsEmpty());
  EXPECT_THAT(Sent(SetValueTexts, "SEN_WHEEL"), IsEmpty());  // a speed measurement that never takes set A
  EXPECT_THAT(Sent(ClearValueTexts, "SEN_WHEEL"), IsEmpty());
  EXPECT_THAT(Sent(SetValueTexts, "SEN_OIL"), IsEmpty());

  // The first check has already set and cleared texts; the counts below must cover the second
  // check alone.
  host.ClearLog();
  // Makes the table inconsistent, so the status texts must be neither set nor cleared, not even
  // for the measurements that are still correct.
  EcuWord(Set(), 1, 2) = code::kAnalog0;  // the oil temperature on the water's channel
  Call("TABSETSEN", kEcuTable);
  EXPECT_THAT(host.Requests(SetValueTexts), IsEmpty());
  EXPECT_THAT(host.Requests(ClearValueTexts), IsEmpty());
}

}  // namespace
}  // namespace inputs_test
