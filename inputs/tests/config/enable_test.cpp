// The enable-configuration texts, driven through the exports: how a text is cut into entries,
// when an entry is satisfied, what the first text switches and what the second one chooses.
#include <gmock/gmock.h>

#include "inputs_fixture.h"

namespace inputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class EnableTexts : public InputsTest {
 protected:
  void Open(const std::string& text, std::int32_t option = 0) {
    InputsSetup setup = EveryChannelKind();
    setup.enableText = text;
    setup.optionWord = option;
    setup.variables.push_back({"VAR_FLAG", 0, "Flag"});
    setup.variables.push_back({"VAR_DATA", 0, "Data"});
    Load(setup);
    // The host's items are filled in after Load and before Run, because the opening already
    // applies the text. F_OFF is known to the host but has 0, which makes it a name the host does
    // not accept.
    Set().fncItems = {{"F_ONE", 1}, {"F_TWO", 1}, {"F_OFF", 0}};
    Set().supItems = {{"S_ONE", 1}};
    Run();
  }
  // nullopt means that the host was never told a state for the name, while 0 means that it was
  // switched off.
  std::optional<std::int32_t> Fnc(const std::string& name) {
    auto found = Set().fncStates.find(name);
    if (found == Set().fncStates.end()) return std::nullopt;
    return found->second;
  }
};

TEST_F(EnableTexts, ANameKeywordAfterItsEntryStartsNoEntryTheNextConditionDoes) {
  // The text makes two entries. The second FNC still belongs to the first, whose condition holds
  // since SEN_WATER has mask 4; the CN0 after it begins the second, which asks for 0x80 and so
  // switches its data and SUP items off.
  Open("CN0 = SEN_WATER CN1 = 4 FNC = F_ONE FNC = F_TWO CN0 = SEN_WATER CN1 = 0x80 DAT = VAR_DATA SUP = S_ONE");
  EXPECT_EQ(Fnc("F_ONE"), 1);
  EXPECT_EQ(Fnc("F_TWO"), 1);
  EXPECT_EQ(Item("VAR_DATA").enabled, 0);
  EXPECT_EQ(Set().supStates.at("S_ONE"), 0);
}

TEST_F(EnableTexts, NamesTheHostDoesNotAcceptAreDroppedSilently) {
  // F_ONE comes last on purpose: its state of 1 shows that the dropped names before it do not end
  // the entry.
  Open("CN0 = 0 FNC = F_OFF FNC = F_UNKNOWN SUP = S_UNKNOWN DAT = NO_ITEM DAT = INP_OPTION FNC = F_ONE");
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_EQ(Fnc("F_ONE"), 1);
  EXPECT_EQ(Fnc("F_OFF"), std::nullopt);
  EXPECT_EQ(Fnc("F_UNKNOWN"), std::nullopt);
  EXPECT_THAT(Sent(EnableSupItem, "S_UNKNOWN"), IsEmpty());
  EXPECT_THAT(Sent(SetDataEnabled, "NO_ITEM"), IsEmpty());
  EXPECT_THAT(Sent(SetDataEnabled, kOptionWord), SizeIs(1));
}

TEST_F(EnableTexts, ADataItemThatIsNoConfigurationItemIsDropped) {
  InputsSetup setup = EveryChannelKind();
  setup.enableText = "CN0 = 0 DAT = VAR_DATA";
  setup.variables.push_back({"VAR_DATA", 0, "Data"});
  Load(setup);
  // The item exists in the host, but without flag12 it is treated like an unknown name.
  Item("VAR_DATA").flag12 = 0;
  Run();
  EXPECT_THAT(Sent(SetDataEnabled, "VAR_DATA"), IsEmpty());
}

struct TextCase {
  const char* text;
  bool opens;
};

TEST_F(EnableTexts, OnlyAWellFormedTextLetsTheConfigurationOpen) {
  const TextCase cases[] = {
      {"", true},
      {"CN0 = 1 FNC = F_ONE \"\" FNC = F_TWO", true},  // an empty token ends the text
      {"FNC = F_ONE", false},
      {"CN0 = 1", false},  // a value list must be followed by a keyword
      {"CN0 = 1 FNC F_ONE", false},
      {"CN0 : 1 FNC = F_ONE", false},
      {"CN0 = 1 XYZ = 2", false},
      {"CN0 = NOWHERE FNC = F_ONE", false},
      {"CN9 = 1|2 CN8 = VAR_FLAG FNC = F_ONE", true},
  };
  for (const TextCase& c : cases) {
    // Each text gets its own host and a new machine 8, so no state or request of one case reaches
    // the next.
    host::TestHost fresh;
    desktop.ClearBoxes();
    InputsSetup setup = EveryChannelKind();
    setup.enableText = c.text;
    setup.variables.push_back({"VAR_FLAG", 0, "Flag"});
    fresh.AddMachine(setup.Build());
    fresh.Set(8).fncItems = {{"F_ONE", 1}, {"F_TWO", 1}};
    plovar.Call("RUNSETSEN", 8, kConfigTable.c_str());
    // An EndAction request is the sign that the configuration was not opened, so a text that opens
    // must leave none.
    EXPECT_EQ(fresh.Requests(EndAction).empty(), c.opens) << c.text;
    // The configuration is closed while its host still exists, as fresh is destroyed at the end of
    // each turn.
    plovar.Call("CLSSETSEN", 8, kConfigTable.c_str());
  }
}

struct ConditionCase {
  const char* text;  // with F_ONE as its one function item
  std::int32_t option;
  std::int32_t expected;
};

// CN0 to CN3 form one group and CN4 to CN7 the other, each of two pairs of measurement and mask.
// One group must hold in full, and the CN8 variable and CN9 bits are required on top. All CN9 bits
// must be set: 5 against option word 4 fails, since 5 & 4 is 4.
TEST_F(EnableTexts, AnEntryIsSatisfiedByEitherGroupOfItsConditionsThenItsVariableAndOptionBits) {
  const ConditionCase cases[] = {
      {"CN9 = 0", 0, 1},  // no condition at all
      {"CN0 = SEN_WATER CN1 = 4", 0, 1},
      {"CN0 = SEN_WATER CN1 = 0x80", 0, 0},
      {"CN0 = SEN_WATER CN1 = 4 CN2 = SEN_SPARE CN3 = 0x8000", 0, 1},
      {"CN0 = SEN_WATER CN1 = 4 CN2 = SEN_OIL CN3 = 4", 0, 0},  // both of a group must hold
      {"CN0 = SEN_OIL CN1 = 4 CN4 = SEN_WATER CN5 = 4", 0, 1},  // either group
      {"CN2 = SEN_ENGINE CN3 = 0x80 CN6 = SEN_NET CN7 = 0x2000", 0, 1},
      {"CN4 = SEN_NET CN5 = 0x2000 CN6 = SEN_BOOST CN7 = 0x2000", 0, 0},
      {"CN0 = 999 CN1 = 4", 0, 0},  // no such measurement
      {"CN8 = VAR_FLAG", 0, 0},
      {"CN8 = VAR_ONE", 0, 1},
      {"CN8 = 999", 0, 0},
      {"CN9 = 4", 4, 1},
      {"CN9 = 4", 1, 0},
      {"CN9 = 5", 4, 0},
      {"CN0 = SEN_WATER CN1 = 4 CN9 = 4", 0, 0},
  };
  for (const ConditionCase& c : cases) {
    host::TestHost fresh;
    InputsSetup setup = EveryChannelKind();
    setup.enableText = std::string(c.text) + " FNC = F_ONE";
    setup.optionWord = c.option;
    setup.variables.push_back({"VAR_FLAG", 0, "Flag"});
    setup.variables.push_back({"VAR_ONE", 0, "One"});
    fresh.AddMachine(setup.Build());
    // VAR_ONE gets its value before the run, while VAR_FLAG stays at 0. The two CN8 cases thus
    // differ only in the variable's value.
    fresh.Set(8).Find("VAR_ONE")->value = 1;
    fresh.Set(8).fncItems = {{"F_ONE", 1}};
    plovar.Call("RUNSETSEN", 8, kConfigTable.c_str());
    EXPECT_EQ(fresh.Set(8).fncStates["F_ONE"], c.expected) << c.text << " with option word " << c.option;
    plovar.Call("CLSSETSEN", 8, kConfigTable.c_str());
  }
}

TEST_F(EnableTexts, AConditionOnAChannelItsMeasurementMayNotUseDoesNotHold) {
  InputsSetup setup = EveryChannelKind();
  setup.enableText = "CN0 = SEN_OIL CN1 = 4 FNC = F_ONE";
  setup.Measurement("SEN_OIL").channel = code::kAnalog1;  // mask 4, outside its allowed types
  Load(setup);
  Set().fncItems = {{"F_ONE", 1}};
  Run();
  // The state is 0 and not nullopt: the entry was evaluated and its item switched off.
  EXPECT_EQ(Fnc("F_ONE"), 0);
}

TEST_F(EnableTexts, AnUncheckedOrUnknownTableSwitchesNothing) {
  InputsSetup setup = EveryChannelKind();
  setup.enableText = "CN9 = 0 FNC = F_ONE";
  Load(setup);
  Set().fncItems = {{"F_ONE", 1}};
  // CN9 = 0 asks for no option bits, so the entry would be satisfied. That no item is switched,
  // neither on opening nor on the later notice, is due to this changed table word.
  Item(kEcuTable).words[1] = 1;
  Run();
  EXPECT_THAT(host.Requests(EnableFncItem), IsEmpty());
  Call("REFSETSEN", "VAR_SCALE");
  EXPECT_THAT(host.Requests(EnableFncItem), IsEmpty());
}

TEST_F(EnableTexts, TheItemsFollowTheirConditionsOnEachNotice) {
  Open("CN8 = VAR_FLAG FNC = F_ONE", 0);
  EXPECT_EQ(Fnc("F_ONE"), 0);
  Item("VAR_FLAG").value = 1;
  Call("REFSETSEN", "VAR_FLAG");
  EXPECT_EQ(Fnc("F_ONE"), 1);
  Item("VAR_FLAG").value = 0;
  // The value 0 would switch F_ONE off if the notice were acted on, so the state of 1 below shows
  // that it was ignored.
  Item("VAR_FLAG").valid = 0;  // a notice the host says not to act on
  Call("REFSETSEN", "VAR_FLAG");
  EXPECT_EQ(Fnc("F_ONE"), 1);
}

TEST_F(EnableTexts, AFailedSwitchIsReportedAndTheNextNameHandled) {
  InputsSetup setup = EveryChannelKind();
  setup.enableText = "CN9 = 0 FNC = F_ONE FNC = F_TWO";
  Load(setup);
  Set().fncItems = {{"F_ONE", 1}, {"F_TWO", 1}};
  // The failing name comes first in the text, so F_TWO can reach 1 only if the failure does not
  // stop the entry.
  host.Fail(EnableFncItem, ResultActionError, "F_ONE");
  Run();
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll action error"));
  EXPECT_EQ(Fnc("F_TWO"), 1);
}

class Resolution : public InputsTest {
 protected:
  void Open(const std::string& text) {
    InputsSetup setup = EveryChannelKind();
    setup.resolutionText = text;
    setup.variables.push_back({"VAR_TIME", 0, "Time"});
    LoadAndRun(setup);
  }
  // The number comes back right-aligned in eight characters, with the decimal point placed by the
  // chosen resolution: 7 gives 0.7 in tenths, 12345 gives 12.345 in thousandths.
  std::string Time(std::int32_t value) { return Text("VALMPCUNS", 0, value, 0); }
};

TEST_F(Resolution, TheFirstConditionChoosesTenthsTheSecondThousandths) {
  // Here CN0 with CN1 is one condition and CN2 with CN3 another, not two halves of a group. Both
  // hold in this text, and the first wins: thousandths would have turned 7 into 0.007.
  Open("CN0 = SEN_ENGINE CN1 = 0x80 CN2 = SEN_WATER CN3 = 4 DAT = VAR_TIME");
  EXPECT_EQ(Time(7), "     0.7");
}

TEST_F(Resolution, TheSecondConditionAloneChoosesThousandths) {
  // SEN_ENGINE matches 0x80 and not 0x40, so the first condition fails and the second decides.
  Open("CN0 = SEN_ENGINE CN1 = 0x40 CN2 = SEN_WATER CN3 = 4 DAT = VAR_TIME");
  EXPECT_EQ(Time(12345), "  12.345");
  EXPECT_THAT(Sent(RefreshData, "VAR_TIME"), SizeIs(1));
  EXPECT_THAT(Sent(RefreshVariable, "VAR_TIME"), SizeIs(1));
}

TEST_F(Resolution, NeitherConditionKeepsWholeNumbersAndATableRefreshesOnlyItsData) {
  // Both masks are ones their measurements do not have. The data items are refreshed all the same,
  // but the table gets no RefreshVariable.
  Open("CN0 = SEN_ENGINE CN1 = 0x40 CN2 = SEN_WATER CN3 = 0x80 DAT = VAR_TIME DAT = INP_SUMMARY");
  EXPECT_EQ(Time(7), "       7");
  EXPECT_THAT(Sent(RefreshData, kSummaryTable), SizeIs(1));
  EXPECT_THAT(Sent(RefreshVariable, kSummaryTable), IsEmpty());
}

TEST_F(Resolution, OnlyTheFirstEntryCounts) {
  // The first entry fails and the second would choose tenths. The plain 7 and the single refresh
  // show that the second entry is not used, neither for the resolution nor for its data item.
  Open("CN0 = SEN_SPARE CN1 = 4 DAT = VAR_TIME CN0 = SEN_ENGINE CN1 = 0x80 DAT = VAR_TIME");
  EXPECT_EQ(Time(7), "       7");
  EXPECT_THAT(Sent(RefreshData, "VAR_TIME"), SizeIs(1));
}

}  // namespace
}  // namespace inputs_test
