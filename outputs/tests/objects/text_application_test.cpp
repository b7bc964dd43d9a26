// The items of the command configuration text switched after every analysis: function,
// supervision and data items on or off by their entry's activity, dialog items' values added or
// removed; nothing while a command is of unknown form or not checked.
#include <gmock/gmock.h>

#include "objects_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;


class TextApplication : public ObjectsTest {
 protected:
  // A fuel pressure command 0x4001 (its parameter in range, or not), and the text.
  static OutputsSetup WithText(const std::string& text, std::uint16_t parameter = 4) {
    OutputsSetup setup;
    setup.Add(Command("CMD_FUEL", Record(0x4001, 0x8000, parameter)));
    setup.configText = text;
    setup.fncItems = {"F_ON", "F_OFF", "F"};
    setup.supItems = {"S_ON", "S_OFF"};
    setup.dlgItems = {"G_ON", "G_OFF", "G"};
    setup.dataItems = {{"D_ON"}, {"D_OFF"}};
    return setup;
  }
};

TEST_F(TextApplication, SwitchesEachEntrysItemsByItsActivity) {
  LoadWatched(WithText("CN0 = 0x4001 FNC = F_ON SUP = S_ON DAT = D_ON DLG = G_ON 5 "
                       "CN0 = 0x2006 FNC = F_OFF SUP = S_OFF DAT = D_OFF DLG = G_OFF 7"));
  Set().dlgItems["G_OFF"][7] = 0;
  Run();
  EXPECT_THAT(Switched(), ElementsAre("EnableFncItem F_ON <- 1", "EnableSupItem S_ON <- 1", "SetDataEnabled D_ON <- 1",
                                      "FindDlgEntry G_ON <- 5", "AddDlgEntry G_ON <- 5,0", "EnableFncItem F_OFF <- 0",
                                      "EnableSupItem S_OFF <- 0", "SetDataEnabled D_OFF <- 0", "FindDlgEntry G_OFF <- 7",
                                      "RemoveDlgEntry G_OFF <- 7"));
  EXPECT_EQ(Set().fncStates["F_ON"], 1);
  EXPECT_EQ(Set().dlgItems["G_ON"], (std::map<std::int32_t, std::int32_t>{{5, 0}}));
  EXPECT_THAT(Set().dlgItems["G_OFF"], IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// A value of a dialog item is added when the entry is active and the item lacks it, removed
// when the entry is inactive and the item answers 0 for it.
struct DialogCase {
  const char* label;
  bool active;
  std::optional<std::int32_t> state;  // the item's answer for the value; none: the question fails
  std::vector<std::string> requests;
  friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.label; }
};

class DialogValues : public TextApplication, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogValues, FollowTheItemsAnswer) {
  const DialogCase& c = GetParam();
  LoadWatched(WithText(c.active ? "CN0 = 0x4001 DLG = G 5" : "CN0 = 0x4002 DLG = G 5"));
  if (c.state && *c.state != -1) Set().dlgItems["G"][5] = *c.state;
  if (!c.state) host.Fail(FindDlgEntry, 3, "G");
  Run();
  EXPECT_THAT(Switched(), ElementsAreArray(c.requests));
  EXPECT_THAT(BoxTexts(), c.state ? std::vector<std::string>{}
                                  : std::vector<std::string>{"ECU 8\nAction canceled\nDll action error"});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DialogValues,
    ::testing::Values(DialogCase{"OnAbsent", true, -1, {"FindDlgEntry G <- 5", "AddDlgEntry G <- 5,0"}},
                      DialogCase{"OnPresent", true, 0, {"FindDlgEntry G <- 5"}},
                      DialogCase{"OnOtherState", true, 2, {"FindDlgEntry G <- 5"}},
                      DialogCase{"OnQuestionFailed", true, std::nullopt, {"FindDlgEntry G <- 5", "AddDlgEntry G <- 5,0"}},
                      DialogCase{"OffPresent", false, 0, {"FindDlgEntry G <- 5", "RemoveDlgEntry G <- 5"}},
                      DialogCase{"OffAbsent", false, -1, {"FindDlgEntry G <- 5"}},
                      DialogCase{"OffOtherState", false, 2, {"FindDlgEntry G <- 5"}},
                      DialogCase{"OffQuestionFailed", false, std::nullopt, {"FindDlgEntry G <- 5"}}),
    [](const auto& c) { return std::string(c.param.label); });

// The k-th dialog item of an entry, known to the host or not, takes the k-th value.
TEST_F(TextApplication, AnUnknownDialogItemLeavesTheOthersTheirOwnValues) {
  LoadWatched(WithText("CN0 = 0x4001 DLG = NOWHERE 5 DLG = G 7 DLG = G_ON"));
  Run();
  EXPECT_THAT(Switched(), ElementsAre("FindDlgEntry G <- 7", "AddDlgEntry G <- 7,0"));
}

TEST_F(TextApplication, NothingIsSwitchedWhileACommandIsOfUnknownFormOrNotChecked) {
  const std::vector<std::uint16_t> shortRecord = {8, 4, 7, 9};  // of no known form, without a code
  for (bool checked : {false, true}) {
    OutputsSetup setup = WithText("CN0 = 0x4001 FNC = F");
    setup.Add(Command("CMD_ODD", checked ? shortRecord : Record(1)));
    LoadWatched(setup);
    if (!checked) Item("CMD_ODD").accessWord = 0;  // not a configuration item: never checked
    Run();
    ASSERT_TRUE(Report()) << checked;
    EXPECT_THAT(Switched(), IsEmpty()) << checked;
    Call("CLSSETCMD", kCommandTable);
    host.ClearLog();
  }
}

TEST_F(TextApplication, ACommandInErrorCountsWithItsCode) {
  LoadWatched(WithText("CN0 = 0x4001 FNC = F", 9));
  Run();
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 2", {18007})));
  EXPECT_THAT(Switched(), ElementsAre("EnableFncItem F <- 1"));
}

// The sensor conditions look the measurement up in the sensor-side table; a table the host does
// not class as a configuration table holds no measurement, and every sensor condition holds.
TEST_F(TextApplication, SensorConditionsLookTheMeasurementUp) {
  struct Case {
    std::uint16_t type;
    std::int32_t accessWord;
    std::int32_t switched;
  };
  for (const Case& c : {Case{768, static_cast<std::int32_t>(0x80000000u), 1},
                        Case{300, static_cast<std::int32_t>(0x80000000u), 0},
                        Case{300, 0x40000000, 1}}) {
    OutputsSetup setup = WithText("CN0 = 0x4001 CN4 = 0x00030011 CN5 = 0x10 FNC = F");
    setup.sensorHeader = SensorHeader({{kLambda, c.type}});
    LoadWatched(setup);
    Item(kSensorHeader).accessWord = c.accessWord;
    Run();
    EXPECT_THAT(Switched(), ElementsAre(WithValue("EnableFncItem", "F", c.switched))) << c.type;
    Call("CLSSETCMD", kCommandTable);
    host.ClearLog();
  }
}

TEST_F(TextApplication, EachFailedSwitchIsReportedOnceAndTheOthersFollow) {
  LoadWatched(WithText("CN0 = 0x4001 FNC = F_ON FNC = F SUP = S_ON"));
  host.Fail(EnableFncItem, 3, "F_ON");
  Run();
  EXPECT_THAT(Switched(), ElementsAre("EnableFncItem F_ON <- 1", "EnableFncItem F <- 1", "EnableSupItem S_ON <- 1"));
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
}

}  // namespace
}  // namespace outputs_test
