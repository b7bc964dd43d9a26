// The map scale dialogs of the inputs: the lines scale input of a conversion map (INV) and the
// vertical scale variable of an average configuration block (MOD), as a person sees and uses
// them, and the words their OK writes.
#include <gmock/gmock.h>

#include <functional>

#include "actions_fixture.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr std::size_t kWater = 0, kEngine = 2, kCount = 9;
constexpr std::int32_t kProtectedList = 1 << kSxc;

// The two combos as a person sees them: the entries, the one selected, and whether it can be
// used.
struct Seen {
  std::vector<std::string> vertical;
  int selected = -1;
  std::vector<std::string> horizontal;
  bool horizontalEnabled = true, cancelEnabled = false;
  std::string caption;
};

Seen Look(Ui dialog) {
  return {Texts(dialog.Item(IDC_VERTICAL_INPUT).Entries()), dialog.Item(IDC_VERTICAL_INPUT).Selection(),
          Texts(dialog.Item(IDC_HORIZONTAL_INPUT).Entries()), dialog.Item(IDC_HORIZONTAL_INPUT).Enabled(),
          dialog.Item(IDCANCEL).Enabled(), Narrow(dialog.Text())};
}

// A second scale variable, one the host says is no configuration item, and the water
// temperature's average block; the engine speed's map takes the water temperature as its
// horizontal input.
InputsSetup Inputs() {
  InputsSetup s = Normalised(EveryChannelKind());
  s.variables.push_back({"VAR_SCALE2", Bit(kSel), "Scale gear"});
  s.variables.push_back({"VAR_OTHER", Bit(kSel), "Not usable"});
  s.Measurement("SEN_WATER").averageBlock = AverageBlock(0, 0xFFFF);
  return s;
}

class ScaleDialogs : public ActionTest {
 protected:
  void Start(const InputsSetup& setup = Inputs()) {
    ActionTest::Start(setup);
    Item("SEN_ENGINE_MAP").horizontalInput = IdOf(Set(), "SEN_WATER");
    Item("VAR_OTHER").flag10 = 0;
  }
  Seen Open(const std::string& beginExport, const std::string& map, std::function<void(Ui)> step) {
    Seen seen;
    Step([&seen, step](Ui dialog) {
      seen = Look(dialog);
      step(dialog);
    });
    BeginScale(beginExport, map);
    return seen;
  }
  Words EngineRecord() const { return Record(Writes(kEcuTable).at(0), kCount, kEngine); }
  std::vector<std::int32_t> Resolved() const {
    std::vector<std::int32_t> ids;
    for (const auto& r : host.Requests(GetDataName)) ids.push_back(r.SentInt());
    return ids;
  }
  std::uint16_t Low(const std::string& name) { return static_cast<std::uint16_t>(IdOf(Set(), name) & 0xFFFF); }
  std::uint16_t High(const std::string& name) { return static_cast<std::uint16_t>(IdOf(Set(), name) >> 16); }
};

const std::vector<std::string> kCandidates = {"NO DATA", "Scale rpm", "Calculated boost", "Error trigger", "Scale gear"};

TEST_F(ScaleDialogs, TheConversionMapDialogShowsTheCandidatesAndTheHorizontalInput) {
  Start();
  const Seen seen = Open("DEBINVSEN", "SEN_ENGINE_MAP", [](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Scale gear");
    PressOk(dialog);
  });
  EXPECT_EQ(seen.caption, "SEN_ENGINE_MAP ECU 8");
  EXPECT_EQ(seen.vertical, kCandidates);
  EXPECT_EQ(seen.selected, 1);
  EXPECT_THAT(seen.horizontal, ElementsAre("Water temperature"));
  EXPECT_FALSE(seen.horizontalEnabled);
  EXPECT_TRUE(seen.cancelEnabled);
  EXPECT_EQ(EngineRecord()[word::kInputLow], Low("VAR_SCALE2"));
  EXPECT_EQ(EngineRecord()[word::kInputHigh], High("VAR_SCALE2"));
}

// Choosing "NO DATA" writes the pair that names nothing.
TEST_F(ScaleDialogs, NoDataWritesThePairOfNone) {
  Start();
  Open("DEBINVSEN", "SEN_ENGINE_MAP", [](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(0);
    PressOk(dialog);
  });
  EXPECT_EQ(EngineRecord()[word::kInputLow], 0);
  EXPECT_EQ(EngineRecord()[word::kInputHigh], 0xFFFF);
}

// Without a lines scale input, or with one that is no longer a candidate, "NO DATA" is selected;
// the list closed without a choice after its highlight moved shows it again, and OK writes
// nothing: the variable stays.
struct Unchosen {
  const char* what;
  std::string input;
};

class UnchosenInput : public ScaleDialogs, public ::testing::WithParamInterface<Unchosen> {};

TEST_P(UnchosenInput, ShowsNoDataAndOkKeepsIt) {
  InputsSetup setup = Inputs();
  setup.Measurement("SEN_ENGINE").input = GetParam().input;
  Start(setup);
  int shown = -1;
  const Seen seen = Open("DEBINVSEN", "SEN_ENGINE_MAP", [&shown](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Dismiss(2);
    shown = dialog.Item(IDC_VERTICAL_INPUT).Selection();
    PressOk(dialog);
  });
  EXPECT_EQ(seen.selected, 0);
  EXPECT_EQ(shown, 0);
  EXPECT_THAT(Writes(kEcuTable), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnchosenInput,
                         ::testing::Values(Unchosen{"none", ""}, Unchosen{"no longer a candidate", "VAR_OTHER"}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// A drop-down closed without a choice after its highlight moved shows the last choice again.
TEST_F(ScaleDialogs, ADismissedDropDownShowsTheLastChoice) {
  Start();
  int shown = -1;
  Open("DEBINVSEN", "SEN_ENGINE_MAP", [&shown](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(3);
    dialog.Item(IDC_VERTICAL_INPUT).Dismiss(1);
    shown = dialog.Item(IDC_VERTICAL_INPUT).Selection();
    PressCancel(dialog);
  });
  EXPECT_EQ(shown, 3);
  EXPECT_THAT(Writes(kEcuTable), IsEmpty());
}

// A user of restricted access whose current variable is protected sees it alone and keeps it;
// protected variables are no candidates for such a user.
TEST_F(ScaleDialogs, ARestrictedUserKeepsAProtectedVariable) {
  InputsSetup setup = Inputs();
  setup.accessLevel = 6;
  for (VariableSpec& v : setup.variables)
    if (v.name == "VAR_SCALE" || v.name == "VAR_ACT") v.listMask |= kProtectedList;
  Start(setup);
  Item("SEN_CLUTCH_AVG").words = {10, 1, 2, Low("VAR_SCALE"), High("VAR_SCALE")};
  behaviour->Call("MODSETSEN", "SEN_CLUTCH_AVG");
  const Seen locked = Open("DEBMODSEN", "SEN_CLUTCH_AVGMAP", [](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(0);
    PressOk(dialog);
  });
  EXPECT_THAT(locked.vertical, ElementsAre("Scale rpm"));
  EXPECT_THAT(Writes("SEN_CLUTCH_AVG"), IsEmpty());
  const Seen free = Open("DEBMODSEN", "SEN_WATER_AVGMAP", PressCancel);
  EXPECT_THAT(free.vertical, ElementsAre("NO DATA", "Calculated boost", "Scale gear"));
}

// The horizontal input of -1 and the default block's vertical input are "NO DATA" without asking
// the host to name the identifier -1.
TEST_F(ScaleDialogs, AnAverageBlockNotCheckedCorrectStartsFromTheDefaultBlock) {
  InputsSetup setup = Inputs();
  setup.Measurement("SEN_CLUTCH").averageBlock = Words{12, 1, 2, 0, 0xFFFF, 0};  // 6 words: format unknown
  Start(setup);
  int shown = -1;
  const Seen seen = Open("DEBMODSEN", "SEN_CLUTCH_AVGMAP", [&shown](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Dismiss(2);
    shown = dialog.Item(IDC_VERTICAL_INPUT).Selection();
    dialog.PressEscape();  // Cancel is disabled: Escape does nothing
    PressOk(dialog);
  });
  EXPECT_EQ(seen.caption, "SEN_CLUTCH_AVG ECU 8");
  EXPECT_EQ(seen.vertical, kCandidates);
  EXPECT_EQ(seen.selected, 0);
  EXPECT_EQ(shown, 0) << "the list closed without a choice";
  EXPECT_THAT(seen.horizontal, ElementsAre("NO DATA"));
  EXPECT_FALSE(seen.cancelEnabled);
  EXPECT_THAT(Resolved(), ::testing::Not(::testing::Contains(-1)));
  EXPECT_THAT(Writes("SEN_CLUTCH_AVG"), ElementsAre(Words{10, 1, 2, 0, 0xFFFF}));
}

TEST_F(ScaleDialogs, TheAverageBlockTakesTheChosenVariable) {
  Start();
  const Seen seen = Open("DEBMODSEN", "SEN_WATER_AVGMAP", [](Ui dialog) {
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Error trigger");
    PressOk(dialog);
  });
  EXPECT_EQ(seen.selected, 0);
  EXPECT_TRUE(seen.cancelEnabled);
  EXPECT_THAT(Writes("SEN_WATER_AVG"), ElementsAre(Words{10, 1, 2, Low("VAR_ACT"), High("VAR_ACT")}));
}

// A table the host sent while the dialog was open stays as received: OK writes the lines scale
// input into it.
TEST_F(ScaleDialogs, ATableReceivedMeanwhileIsNotReverted) {
  Start();
  Step([this](Ui dialog) {
    EcuWord(Set(), kWater, word::kBlackOut) = 321;
    behaviour->Call("TABSETSEN", kEcuTable);
    dialog.Item(IDC_VERTICAL_INPUT).Choose(L"Scale gear");
    PressOk(dialog);
  });
  BeginScale("DEBINVSEN", "SEN_ENGINE_MAP");
  ASSERT_THAT(Writes(kEcuTable), SizeIs(1));
  EXPECT_EQ(Record(Writes(kEcuTable)[0], kCount, kWater)[word::kBlackOut], 321);
  EXPECT_EQ(EngineRecord()[word::kInputLow], Low("VAR_SCALE2"));
}

}  // namespace
}  // namespace inputs_test
