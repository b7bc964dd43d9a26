// The error strategy panel of the inputs configuration dialog: what it offers and enables for the
// selected measurement, its ranges and value texts, and the words its choices, sliders and
// up-down controls write.
#include <gmock/gmock.h>

#include <functional>

#include "actions_fixture.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// SEN_WATER's record index and the number of records in a written ECU table. Record needs both to
// cut one measurement's words out of the whole table.
constexpr std::size_t kWater = 0, kCount = 9;
constexpr std::uint32_t kProtectedList = 1 << kPid;

// A combo box: enabled or not, its entries with the selected one starred.
std::string Combo(Ui combo) {
  // Gives for example "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION]". The star goes to
  // the entry whose index equals Selection(), so a combo that reports -1 gets no star and a case
  // expecting one fails.
  std::string text = combo.Enabled() ? "enabled [" : "disabled [";
  const std::vector<CString> entries = combo.Entries();
  for (std::size_t k = 0; k < entries.size(); ++k)
    text += (k ? "|" : "") + std::string(static_cast<int>(k) == combo.Selection() ? "*" : "") + Narrow(entries[k]);
  return text + "]";
}

// A trackbar's range and position, and the value text beside it.
std::string Value(Ui dialog, int track, int label) {
  // The snapshot holds the trackbar's own empty text as two quotes. Cutting three characters from
  // there drops the quotes and the space behind them, so the result starts with "range=", or with
  // "disabled range=" when the trackbar is disabled.
  std::string snapshot = dialog.Item(track).Snapshot();
  snapshot = snapshot.substr(snapshot.find("\"\"") + 3);
  // Keeps the trackbar's line alone. Without a line break find returns npos and the whole rest is
  // kept.
  snapshot = snapshot.substr(0, snapshot.find('\n'));
  // The label's state is added apart from the trackbar's, so a fully disabled pair reads "disabled
  // range=0..65535 position=0 "" disabled": the first word is the trackbar's, the last the
  // label's.
  return snapshot + " \"" + Narrow(dialog.Item(label).Text()) + "\"" + (dialog.Item(label).Enabled() ? "" : " disabled");
}

// The panel as a person reads it.
std::vector<std::string> Panel(Ui dialog) {
  auto text = [&dialog](int id) { return Narrow(dialog.Item(id).Text()); };
  // The order is fixed, since the cases compare all eight strings and other tests pick them by
  // index: 0 title, 1 replacement, 2 fixed value, 3 activation, 4 and 5 the black-out note and
  // value, 6 and 7 the short circuit note and value.
  return {text(IDC_STRATEGY_TITLE),
          Combo(dialog.Item(IDC_REPLACEMENT)),
          Value(dialog, IDC_FIXED_TRACK, IDC_FIXED_VALUE),
          Combo(dialog.Item(IDC_ACTIVATION)),
          text(IDC_BLACKOUT_TITLE) + ": " + text(IDC_BLACKOUT_NOTE),
          Value(dialog, IDC_BLACKOUT_TRACK, IDC_BLACKOUT_VALUE),
          text(IDC_SHORT_TITLE) + ": " + text(IDC_SHORT_NOTE),
          Value(dialog, IDC_SHORT_TRACK, IDC_SHORT_VALUE)};
}

const std::string kStandard = "STANDARD ERROR STRATEGY";
// No star is included, so "*" + kTriggers reads as the full list with its first entry, the
// standard trigger, selected. A case with another trigger selected has to spell its list out.
const std::string kTriggers = "STANDARD ERROR TRIGGER|Scale rpm|Calculated boost|Error trigger";

// Fixture that prepares the host's data, queues the steps and then opens the dialog. The steps run
// inside Open, so a test may capture its locals by reference and check them once Open has
// returned.
class StrategyPanel : public ActionTest {
 protected:
  // The inputs with their ranges, defaults and value texts, an input frequency range beyond 16
  // bits; then the dialog with the row selected.
  void Open(const InputsSetup& setup, int list, int row, std::function<void(Ui)> step,
            std::function<void(Ui)> next = nullptr) {
    // The frequency limits are put into the data set before Run starts the plug-in, while ranges,
    // defaults and value texts follow after it. All of them are in place before BeginSetting opens
    // the dialog.
    Load(setup);
    Set().userValues["MIN_INPFRQ"] = 20;
    // Above 65535 on purpose: the frequency case expects the upper bound to be cut to 65535,
    // giving "range=20..65535".
    Set().userValues["MAX_INPFRQ"] = 70000;
    behaviour.emplace(host, plovar, machine, host::HostTimings{});
    Run();
    // Gives 0..65535 to each variable that has no range yet and leaves one that is already set.
    // The lines below then narrow the three items whose bounds the cases check.
    for (host::Item& item : Set().items)
      if (item.kind == host::ItemKind::Variable && !item.range) item.range = std::pair{0, 0xFFFF};
    Item("SEN_WATER").range = std::pair{0, 150};
    Item("SEN_WATER").defaultValue = 80;
    // Values with a text here are shown by it, others as plain digits: 80 reads "80 C" but 100
    // reads "100". The third key is the signed form, 0x8000 plus the value. It serves the lambda
    // limit, where a stored 50 is expected as "0.05", without the padding and the plus sign.
    Item("SEN_WATER").formats = {{80, "80 C"}, {150, "150 C"}, {0x8000 + 50, "  +0.05"}};
    Item("VAR_ACT").range = std::pair{0, 4000};
    Item("VAR_ACT").formats = {{125, "0.125 V"}};
    Item("VAR_CALC").range = std::pair{0, 4000};
    Item("VAR_CALC").formats = {{125, "0.125 bar"}};
    // Selecting the row is a step of its own, so the test's step finds the panel already filled
    // for that measurement.
    Step([list, row](Ui dialog) { dialog.Item(list).ClickCell(row, 0); });
    Step(std::move(step));
    if (next) Step(std::move(next));
    // Has to come last: the steps queued above are carried out while the dialog it opens is up.
    BeginSetting();
  }
  Words Committed() const {
    // The last table written counts, as it holds the final state. Without a write the result is
    // empty instead of a failing back() on an empty vector.
    std::vector<Words> writes = Writes(kEcuTable);
    return writes.empty() ? Words() : writes.back();
  }
};

InputsSetup Inputs() { return Normalised(EveryChannelKind()); }

// One row of the table: a change applied to fresh inputs before loading, the list and row to
// click, and the eight strings expected in Panel's order.
struct PanelCase {
  const char* what;
  std::function<void(InputsSetup&)> setup;
  int list, row;
  std::vector<std::string> panel;
};

class Panels : public StrategyPanel, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(Panels, OfferAndEnableByRolesChannelRightsAndRecord) {
  InputsSetup setup = Inputs();
  GetParam().setup(setup);
  std::vector<std::string> panel;
  // The panel is read before anything in it is touched, so the expected strings show what opening
  // and selecting alone make of the stored record.
  Open(setup, GetParam().list, GetParam().row, [&panel](Ui dialog) {
    panel = Panel(dialog);
    PressCancel(dialog);
  });
  EXPECT_THAT(panel, ElementsAreArray(GetParam().panel));
}

const std::string kDisabledValue = "disabled range=0..65535 position=0 \"\" disabled";
const std::string kCustom = "Black-out error: Black-out error custom triggering";
const std::string kCustomShort = "Short circuit error: Short circuit error custom triggering";

// The cases are named by index because their descriptions contain spaces and punctuation, which
// googletest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, Panels,
    ::testing::Values(
        PanelCase{"a replacement and an activation variable",
                  [](InputsSetup&) {},
                  IDC_MEASUREMENT_LIST, 0,
                  {"ERROR STRATEGY on \"Water temperature\"",
                   "enabled [STANDARD ERROR STRATEGY|FIXED VALUE SELECTION|*Pilot replacement]", kDisabledValue,
                   "enabled [STANDARD ERROR TRIGGER|Scale rpm|Calculated boost|*Error trigger]",
                   "Black-out error: Limit value of trigger \"Error trigger\" before black-out error triggering",
                   "range=0..4000 position=125 \"0.125 V\"",
                   "Short circuit error: Limit value of trigger \"Error trigger\" before short circuit error triggering",
                   "range=0..4000 position=4000 \"4000\""}},
        PanelCase{"no error strategy: a stored replacement is cleared at once",
                  [](InputsSetup& s) {
                    // Flag bit 0 stands for a replacement and bit 1 for an activation variable, so
                    // this record claims both, with a fixed value of 5. The panel must still show
                    // the standard entries, disabled, before any choice is made.
                    s.Measurement("SEN_CLUTCH").flags = 0x3;
                    s.Measurement("SEN_CLUTCH").fixedValue = 5;
                  },
                  IDC_MEASUREMENT_LIST, 7,
                  {"ERROR STRATEGY on \"Clutch switch\"", "disabled [*" + kStandard + "]", kDisabledValue,
                   "disabled [*" + kTriggers + "]", kCustom, kDisabledValue, kCustomShort, kDisabledValue}},
        PanelCase{"a gear position on the automatic channel",
                  [](InputsSetup& s) { s.Measurement("SEN_GEAR").roles |= 0x1; },
                  IDC_MEASUREMENT_LIST, 3,
                  {"ERROR STRATEGY on \"Gear position\"", "disabled [*" + kStandard + "]", kDisabledValue,
                   "disabled [*" + kTriggers + "]", kCustom, kDisabledValue, kCustomShort, kDisabledValue}},
        PanelCase{"a fixed value out of the range is brought to its bound; lambda with the standard trigger",
                  [](InputsSetup& s) {
                    // With the replacement name cleared the fixed value counts: 500 lies above the
                    // range 0..150 and is shown as 150, "150 C". Clearing the activation selects
                    // the standard trigger, which brings up the lambda notes and their own range
                    // 0..1000 for the black-out word.
                    MeasurementSpec& water = s.Measurement("SEN_WATER");
                    water.replacement.clear();
                    water.fixedValue = 500;
                    water.activation.clear();
                    water.blackOut = 50;
                    water.shortCircuit = 3000;
                  },
                  IDC_MEASUREMENT_LIST, 0,
                  {"ERROR STRATEGY on \"Water temperature\"",
                   "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION|Pilot replacement]",
                   "range=0..150 position=150 \"150 C\"", "enabled [*" + kTriggers + "]",
                   "Lambda error: Richness minimum movement before error", "range=0..1000 position=50 \"0.05\"",
                   "Lambda error: Maximum gap time for movement before error, in milliseconds",
                   "range=0..65535 position=3000 \"3000\""}},
        PanelCase{"strategy bits 3 are no lambda: an analogue input's own limits",
                  [](InputsSetup& s) {
                    // Same measurement with other role bits: the notes now name the analogue input
                    // and both limits run 0..5000. The stored 125 stays, and 9000 is brought down
                    // to 5000.
                    MeasurementSpec& water = s.Measurement("SEN_WATER");
                    water.roles = 0x3;
                    water.replacement.clear();
                    water.fixedValue = 100;
                    water.activation.clear();
                    water.blackOut = 125;
                    water.shortCircuit = 9000;
                  },
                  IDC_MEASUREMENT_LIST, 0,
                  {"ERROR STRATEGY on \"Water temperature\"",
                   "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION|Pilot replacement]",
                   "range=0..150 position=100 \"100\"", "enabled [*" + kTriggers + "]",
                   "Black-out error: Limit value of input \"Analog 1\" before black-out error triggering",
                   "range=0..5000 position=125 \"125\"",
                   "Short circuit error: Limit value of input \"Analog 1\" before short circuit error triggering",
                   "range=0..5000 position=5000 \"5000\""}},
        PanelCase{"a speed measurement of status texts A: no limits of its own",
                  [](InputsSetup& s) {
                    // Bit 0 is added to the flags so that the fixed value 10 counts as the chosen
                    // replacement. The limits stay disabled at the ends of the word range, 0 and
                    // 65535, with no value text.
                    MeasurementSpec& engine = s.Measurement("SEN_ENGINE");
                    engine.roles |= 0x1;
                    engine.flags |= 0x1;
                    engine.fixedValue = 10;
                  },
                  IDC_SPEED_LIST, 0,
                  {"ERROR STRATEGY on \"Engine speed\"",
                   "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION|Pilot replacement]",
                   "range=0..65535 position=10 \"10\"", "enabled [*" + kTriggers + "]",
                   "Black-out error: Limit value of input \"Speed 1\" before black-out error triggering",
                   "disabled range=0..65535 position=0 \"\" disabled",
                   "Short circuit error: Limit value of input \"Speed 1\" before short circuit error triggering",
                   "disabled range=0..65535 position=65535 \"\" disabled"}},
        PanelCase{"a frequency measurement: the input frequency range, in 16 bits",
                  [](InputsSetup& s) {
                    // The stored black-out of 10 lies below MIN_INPFRQ and is raised to 20. The
                    // short circuit word 65535 already equals the cut upper bound and stays.
                    MeasurementSpec& wheel = s.Measurement("SEN_WHEEL");
                    wheel.roles |= 0x1;
                    wheel.flags = 0x1;
                    wheel.fixedValue = 10;
                    wheel.blackOut = 10;
                    wheel.shortCircuit = 65535;
                  },
                  IDC_MEASUREMENT_LIST, 2,
                  {"ERROR STRATEGY on \"Wheel speed\"",
                   "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION|Pilot replacement]",
                   "range=0..65535 position=10 \"10\"", "enabled [*" + kTriggers + "]",
                   "Black-out error: Limit value of input \"Speed 2\" before black-out error triggering",
                   "range=20..65535 position=20 \"20\"",
                   "Short circuit error: Limit value of input \"Speed 2\" before short circuit error triggering",
                   "range=20..65535 position=65535 \"65535\""}},
        PanelCase{"a measurement on calculation with the standard trigger: the calculation variable's limits",
                  [](InputsSetup& s) {
                    // The limits come from VAR_CALC's range 0..4000 and its texts: 125 reads
                    // "0.125 bar", while 9000 is brought to 4000, which has no text and reads as
                    // digits.
                    MeasurementSpec& boost = s.Measurement("SEN_BOOST");
                    boost.roles |= 0x1;
                    boost.flags = 0x1;
                    boost.fixedValue = 10;
                    boost.blackOut = 125;
                    boost.shortCircuit = 9000;
                  },
                  IDC_MEASUREMENT_LIST, 4,
                  {"ERROR STRATEGY on \"Boost\"",
                   "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION|Pilot replacement]",
                   "range=0..65535 position=10 \"10\"", "enabled [*" + kTriggers + "]",
                   "Black-out error: Limit value of input \"Calculated boost\" before black-out error triggering",
                   "range=0..4000 position=125 \"0.125 bar\"",
                   "Short circuit error: Limit value of input \"Calculated boost\" before short circuit error triggering",
                   "range=0..4000 position=4000 \"4000\""}},
        PanelCase{"restricted rights: the variables are shown, nothing can be changed",
                  [](InputsSetup& s) { s.accessLevel = 6; },
                  IDC_MEASUREMENT_LIST, 0,
                  {"ERROR STRATEGY on \"Water temperature\"",
                   "disabled [STANDARD ERROR STRATEGY|FIXED VALUE SELECTION|*Pilot replacement]", kDisabledValue,
                   "disabled [STANDARD ERROR TRIGGER|Scale rpm|Calculated boost|*Error trigger]",
                   "Black-out error: Limit value of trigger \"Error trigger\" before black-out error triggering",
                   "disabled range=0..4000 position=125 \"\" disabled",
                   "Short circuit error: Limit value of trigger \"Error trigger\" before short circuit error triggering",
                   "disabled range=0..4000 position=4000 \"\" disabled"}},
        PanelCase{"restricted rights on a protected calculation variable",
                  [](InputsSetup& s) {
                    // Protecting the variable this measurement is calculated from takes its limits
                    // away: the custom notes appear and the ranges fall back to a disabled
                    // 0..65535 instead of 0..4000. The trigger list is still expected to name the
                    // variable.
                    s.accessLevel = 6;
                    for (VariableSpec& v : s.variables)
                      if (v.name == "VAR_CALC") v.listMask |= kProtectedList;
                    s.Measurement("SEN_BOOST").roles |= 0x1;
                  },
                  IDC_MEASUREMENT_LIST, 4,
                  {"ERROR STRATEGY on \"Boost\"", "disabled [*STANDARD ERROR STRATEGY|FIXED VALUE SELECTION]",
                   kDisabledValue, "disabled [*" + kTriggers + "]", kCustom, kDisabledValue, kCustomShort,
                   kDisabledValue}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// Choosing the fixed value: the variable's default, its range and its text; the same entry again
// changes nothing.
TEST_F(StrategyPanel, TheFixedValueStartsAtTheVariablesDefault) {
  std::vector<std::string> panel;
  std::size_t defaults = 0;
  Open(Inputs(), IDC_MEASUREMENT_LIST, 0, [&](Ui dialog) {
    dialog.Item(IDC_REPLACEMENT).Choose(1);
    panel = Panel(dialog);
    // Counted inside the dialog, between the two choices, so that a second request caused by
    // repeating the entry would show. The total of 1 also proves that the default is not asked for
    // before the fixed value is chosen.
    defaults = Sent(GetDataDefault, "SEN_WATER").size();
    dialog.Item(IDC_REPLACEMENT).Choose(1);
    EXPECT_EQ(Sent(GetDataDefault, "SEN_WATER").size(), defaults) << "the same entry again";
    PressOk(dialog);
  });
  EXPECT_EQ(defaults, 1u);
  EXPECT_EQ(panel[1], "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION|Pilot replacement]");
  EXPECT_EQ(panel[2], "range=0..150 position=80 \"80 C\"");
  const Words water = Record(Committed(), kCount, kWater);
  // Bit 0 marks the replacement; bit 1 stays because the activation variable was not touched.
  EXPECT_EQ(water[word::kFlags], 0x3);
  // A fixed value is stored in the replacement pair with low word 0 and the value in the high
  // word, here 0 and 80. The pair 0, 0xFFFF means no replacement.
  EXPECT_EQ(water[word::kReplacementLow], 0);
  EXPECT_EQ(water[word::kReplacementHigh], 80);
}

// A list closed without a choice after its highlight moved to another entry shows the choice
// made before again, and OK writes that choice.
TEST_F(StrategyPanel, AListClosedWithoutAChoiceKeepsTheChoiceMadeBefore) {
  std::vector<std::string> chosen, dismissed;
  Open(Inputs(), IDC_MEASUREMENT_LIST, 0, [&](Ui dialog) {
    // Both choices differ from the stored ones, so falling back to the record's original entries
    // would be noticed as well as taking the highlighted entry 2.
    dialog.Item(IDC_REPLACEMENT).Choose(1);
    dialog.Item(IDC_ACTIVATION).Choose(0);
    chosen = Panel(dialog);
    EXPECT_TRUE(dialog.Item(IDC_REPLACEMENT).Dismiss(2));
    EXPECT_TRUE(dialog.Item(IDC_ACTIVATION).Dismiss(2));
    dismissed = Panel(dialog);
    PressOk(dialog);
  });
  // Compares the whole panel, so a dismissed list may not disturb the sliders, notes or value
  // texts either.
  EXPECT_EQ(dismissed, chosen);
  EXPECT_EQ(chosen[1], "enabled [STANDARD ERROR STRATEGY|*FIXED VALUE SELECTION|Pilot replacement]");
  EXPECT_EQ(chosen[3], "enabled [*" + kTriggers + "]");
  const Words water = Record(Committed(), kCount, kWater);
  EXPECT_EQ(water[word::kFlags], 0x1) << "the fixed value, the standard trigger";
  EXPECT_EQ(water[word::kReplacementHigh], 80);
  EXPECT_EQ(water[word::kActivationLow], 0);
  EXPECT_EQ(water[word::kActivationHigh], 0xFFFF);
}

// Host values that do not fit a word: a default and a range beyond 0..0xFFFF are brought to
// its bounds; a range whose minimum is above its maximum is no range.
TEST_F(StrategyPanel, HostValuesComeIntoTheWordsRange) {
  std::vector<std::string> values;
  Open(Inputs(), IDC_MEASUREMENT_LIST, 0, [&](Ui dialog) {
    // Changed inside the step because Open sets SEN_WATER's range and default itself. The bounds
    // -100 and 70000 become 0 and 65535, and the default 70000 becomes 65535.
    Item("SEN_WATER").range = std::pair{-100, 70000};
    Item("SEN_WATER").defaultValue = 70000;
    dialog.Item(IDC_REPLACEMENT).Choose(1);
    values.push_back(Value(dialog, IDC_FIXED_TRACK, IDC_FIXED_VALUE));
    // A reversed range is dropped, not swapped: the whole word range 0..65535 is used, and the
    // default -5 is raised to 0.
    Item("SEN_WATER").range = std::pair{200, 100};
    Item("SEN_WATER").defaultValue = -5;
    // The detour over the standard strategy is needed: choosing the fixed value again while it is
    // selected does nothing, so the new range and default would not be read.
    dialog.Item(IDC_REPLACEMENT).Choose(0);
    dialog.Item(IDC_REPLACEMENT).Choose(1);
    values.push_back(Value(dialog, IDC_FIXED_TRACK, IDC_FIXED_VALUE));
    PressCancel(dialog);
  });
  EXPECT_THAT(values, ElementsAre("range=0..65535 position=65535 \"65535\"", "range=0..65535 position=0 \"0\""));
}

// The trackbars and the up-down controls move the record's words within their ranges.
TEST_F(StrategyPanel, SlidersAndSpinsStepTheWords) {
  InputsSetup setup = Inputs();
  std::vector<std::string> values;
  // A later step sees what the paint after the drag made of it.
  Open(setup, IDC_MEASUREMENT_LIST, 0, [&](Ui dialog) {
    dialog.Item(IDC_BLACKOUT_TRACK).Drag(3999);
    dialog.Item(IDC_BLACKOUT_TRACK).Release();
  }, [&](Ui dialog) {
    values.push_back(Value(dialog, IDC_BLACKOUT_TRACK, IDC_BLACKOUT_VALUE));
    // One arrow press moves the word by 1, from 3999 to the maximum 4000. The next press must
    // leave it there.
    dialog.Item(IDC_BLACKOUT_SPIN).PressUpArrow();
    values.push_back(Value(dialog, IDC_BLACKOUT_TRACK, IDC_BLACKOUT_VALUE));
    dialog.Item(IDC_BLACKOUT_SPIN).PressUpArrow();  // at the maximum: nothing
    values.push_back(Value(dialog, IDC_BLACKOUT_TRACK, IDC_BLACKOUT_VALUE));
    // The short circuit limit starts at its maximum 4000, so a single step down gives 3999 and
    // shows that the two controls move separate words.
    dialog.Item(IDC_SHORT_SPIN).PressDownArrow();
    values.push_back(Value(dialog, IDC_SHORT_TRACK, IDC_SHORT_VALUE));
    PressOk(dialog);
  });
  EXPECT_THAT(values, ElementsAre("range=0..4000 position=3999 \"3999\"", "range=0..4000 position=4000 \"4000\"",
                                  "range=0..4000 position=4000 \"4000\"", "range=0..4000 position=3999 \"3999\""));
  const Words water = Record(Committed(), kCount, kWater);
  EXPECT_EQ(water[word::kBlackOut], 4000);
  EXPECT_EQ(water[word::kShortCircuit], 3999);
}

// The activation choices: the standard trigger clears the variable, the limits take the
// measurement's own input.
TEST_F(StrategyPanel, TheStandardTriggerClearsTheActivationVariable) {
  std::vector<std::string> panel;
  Open(Inputs(), IDC_MEASUREMENT_LIST, 0, [&](Ui dialog) {
    dialog.Item(IDC_ACTIVATION).Choose(0);
    panel = Panel(dialog);
    PressOk(dialog);
  });
  EXPECT_EQ(panel[3], "enabled [*" + kTriggers + "]");
  EXPECT_EQ(panel[4], "Lambda error: Richness minimum movement before error") << "the water temperature is a lambda";
  const Words water = Record(Committed(), kCount, kWater);
  // Only bit 1 goes; bit 0 stays, since the replacement variable is still selected. The activation
  // pair becomes 0, 0xFFFF, the form that names no variable.
  EXPECT_EQ(water[word::kFlags], 0x1);
  EXPECT_EQ(water[word::kActivationLow], 0);
  EXPECT_EQ(water[word::kActivationHigh], 0xFFFF);
}

// Back to the standard strategy: replacement, activation and limits in their cleared forms.
TEST_F(StrategyPanel, TheStandardStrategyClearsTheWholeStrategy) {
  Open(Inputs(), IDC_MEASUREMENT_LIST, 0, [](Ui dialog) {
    dialog.Item(IDC_REPLACEMENT).Choose(0);
    PressOk(dialog);
  });
  const Words water = Record(Committed(), kCount, kWater);
  // Compares everything from the flags word to the end of the record, so a stale word in any field
  // fails the test: flags 0, then four pairs of 0 and 0xFFFF.
  EXPECT_EQ(Words(water.begin() + word::kFlags, water.end()),
            (Words{0, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
}

}  // namespace
}  // namespace inputs_test
