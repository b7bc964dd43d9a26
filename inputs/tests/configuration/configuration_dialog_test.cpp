// The inputs configuration dialog as a person uses it: the two lists and their cells, the cell
// editor's choices and the words they write, the check codes and their commentaries, OK and
// Cancel, the measurements' activity shown to the host, and the context help.
#include <gmock/gmock.h>

#include <functional>

#include "actions_fixture.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr COLORREF kRed = RGB(255, 0, 0);
// These number the records of the ECU table, not the rows of a list. The engine speed, record 2,
// is shown in the speed list, so later measurements sit one row higher in the measurement list:
// boost is record 5 but row 4, the spare record 7 but row 6.
constexpr std::size_t kWater = 0, kOil = 1, kEngine = 2, kBoost = 5, kSpare = 7, kCount = 9;
// Columns count from 0, and column 0 holds the measurement's title.
constexpr int kChannelColumn = 1, kUseColumn = 2, kCommentary = 3;                        // list 1089
// The speed list shares columns 1 and 2 with the other list, but two more columns push its
// commentary from 3 to 5.
constexpr int kTeethColumn = 3, kLinesScaleColumn = 4, kSpeedCommentary = 5;              // list 1090
constexpr std::uint32_t kProtectedList = 1 << kPid;

// A cell of a list as a person reads it.
std::string Cell(Ui list, int row, int column) { return Narrow(list.Rows().at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column))); }

// A test queues its steps first and BeginSetting then opens the dialog and runs them, so whatever
// a step copies into the test's locals can be checked once BeginSetting returns. The dialog's
// controls can only be read inside a step. A step, or the last of several, has to end the dialog
// itself.
class ConfigurationDialog : public ActionTest {
 protected:
  // Opens the dialog on the setup; the step runs in it, then the dialog is cancelled.
  void Open(const InputsSetup& setup, std::function<void(Ui)> step) {
    Start(setup);
    // The step has to be queued before BeginSetting, which returns only when the dialog has ended.
    Step(std::move(step));
    BeginSetting();
  }
  Words Committed() const {
    // The last write of the ECU table counts as the committed one. An empty result means that
    // nothing was written, which tests check before they take a record out of it.
    std::vector<Words> writes = Writes(kEcuTable);
    return writes.empty() ? Words() : writes.back();
  }
  // The ECU inputs table the data set was built with.
  Words Built() const { return built_; }
  // The variables have their ranges, the dialog's panel reads them.
  void Start(const InputsSetup& setup) {
    // This Start hides the base class's, which has to run first because it creates the data set
    // that the next lines read and change.
    ActionTest::Start(setup);
    // The copy is taken before the dialog opens, so a later commit to the host's table leaves it
    // as it was and tests can compare the two.
    built_ = Item(kEcuTable).words;
    // Only variables without a range get the full 16-bit one; a range that the setup gave is kept.
    for (host::Item& item : Set().items)
      if (item.kind == host::ItemKind::Variable && !item.range) item.range = std::pair{0, 0xFFFF};
  }
  // Collects, in the order sent, the values of the SetDataEnabled requests for one name: 1 for
  // active, 0 for inactive. Repeats are kept, so {0, 1} reads as switched off by a choice and then
  // restored.
  std::vector<std::int32_t> EnabledSent(const std::string& name) const {
    std::vector<std::int32_t> sent;
    for (const auto& r : Sent(SetDataEnabled, name)) sent.push_back(r.SentInt());
    return sent;
  }

 private:
  Words built_;
};

// The records start in their cleared forms, so an OK after one choice changes that one record and
// nothing else. With records that still hold stale words, OK would clean those too and the
// comparison of the remaining table in Choices would fail.
InputsSetup Inputs() { return Normalised(EveryChannelKind()); }

TEST_F(ConfigurationDialog, SplitsTheMeasurementsBetweenTheTwoLists) {
  std::vector<std::vector<CString>> measurements, speeds;
  Open(Inputs(), [&](Ui dialog) {
    // Only the title is kept, so this test depends on the split and the order of the rows and not
    // on what the other cells show.
    for (const auto& row : dialog.Item(IDC_MEASUREMENT_LIST).Rows()) measurements.push_back({row[0]});
    for (const auto& row : dialog.Item(IDC_SPEED_LIST).Rows()) speeds.push_back({row[0]});
    PressCancel(dialog);
  });
  // The wheel speed may use a speed channel but never receives status texts A: list 1089.
  EXPECT_THAT(measurements, ElementsAre(ElementsAre(L"Water temperature"), ElementsAre(L"Oil temperature"),
                                        ElementsAre(L"Wheel speed"), ElementsAre(L"Gear position"),
                                        ElementsAre(L"Boost"), ElementsAre(L"Fuel pressure"), ElementsAre(L"Spare"),
                                        ElementsAre(L"Clutch switch")));
  EXPECT_THAT(speeds, ElementsAre(ElementsAre(L"Engine speed")));
}

TEST_F(ConfigurationDialog, ShowsEachMeasurementsChannelItsUseAndItsCommentary) {
  std::vector<std::vector<CString>> rows, speed;
  Open(Inputs(), [&](Ui dialog) {
    rows = dialog.Item(IDC_MEASUREMENT_LIST).Rows();
    speed = dialog.Item(IDC_SPEED_LIST).Rows();
    PressCancel(dialog);
  });
  // The use column depends on the channel: it names the kind of measurement for an input, the
  // chosen variable for a calculation or a transmission, and stays empty for the gear position and
  // for a measurement not connected.
  const std::vector<std::vector<CString>> expected = {
      {L"Water temperature", L"Analog 1", L"Direct measurement", L"Analog input pin A1"},
      {L"Oil temperature", L"Resistive 1", L"Analogic measurement", L"Resistive input pin C1"},
      {L"Wheel speed", L"Speed 2", L"Frequency measurement", L"Hall speed pin D2"},
      {L"Gear position", L"Automatic", L"", L"Calculated from gearbox tailshaft speed ratio"},
      {L"Boost", L"Calculation", L"Calculated boost", L"From a calculation"},
      {L"Fuel pressure", L"Transmission", L"Ferolak pressure", L"From a Ferolak sensor"},
      {L"Spare", L"Not connected", L"", L"No channel"},
      {L"Clutch switch", L"Analog 2", L"Direct measurement", L"Analog input pin A2"}};
  EXPECT_EQ(rows, expected);
  // The sensor mode and the teeth both come from the flags word, with the teeth in its high byte:
  // 60 << 8 | 0x80 shows as "inductive" and "60".
  EXPECT_THAT(speed, ElementsAre(ElementsAre(L"Engine speed", L"Speed 1", L"inductive", L"60", L"Scale rpm",
                                             L"Inductive speed pin D1")));
}

// The cell editor's entries, as a person sees them when the cell is clicked. Closed without a
// choice after its highlight moved to another entry, it hides and the list stays as it was.
struct Filler {
  const char* what;
  std::function<void(InputsSetup&)> setup;
  // Row and column both count from 0.
  int list, row, column;
  std::vector<std::string> entries;
  // Index in the entries of the one highlighted when the editor opens, which is the cell's present
  // value where it is offered.
  int selected;
};

class Fillers : public ConfigurationDialog, public ::testing::WithParamInterface<Filler> {};

TEST_P(Fillers, OfferTheChoicesValidAtThatMoment) {
  InputsSetup setup = Inputs();
  GetParam().setup(setup);
  std::vector<std::string> entries;
  // No entry has the index -2, so the comparison fails if the step never reads the editor.
  int selected = -2;
  bool shown = false;
  std::vector<std::vector<CString>> before, after;
  Open(setup, [&](Ui dialog) {
    Ui list = dialog.Item(GetParam().list);
    // The rows are copied before the click so that the comparison after the dialog covers every
    // cell of the list, not just the one edited.
    before = list.Rows();
    list.ClickCell(GetParam().row, GetParam().column);
    Ui editor = dialog.Item(IDC_CELL_EDITOR);
    shown = editor.Visible();
    entries = Texts(editor.Entries());
    selected = editor.Selection();
    // Moves the highlight off the present choice: to the last entry if the first was selected,
    // otherwise to the first. With 60 teeth selected (index 59) it goes to index 0. Where there is
    // a single entry both are index 0 and the highlight stays.
    editor.Dismiss(selected == 0 ? static_cast<int>(entries.size()) - 1 : 0);
    EXPECT_FALSE(editor.Visible());
    after = list.Rows();
    PressCancel(dialog);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(after, before);
  EXPECT_EQ(entries, GetParam().entries);
  EXPECT_EQ(selected, GetParam().selected);
}

const auto kAsBuilt = [](InputsSetup&) {};
// Entry n stands at index n - 1, which is why 60 teeth are expected at selection 59.
std::vector<std::string> Numbers(int last) {
  std::vector<std::string> numbers;
  for (int n = 1; n <= last; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}
// Users of access level 6 have restricted rights: the context's level-5 flag is clear.
void Restricted(InputsSetup& s) { s.accessLevel = 6; }
// Adds the protected list's bit and leaves the variable's other list bits alone, so it remains a
// candidate where it was one. A name that matches no variable changes nothing.
void Protect(InputsSetup& s, const std::string& variable) {
  for (VariableSpec& v : s.variables)
    if (v.name == variable) v.listMask |= kProtectedList;
}

// The present value moves within the entries as candidates come and go: "Calculated boost" is at
// index 1 of three, but at 0 once a restricted user is no longer offered "Scale rpm". The teeth
// stop at 255 even under a limit of 1000, because 255 << 8 is 65280 and fits a 16-bit word, while
// 256 << 8 is 65536 and does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fillers,
    ::testing::Values(
        // Analog 2 is the clutch switch's.
        Filler{"free input channels", kAsBuilt, IDC_MEASUREMENT_LIST, 0, kChannelColumn, {"Analog 1", "Not connected"}, 0},
        Filler{"no free channel: not connected",
               [](InputsSetup& s) {
                 // Rows 0 to 7 are taken by the built measurements, so this one becomes row 8. It
                 // shares its channel with the next one added, which leaves it no free channel to
                 // offer.
                 s.measurements.push_back(Measure("SEN_A", "A", 0x10, code::kInput10));
                 s.measurements.push_back(Measure("SEN_B", "B", 0x10, code::kInput10));
               },
               IDC_MEASUREMENT_LIST, 8, kChannelColumn, {"Not connected"}, 0},
        Filler{"calculation candidates", kAsBuilt, IDC_MEASUREMENT_LIST, 4, kUseColumn,
               {"Scale rpm", "Calculated boost", "Error trigger"}, 1},
        Filler{"no calculation candidate",
               [](InputsSetup& s) {
                 // With this bit cleared on every variable no candidate is left, and the editor
                 // then shows one placeholder text rather than an empty list.
                 for (VariableSpec& v : s.variables) v.listMask &= ~Bit(kSel);
               },
               IDC_MEASUREMENT_LIST, 4, kUseColumn, {"NO AVAILABLE DATA"}, 0},
        Filler{"communication candidates another transmission leaves",
               [](InputsSetup& s) {
                 // This variable goes to the second transmission added below, so the row under
                 // test is not offered it. The next one stays free and is offered beside the row's
                 // own "Ferolak pressure".
                 s.variables.push_back({"COM_2B", Bit(kSic), "Ferolak temperature"});
                 s.variables.push_back({"COM_3C", Bit(kSic), "Ferolak speed"});
                 MeasurementSpec other = Measure("SEN_NET2", "Fuel temperature", 0xC004, code::kTransmission);
                 other.input = "COM_2B";
                 s.measurements.push_back(other);
               },
               IDC_MEASUREMENT_LIST, 5, kUseColumn, {"Ferolak pressure", "Ferolak speed"}, 0},
        Filler{"a protected calculation variable, restricted",
               [](InputsSetup& s) {
                 // Both conditions are needed. With the protection but full rights the channel can
                 // still be set to "Not connected"; with both, only the present value is offered.
                 Restricted(s);
                 Protect(s, "VAR_CALC");
               },
               IDC_MEASUREMENT_LIST, 4, kUseColumn, {"Calculated boost"}, 0},
        Filler{"the channel of a protected calculation variable, restricted",
               [](InputsSetup& s) {
                 Restricted(s);
                 Protect(s, "VAR_CALC");
               },
               IDC_MEASUREMENT_LIST, 4, kChannelColumn, {"Calculation"}, 0},
        Filler{"a protected communication variable, restricted",
               [](InputsSetup& s) {
                 Restricted(s);
                 Protect(s, "COM_1A");
               },
               IDC_MEASUREMENT_LIST, 5, kUseColumn, {"Ferolak pressure"}, 0},
        Filler{"the channel of a protected communication variable, restricted",
               [](InputsSetup& s) {
                 Restricted(s);
                 Protect(s, "COM_1A");
               },
               IDC_MEASUREMENT_LIST, 5, kChannelColumn, {"Transmission"}, 0},
        Filler{"a protected variable with full rights", [](InputsSetup& s) { Protect(s, "VAR_CALC"); },
               IDC_MEASUREMENT_LIST, 4, kChannelColumn, {"Calculation", "Not connected"}, 0},
        Filler{"restricted: protected candidates are not offered",
               [](InputsSetup& s) {
                 // Here the protected variable is not the one in use, so it drops out of the
                 // entries while the others can still be chosen.
                 Restricted(s);
                 Protect(s, "VAR_SCALE");
               },
               IDC_MEASUREMENT_LIST, 4, kUseColumn, {"Calculated boost", "Error trigger"}, 0},
        Filler{"forced input", kAsBuilt, IDC_MEASUREMENT_LIST, 1, kUseColumn,
               {"Resistive measurement", "Analogic measurement"}, 1},
        Filler{"sensor mode of an inductive channel", kAsBuilt, IDC_SPEED_LIST, 0, kUseColumn, {"inductive"}, 0},
        Filler{"sensor modes of a channel of both kinds",
               [](InputsSetup& s) { s.Measurement("SEN_ENGINE").channel = code::kSpeed0; },
               IDC_SPEED_LIST, 0, kUseColumn, {"Hall", "inductive"}, 1},
        Filler{"teeth up to the limit", kAsBuilt, IDC_SPEED_LIST, 0, kTeethColumn, Numbers(128), 59},
        Filler{"teeth: the high byte of a word holds no more than 255",
               [](InputsSetup& s) { s.teethLimit = 1000; }, IDC_SPEED_LIST, 0, kTeethColumn, Numbers(255), 59},
        Filler{"lines scale inputs", kAsBuilt, IDC_SPEED_LIST, 0, kLinesScaleColumn,
               {"NO DATA", "Scale rpm", "Calculated boost", "Error trigger"}, 1},
        Filler{"no lines scale input",
               [](InputsSetup& s) { s.Measurement("SEN_ENGINE").input.clear(); },
               IDC_SPEED_LIST, 0, kLinesScaleColumn, {"NO DATA", "Scale rpm", "Calculated boost", "Error trigger"}, 0}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// Cells that open no editor: the teeth of a speed measurement whose main measure is not active,
// the use of a measurement that has no choice of it, of a measurement not connected.
TEST_F(ConfigurationDialog, SomeCellsOpenNoEditor) {
  InputsSetup setup = Inputs();
  // Main measures are named by record number, so 7 is the spare although its row is 6.
  setup.Measurement("SEN_ENGINE").main = 7;  // the spare, not connected: code 4
  std::vector<bool> opened;
  Open(setup, [&](Ui dialog) {
    // The cells are clicked in turn in one dialog, and the editor's visibility is noted after each
    // click, so the result shows which cell opened it.
    for (auto [list, row, column] : {std::tuple{IDC_SPEED_LIST, 0, kTeethColumn}, std::tuple{IDC_MEASUREMENT_LIST, 0, kUseColumn},
                                     std::tuple{IDC_MEASUREMENT_LIST, 6, kUseColumn}}) {
      dialog.Item(list).ClickCell(row, column);
      opened.push_back(dialog.Item(IDC_CELL_EDITOR).Visible());
    }
    PressCancel(dialog);
  });
  EXPECT_THAT(opened, ElementsAre(false, false, false));
}

// A channel of another mask keeps only the error strategy bits of the flags: the sensor mode and
// the teeth are gone, the fixed replacement value stays.
TEST_F(ConfigurationDialog, AChannelOfAnotherMaskKeepsOnlyTheStrategyBits) {
  InputsSetup setup = Inputs();
  MeasurementSpec& engine = setup.Measurement("SEN_ENGINE");
  // This role bit goes with the fixed value set below. The clutch switch, given a fixed value and
  // flag 0x1 without any role added, is refused with text 18034.
  engine.roles |= 0x2;
  // The word is 0x3C81: 60 teeth in the high byte, 0x80 for inductive and 0x1 for the replacement
  // strategy. After the change of channel only 0x1 may be left, so the row shows 0 teeth and no
  // known sensor mode.
  engine.flags = static_cast<std::uint16_t>(60 << 8 | 0x80 | 0x1);
  engine.fixedValue = 100;
  std::vector<std::string> entries, row;
  int replacement = -1;
  Open(setup, [&](Ui dialog) {
    dialog.Item(IDC_SPEED_LIST).ClickCell(0, kChannelColumn);
    entries = Texts(dialog.Item(IDC_CELL_EDITOR).Entries());
    dialog.Item(IDC_CELL_EDITOR).Choose(L"Speed 3");
    // The row and the panel are read after the choice and before the cancel, so they show the
    // dialog's working copy and not committed data.
    row = Texts(dialog.Item(IDC_SPEED_LIST).Rows()[0]);
    replacement = dialog.Item(IDC_REPLACEMENT).Selection();
    PressCancel(dialog);
  });
  // Speed 2 is the wheel speed's.
  EXPECT_THAT(entries, ElementsAre("Speed 1", "Speed 3", "Speed 4", "Not connected"));
  // Both the sensor mode and the teeth are now invalid. The commentary has room for one error, and
  // the sensor mode's comes before the one for missing teeth.
  EXPECT_THAT(row, ElementsAre("Engine speed", "Speed 3", "???", "0", "", Line(18021)));
  EXPECT_EQ(replacement, 1) << "the fixed value is still chosen";
}

// Each choice and the record words it writes, committed by OK.
struct ChoiceCase {
  const char* what;
  std::function<void(InputsSetup&)> setup;
  // The entry is an index into the editor's choices at that moment, so it depends on which
  // candidates the setup leaves.
  int list, row, column, entry;
  // The record number in the table, which differs from the row: boost is row 4 and record 5.
  std::size_t measurement;
  // A value of -2 stands for the upper 16 bits of the identifier, as -1 does for the lower 16.
  // Table words are unsigned, so neither can be mistaken for a real expected word.
  std::vector<std::pair<int, std::int32_t>> words;  // record word -> value; -1 for the identifier named below
  std::string variable;
};

class Choices : public ConfigurationDialog, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choices, WriteTheirRecordWords) {
  InputsSetup setup = Inputs();
  GetParam().setup(setup);
  Open(setup, [](Ui dialog) {
    dialog.Item(GetParam().list).ClickCell(GetParam().row, GetParam().column);
    dialog.Item(IDC_CELL_EDITOR).Choose(GetParam().entry);
    PressOk(dialog);
  });
  // If nothing was committed, the first message box's text is printed, which tells why OK was
  // refused. The check has to stop the test here, as there would be no record to read.
  ASSERT_FALSE(Committed().empty()) << Narrow(CString(BoxTexts().empty() ? "" : BoxTexts()[0].c_str()));
  const Words record = Record(Committed(), kCount, GetParam().measurement);
  const std::int32_t id = GetParam().variable.empty() ? 0 : IdOf(Set(), GetParam().variable);
  for (auto [k, value] : GetParam().words) {
    // An identifier takes two table words, low half first: 0x00120034 is expected as 0x34 for -1
    // and as 0x12 for -2.
    const std::int32_t expected = value == -1 ? (id & 0xFFFF) : value == -2 ? (id >> 16) : value;
    EXPECT_EQ(record[static_cast<std::size_t>(k)], expected) << "word " << k;
  }
  // Nothing else of the table changed.
  Words others = Committed(), built = Built();
  // The records start after 2 words and 4 more for each measurement, here at word 38, and take 12
  // words each. For boost, record 5, that blanks words 98 to 109. The same words are blanked in
  // both tables, so the comparison that follows sees only the rest.
  for (std::size_t k = 0; k < 12; ++k) others[4 * kCount + 2 + 12 * GetParam().measurement + k] = 0;
  for (std::size_t k = 0; k < 12; ++k) built[4 * kCount + 2 + 12 * GetParam().measurement + k] = 0;
  EXPECT_EQ(others, built);
}

// Choices that touch the flags word must keep its other half. Entry 119 is 120 teeth and leaves
// 0x80 in place; Hall turns 0x80 into 0x40 and keeps the 60 teeth. An identifier that is not set
// is written as 0 and 0xFFFF, not as two zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, Choices,
    ::testing::Values(
        ChoiceCase{"not connected", kAsBuilt, IDC_MEASUREMENT_LIST, 0, kChannelColumn, 1, kWater,
                   {{word::kChannel, 0xFFFF}, {word::kFlags, 0}, {word::kReplacementLow, 0}, {word::kReplacementHigh, 0xFFFF},
                    {word::kBlackOut, 0}, {word::kShortCircuit, 0xFFFF}}, ""},
        ChoiceCase{"a calculation variable", kAsBuilt, IDC_MEASUREMENT_LIST, 4, kUseColumn, 2, kBoost,
                   {{word::kInputLow, -1}, {word::kInputHigh, -2}}, "VAR_ACT"},
        ChoiceCase{"resistive", kAsBuilt, IDC_MEASUREMENT_LIST, 1, kUseColumn, 0, kOil, {{word::kFlags, 0}}, ""},
        ChoiceCase{"Hall",
                   [](InputsSetup& s) { s.Measurement("SEN_ENGINE").channel = code::kSpeed0; },
                   IDC_SPEED_LIST, 0, kUseColumn, 0, kEngine, {{word::kFlags, 60 << 8 | 0x40}}, ""},
        ChoiceCase{"teeth", kAsBuilt, IDC_SPEED_LIST, 0, kTeethColumn, 119, kEngine, {{word::kFlags, 120 << 8 | 0x80}}, ""},
        ChoiceCase{"no lines scale input", kAsBuilt, IDC_SPEED_LIST, 0, kLinesScaleColumn, 0, kEngine,
                   {{word::kInputLow, 0}, {word::kInputHigh, 0xFFFF}}, ""}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// The first error of each measurement in its row's commentary, red unless the row is selected.
struct CodeCase {
  const char* what;
  std::function<void(InputsSetup&)> setup;
  int list, row;
  // The text expected in the commentary column, where each case has one message even if several
  // words of the record are wrong.
  std::string commentary;
  std::string channel, use;
};

class CheckCodes : public ConfigurationDialog, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CheckCodes, ShowTheFirstErrorInRed) {
  InputsSetup setup = Inputs();
  GetParam().setup(setup);
  // The two lists keep their commentary in different columns, 5 and 3.
  const int commentary = GetParam().list == IDC_SPEED_LIST ? kSpeedCommentary : kCommentary;
  std::string text, channel, use;
  // Zero is black, so the check for red fails if the step never reads the cell.
  COLORREF colour = 0, channelColour = 0;
  Open(setup, [&](Ui dialog) {
    Ui list = dialog.Item(GetParam().list);
    text = Cell(list, GetParam().row, commentary);
    channel = Cell(list, GetParam().row, kChannelColumn);
    use = Cell(list, GetParam().row, kUseColumn);
    colour = list.CellColour(GetParam().row, commentary);
    channelColour = list.CellColour(GetParam().row, kChannelColumn);
    // OK is pressed to show that one error in one row blocks the whole commit. The cancel after it
    // is what ends the dialog.
    PressOk(dialog);  // refused: the dialog stays open
    PressCancel(dialog);
  });
  EXPECT_EQ(text, GetParam().commentary);
  EXPECT_EQ(channel, GetParam().channel);
  EXPECT_EQ(use, GetParam().use);
  EXPECT_EQ(colour, kRed);
  // Just the commentary is coloured; the channel cell of the same row is not.
  EXPECT_NE(channelColour, kRed);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nInputs configuration cannot be used by the ECU\nPlease first correct the "
                                      "remaining errors"));
  EXPECT_THAT(Writes(kEcuTable), IsEmpty());
}

// Some cases hold two errors to fix which one is shown: with a sensor mode that the channel does
// not allow and no teeth, text 18021 wins over 18030. With the gear position as main measure the
// commentary stays the channel's ordinary text, yet it is red and OK is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCodes,
    ::testing::Values(
        CodeCase{"unknown channel", [](InputsSetup& s) { s.Measurement("SEN_SPARE").channel = 0x123; },
                 IDC_MEASUREMENT_LIST, 6, Line(18020), "???", ""},
        CodeCase{"channel type not allowed", [](InputsSetup& s) { s.Measurement("SEN_SPARE").channel = code::kInput8; },
                 IDC_MEASUREMENT_LIST, 6, Line(18026), "Input 8", ""},
        CodeCase{"a main measure not active, by list",
                 [](InputsSetup& s) {
                   // Record 7 is the spare, which is not connected and so cannot serve as an
                   // active main measure.
                   s.Measurement("SEN_WATER").main = 7;
                   s.Measurement("SEN_WATER").listMask = Bit(kTex);
                 },
                 IDC_MEASUREMENT_LIST, 0, Line(18039), "Analog 1", ""},
        CodeCase{"a main measure not active, in the speed list: not by list",
                 [](InputsSetup& s) {
                   // The same two settings as in the case before give text 18038 here and not
                   // 18039, since the row is in the speed list.
                   s.Measurement("SEN_ENGINE").main = 7;
                   s.Measurement("SEN_ENGINE").listMask = Bit(kTex);
                 },
                 IDC_SPEED_LIST, 0, Line(18038), "Speed 1", ""},
        CodeCase{"a gear position measured by speed as main measure, in the speed list: the channel's comment",
                 [](InputsSetup& s) { s.Measurement("SEN_ENGINE").main = 4; },
                 IDC_SPEED_LIST, 0, "Inductive speed pin D1", "Speed 1", "inductive"},
        CodeCase{"no teeth", [](InputsSetup& s) { s.Measurement("SEN_ENGINE").flags = 0x80; },
                 IDC_SPEED_LIST, 0, Line(18030), "Speed 1", "inductive"},
        CodeCase{"two measurements on one analogue channel",
                 [](InputsSetup& s) { s.Measurement("SEN_CLUTCH").channel = code::kAnalog0; },
                 IDC_MEASUREMENT_LIST, 7, Line(18028), "Analog 1", "???"},
        CodeCase{"a calculation variable that is no candidate",
                 [](InputsSetup& s) { s.Measurement("SEN_BOOST").input = "COM_1A"; },
                 IDC_MEASUREMENT_LIST, 4, Line(18024), "Calculation", "???"},
        CodeCase{"a communication variable outside its list",
                 [](InputsSetup& s) { s.Measurement("SEN_NET").input = "VAR_CALC"; },
                 IDC_MEASUREMENT_LIST, 5, Line(18022), "Transmission", "???"},
        CodeCase{"a sensor mode the channel does not allow and no teeth",
                 [](InputsSetup& s) { s.Measurement("SEN_ENGINE").flags = 0x40; },
                 IDC_SPEED_LIST, 0, Line(18021), "Speed 1", "???"},
        CodeCase{"a replacement variable that is no candidate",
                 [](InputsSetup& s) { s.Measurement("SEN_WATER").replacement = "VAR_ACT"; },
                 IDC_MEASUREMENT_LIST, 0, Line(18032), "Analog 1", "Direct measurement"},
        CodeCase{"a replacement variable used twice",
                 [](InputsSetup& s) {
                   MeasurementSpec& clutch = s.Measurement("SEN_CLUTCH");
                   // The role has to be added for the error wanted here to show. A replacement
                   // that the measurement does not allow is a different error, text 18034.
                   clutch.roles |= 0x1;
                   clutch.flags = 0x1;
                   // The water temperature already uses this variable as its replacement; the
                   // error appears on the later of the two rows.
                   clutch.replacement = "VAR_REPL";
                 },
                 IDC_MEASUREMENT_LIST, 7, Line(18035), "Analog 2", "Direct measurement"},
        CodeCase{"an activation variable that is no candidate",
                 [](InputsSetup& s) { s.Measurement("SEN_WATER").activation = "VAR_REPL"; },
                 IDC_MEASUREMENT_LIST, 0, Line(18033), "Analog 1", "Direct measurement"},
        CodeCase{"an activation variable that is no candidate, with a fixed value",
                 [](InputsSetup& s) {
                   // The variable is cleared so that the fixed value is the replacement. The
                   // activation variable is checked in either form and gives the same text, 18033.
                   s.Measurement("SEN_WATER").replacement.clear();
                   s.Measurement("SEN_WATER").fixedValue = 80;
                   s.Measurement("SEN_WATER").activation = "VAR_REPL";
                 },
                 IDC_MEASUREMENT_LIST, 0, Line(18033), "Analog 1", "Direct measurement"},
        CodeCase{"a replacement the measurement does not allow",
                 [](InputsSetup& s) {
                   // The strategy bit is set but no role is added to permit it, so the replacement
                   // itself is the error.
                   s.Measurement("SEN_CLUTCH").flags = 0x1;
                   s.Measurement("SEN_CLUTCH").fixedValue = 5;
                 },
                 IDC_MEASUREMENT_LIST, 7, Line(18034), "Analog 2", "Direct measurement"},
        CodeCase{"a lines scale input that is no candidate",
                 [](InputsSetup& s) { s.Measurement("SEN_ENGINE").input = "COM_1A"; },
                 IDC_SPEED_LIST, 0, Line(18031), "Speed 1", "inductive"}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// The commentary of the row a person has selected is drawn as selected, not red.
TEST_F(ConfigurationDialog, TheSelectedRowIsNotRed) {
  InputsSetup setup = Inputs();
  // The first analogue channel is the water temperature's, so row 7 shares it and carries an error
  // that would be drawn red.
  setup.Measurement("SEN_CLUTCH").channel = code::kAnalog0;
  COLORREF selected = 0, other = 0;
  Start(setup);
  Step([](Ui dialog) { dialog.Item(IDC_MEASUREMENT_LIST).ClickCell(7, 0); });
  // The colour is read in a step of its own, after the one that selected the row. The click on row
  // 0 then moves the selection away, and the third step finds row 7 red again.
  Step([&](Ui dialog) {
    selected = dialog.Item(IDC_MEASUREMENT_LIST).CellColour(7, kCommentary);
    dialog.Item(IDC_MEASUREMENT_LIST).ClickCell(0, 0);
  });
  Step([&](Ui dialog) {
    other = dialog.Item(IDC_MEASUREMENT_LIST).CellColour(7, kCommentary);
    PressCancel(dialog);
  });
  BeginSetting();
  EXPECT_NE(selected, kRed);
  EXPECT_EQ(other, kRed);
}

// A not connected measurement with stale words, and speed words on an input channel: OK commits
// the cleaned records.
TEST_F(ConfigurationDialog, OkCommitsTheNormalisedTable) {
  InputsSetup setup = EveryChannelKind();  // the builder's records, not all in their cleared forms
  MeasurementSpec& spare = setup.Measurement("SEN_SPARE");
  spare.flags = 0xFF;
  spare.input = "VAR_SCALE";
  spare.replacement = "VAR_REPL";
  spare.activation = "VAR_ACT";
  spare.blackOut = 7;
  spare.shortCircuit = 8;
  // The word is 0x0530. The clutch switch is on an analogue input, where neither teeth nor these
  // bits have a meaning, so OK is expected to write 0.
  setup.Measurement("SEN_CLUTCH").flags = static_cast<std::uint16_t>(5 << 8 | 0x30);  // teeth and bits 0x30
  Open(setup, PressOk);
  // All records are cleaned in a single write of the table, not in one write for each record.
  ASSERT_THAT(Writes(kEcuTable), SizeIs(1));
  const Words none = {0, 0xFFFF};
  // The first two words stay as built. The channel becomes 0xFFFF, the flags 0, and the four pairs
  // after them 0 and 0xFFFF: the input, the replacement, the activation and the two limits.
  EXPECT_THAT(Record(Committed(), kCount, kSpare),
              ElementsAreArray(Words{Record(Built(), kCount, kSpare)[0], Record(Built(), kCount, kSpare)[1], 0xFFFF, 0, 0,
                                     0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
  EXPECT_EQ(Record(Committed(), kCount, 8)[word::kFlags], 0);
  // Without a replacement: its words and the limits in their cleared forms.
  const Words oil = Record(Committed(), kCount, kOil);
  // These are the last six words of the record, from the replacement to the short circuit limit.
  // The flags come before them and are checked separately.
  EXPECT_EQ(Words(oil.begin() + word::kReplacementLow, oil.end()), (Words{0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
  EXPECT_EQ(oil[word::kFlags], 0x80) << "forced to analogic stays";
  // The water temperature keeps its strategy.
  EXPECT_EQ(Record(Committed(), kCount, kWater), Record(Built(), kCount, kWater));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// Cancel shows the host the activity of every measurement as the dialog opened; each channel
// choice showed it at once.
TEST_F(ConfigurationDialog, CancelRestoresEveryMeasurementsActivity) {
  InputsSetup setup = Inputs();
  Start(setup);
  // The states are set after Start and before the dialog opens, so they are what the dialog finds.
  // Cancel must then send 0 for these two: it restores the state found and does not simply switch
  // everything on.
  Item("SEN_SPARE").enabled = 0;
  Item("SEN_CLUTCH").enabled = 0;
  // The dialog cannot learn this measurement's state when it opens, so it has nothing to restore
  // for it.
  host.Fail(GetDataEnabled, ResultDataError, "SEN_GEAR");
  Step([](Ui dialog) {
    for (int row : {0, 7}) {
      dialog.Item(IDC_MEASUREMENT_LIST).ClickCell(row, kChannelColumn);
      dialog.Item(IDC_CELL_EDITOR).Choose(L"Not connected");
    }
    // The spare is not connected already, and choosing the same again still sends its activity
    // once.
    dialog.Item(IDC_MEASUREMENT_LIST).ClickCell(6, kChannelColumn);
    dialog.Item(IDC_CELL_EDITOR).Choose(L"Not connected");
    PressCancel(dialog);
  });
  BeginSetting();
  // The choice sends 0 and the cancel sends back the 1 found at opening. The oil temperature,
  // which no choice touched, gets only the one value from the cancel.
  EXPECT_THAT(EnabledSent("SEN_WATER"), ElementsAre(0, 1));
  EXPECT_THAT(EnabledSent("SEN_CLUTCH"), ElementsAre(0, 0));
  EXPECT_THAT(EnabledSent("SEN_SPARE"), ElementsAre(0, 0));
  EXPECT_THAT(EnabledSent("SEN_OIL"), ElementsAre(1));
  EXPECT_THAT(EnabledSent("SEN_GEAR"), IsEmpty()) << "a state the host could not give is not written";
  EXPECT_THAT(Writes(kEcuTable), IsEmpty());
}

// Every other end that commits nothing shows the opening activity again too: the host's cancel,
// a failed commit, an OK that changed nothing, Escape.
struct Exit {
  const char* what;
  // Runs after the data set exists and before the dialog opens, the moment to make a later host
  // call fail.
  std::function<void(ConfigurationDialog&, host::HostBehaviour&, host::TestHost&)> before;
  // Runs inside the dialog after the clutch switch was disconnected. It does nothing where the
  // host is to end the dialog.
  std::function<void(Ui)> close;
  std::vector<std::int32_t> clutch;  // the activity of the clutch switch sent, in order
};

class ExitsWithoutCommit : public ConfigurationDialog, public ::testing::WithParamInterface<Exit> {};

TEST_P(ExitsWithoutCommit, RestoreTheActivity) {
  Start(Inputs());
  GetParam().before(*this, *behaviour, host);
  // Every case first disconnects the clutch switch, so there is a changed activity to put back and
  // the first value sent is 0.
  Step([](Ui dialog) {
    dialog.Item(IDC_MEASUREMENT_LIST).ClickCell(7, kChannelColumn);
    dialog.Item(IDC_CELL_EDITOR).Choose(L"Not connected");
    GetParam().close(dialog);
  });
  // The name selects the extra step, so it must match the case's text exactly. That case closes
  // nothing itself, and the dialog stays open until the host calls RSTSETSEN. The step is queued
  // after the choice so that the cancel finds a changed dialog.
  if (std::string(GetParam().what) == "the host's cancel")
    HostStep([this] { behaviour->Call("RSTSETSEN", "SETSEN_1"); });
  BeginSetting();
  EXPECT_EQ(EnabledSent("SEN_CLUTCH"), GetParam().clutch);
  EXPECT_THAT(EnabledSent("SEN_OIL"), ElementsAre(1));
  // Whichever way the dialog ends, the action is reported as ended exactly once.
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
}

// A commit that the host refuses counts as no commit, so it sends 0 and then 1 like a cancel. The
// unchanged OK sends 0, 1, 1: disconnected, connected again by the second choice, then the opening
// state restored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitsWithoutCommit,
    ::testing::Values(
        Exit{"the host's cancel", [](ConfigurationDialog&, host::HostBehaviour&, host::TestHost&) {}, [](Ui) {}, {0, 1}},
        Exit{"a failed commit",
             [](ConfigurationDialog&, host::HostBehaviour&, host::TestHost& h) { h.Fail(WriteData, ResultDataError, kEcuTable); },
             PressOk, {0, 1}},
        Exit{"an OK that changed nothing", [](ConfigurationDialog&, host::HostBehaviour&, host::TestHost&) {},
             [](Ui dialog) {
               // Putting the clutch switch back on its own channel makes the table equal to the
               // one at opening, so OK has nothing to write.
               dialog.Item(IDC_MEASUREMENT_LIST).ClickCell(7, kChannelColumn);
               dialog.Item(IDC_CELL_EDITOR).Choose(L"Analog 2");
               PressOk(dialog);
             },
             {0, 1, 1}},
        Exit{"Escape", [](ConfigurationDialog&, host::HostBehaviour&, host::TestHost&) {},
             [](Ui dialog) { dialog.PressEscape(); }, {0, 1}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(ConfigurationDialog, ACommittedTableKeepsTheActivityItShows) {
  Open(Inputs(), [](Ui dialog) {
    dialog.Item(IDC_MEASUREMENT_LIST).ClickCell(0, kChannelColumn);
    dialog.Item(IDC_CELL_EDITOR).Choose(L"Not connected");
    PressOk(dialog);
  });
  // Only the choice's 0 is sent. A second value would mean that the opening activity was restored
  // over a committed table.
  EXPECT_THAT(EnabledSent("SEN_WATER"), ElementsAre(0));
  EXPECT_THAT(Writes(kEcuTable), SizeIs(1));
}

// Help on the lists and on the strategy panel; none on the buttons.
TEST_F(ConfigurationDialog, HelpByControl) {
  std::vector<std::size_t> shown;
  Open(Inputs(), [&](Ui dialog) {
    // The number of popups is noted after each key press, so the list of counts shows which
    // control gave none: at OK, the sixth, the count stays at 5.
    for (int id : {IDC_MEASUREMENT_LIST, IDC_SPEED_GROUP, IDC_FIXED_TRACK, IDC_SHORT_TITLE, IDC_STRATEGY_TITLE, IDOK,
                   IDC_REPLACEMENT_GROUP}) {
      dialog.Item(id).PressF1();
      shown.push_back(desktop.HelpPopups().size());
    }
    PressCancel(dialog);
  });
  EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5, 5, 6));
  // The test has to stop here if popups are missing, because the lines below index into them. The
  // third, index 2, came from the fixed value's track bar and shows the strategy panel's help.
  ASSERT_THAT(desktop.HelpPopups(), SizeIs(6));
  EXPECT_EQ(desktop.HelpPopups()[0].text.substr(0, 22), "ECU MEASUREMENTS LIST:");
  EXPECT_EQ(desktop.HelpPopups()[2].text.substr(0, 27), "MEASUREMENT ERROR STRATEGY:");
}

// On machines of generation 3 or less the lists repaint themselves after a scroll.
TEST_F(ConfigurationDialog, ListsRepaintAfterAScrollOnOldMachines) {
  InputsSetup setup = Inputs();
  Load(setup);
  // The generation is set before the host behaviour is built and run, which is why this test takes
  // these steps itself instead of calling Start. 3 is the highest generation that still needs the
  // repaint.
  Set().machine.generation = 3;
  behaviour.emplace(host, plovar, machine, host::HostTimings{});
  Run();
  int before = 0, after = 0;
  Step([&](Ui dialog) {
    // Paints made while the dialog opened are counted too, so only the difference across the
    // scroll tells, and it must be exactly one.
    before = dialog.Item(IDC_SPEED_LIST).PaintCount();
    dialog.Item(IDC_SPEED_LIST).ScrollList();
    after = dialog.Item(IDC_SPEED_LIST).PaintCount();
    PressCancel(dialog);
  });
  BeginSetting();
  EXPECT_EQ(after, before + 1);
}

}  // namespace
}  // namespace inputs_test
