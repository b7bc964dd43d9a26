// Run and close of the banks configuration, driven through the exports: what the host receives
// and what the user sees when the configuration cannot be used.
#include <gmock/gmock.h>

#include "banks_fixture.h"

namespace banks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Both probes empty the host's log before they act, so whatever a test checks about earlier
// requests has to come before them. They also leave traces: one changes a map, the other begins an
// edit.
class Life : public BanksTest {
 protected:
  // Whether the context acts on notices: a changed second map is copied to its first map.
  bool CopiesPairs() {
    host.ClearLog();
    // The assignment changes the item without a request to the host; the context hears of it from
    // the VALDATBNK notice below.
    Item("MAP_ADVANCE_2").words = MapBlock(2, 3, 500);
    Call("VALDATBNK", "MAP_ADVANCE_2");
    return !Sent(WriteData, "MAP_ADVANCE_0").empty();
  }
  // Whether the edit is refused as unusable, ending its action.
  bool RefusesEdit() {
    desktop.ClearBoxes();
    host.ClearLog();
    BeginEdit("XMAP_TURBO_LOVR_0");
    // Both lists are compared whole, so a second box, or an end under another name, counts as no
    // refusal.
    return BoxTexts() == std::vector<std::string>{kTitle + kMajorError} && Ended() == std::vector<std::string>{"XMAP_TURBO_LOVR_0"};
  }
};

// The machine is set up by hand here, so that its generation is already 0 when it is added and the
// first export is called.
TEST_F(Life, AGenerationZeroMachineRunsAskingOnlyItsTitle) {
  BanksSetup setup;
  host::DataSet set = setup.Build();
  set.machine.generation = 0;
  machine = setup.machine;
  host.AddMachine(set);
  behaviour.emplace(host, hoskel, machine, host::HostTimings{});
  // With Timing::Inside the notices of the run's own writes arrive while the run is still going
  // on.
  WatchBanks(host, machine, kBankTable, host::NotifyPlugin(hoskel), Timing::Inside);
  Run();
  EXPECT_THAT(Sent(GetMachineGeneration, ""), IsEmpty());
  EXPECT_THAT(Sent(GetMachineName, ""), SizeIs(2)) << "at the creation of the context and at the run";
  EXPECT_THAT(Ended(), IsEmpty());
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_EQ(Item("MAP_ADVANCE_2").words, Item("MAP_ADVANCE_0").words) << "the run copies the first maps";
  EXPECT_TRUE(CopiesPairs());
}

// The whole log has to stay empty: the second run may neither read a table nor end its action
// again.
TEST_F(Life, ASecondRunBeforeTheCloseDoesNothing) {
  Start();
  Run();
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(Life, ACloseOfAnotherNameDoesNothing) {
  Start();
  Call("CLSSETBNK", "OTHER");
  EXPECT_TRUE(CopiesPairs());
}

TEST_F(Life, TheCloseDropsTheConfigurationAndARunStartsAgain) {
  Start();
  Call("CLSSETBNK", kBankTable);
  EXPECT_THAT(host.Log(), IsEmpty());
  EXPECT_FALSE(CopiesPairs());
  // CopiesPairs emptied the log before its notice, so this shows that the notice made no request
  // at all, not just no write.
  EXPECT_THAT(host.Log(), IsEmpty());
  EXPECT_TRUE(RefusesEdit());
  // RefusesEdit leaves its major error box behind, which would fail the check after the next run.
  desktop.ClearBoxes();
  Run();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_TRUE(CopiesPairs());
}

TEST_F(Life, TheConnectionAndTickExportsTouchNoContext) {
  Start();
  hoskel.CallInts("CONSETBNK", machine, 0);
  hoskel.CallInts("DECSETBNK", machine, 0);
  hoskel.CallInts("TIMSETBNK", machine, 0);
  EXPECT_THAT(host.Log(), IsEmpty());
}

// Each cause of an unusable configuration: the host's error first where a request failed, then
// 17014, one end of the run's action, and the context refuses notices and the edit.
struct Unusable {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  // Applied after Load and before Run. It gets the host to make requests fail and the data set to
  // change what they return.
  std::function<void(host::TestHost&, host::DataSet&)> change;
  // Boxes expected before the major error; empty where no request fails and only the content is
  // unusable.
  std::vector<std::string> hostErrors;
};

class UnusableConfiguration : public Life, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableConfiguration, ShowsTheMajorErrorEndsTheRunAndRefusesTheRest) {
  Load();
  GetParam().change(host, Set());
  Run();
  std::vector<std::string> boxes = GetParam().hostErrors;
  boxes.push_back(kMajorError);
  EXPECT_EQ(BoxTexts(), Titled(boxes));
  EXPECT_EQ(desktop.Boxes().back().type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_THAT(Ended(), ElementsAre(kBankTable));
  // The run copies first maps to second ones and a notice copies the other way, so this looks at
  // the second map while CopiesPairs looks at the first. It has to come before that call empties
  // the log.
  EXPECT_THAT(Sent(WriteData, "MAP_ADVANCE_2"), IsEmpty()) << "no pair is copied";
  EXPECT_FALSE(CopiesPairs());
  EXPECT_TRUE(RefusesEdit());
}

// The count includes element 0, the table's size, which the vector leaves out: 6 keeps elements 1
// to 5. The count must be at least 1 and the table not empty, since back() is read even when
// shortening.
void Elements(host::DataSet& set, std::size_t count) {
  std::vector<std::int32_t> elements = TableElements(set);
  elements.resize(count - 1, elements.back());
  SetTableElements(set, elements);
}
// Numbers elements as the table does, with the size at 0, so element 2 is index 1 of the vector.
// An element outside the table, 0 included, makes at() throw.
void Element(host::DataSet& set, std::size_t element, std::int32_t value) {
  std::vector<std::int32_t> elements = TableElements(set);
  elements.at(element - 1) = value;
  SetTableElements(set, elements);
}
// The lambda holds its own copy of the text because it runs later, inside the test. The item is
// added first, as element 1 of the table needs its id.
std::function<void(host::TestHost&, host::DataSet&)> Text(std::string text) {
  return [text](host::TestHost&, host::DataSet& set) {
    host::Item& item = set.Add(host::TextItem(kConfigText, text));
    Element(set, 1, item.id);
  };
}
// An id put in the table to match no item. The cases using it expect the major error alone,
// without a host error before it.
constexpr std::int32_t kNoSuchItem = 9999;

INSTANTIATE_TEST_SUITE_P(
    Causes, UnusableConfiguration,
    ::testing::Values(
        Unusable{"SixElements", [](host::TestHost&, host::DataSet& set) { Elements(set, 6); }, {}},
        Unusable{"NineElements", [](host::TestHost&, host::DataSet& set) { Elements(set, 9); }, {}},
        Unusable{"UnresolvedSensorTable", [](host::TestHost&, host::DataSet& set) { Element(set, 2, kNoSuchItem); }, {}},
        Unusable{"UnresolvedOptionWord", [](host::TestHost&, host::DataSet& set) { Element(set, 5, kNoSuchItem); }, {}},
        Unusable{"UnresolvedPairMap", [](host::TestHost&, host::DataSet& set) { Element(set, 9, kNoSuchItem); }, {}},
        Unusable{"UnreadableBankTable",
                 [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kBankTable); },
                 {kDataError}},
        Unusable{"UnreadableSensorTable",
                 [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kSensorTable); },
                 {kDataError}},
        Unusable{"UnreadableCommandTable",
                 [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kCommandTable); },
                 {kDataError}},
        Unusable{"UnreadableEngineTable",
                 [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kEngineTable); },
                 {kDataError}},
        Unusable{"UnreadableOptionWord",
                 [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kOptionWord); },
                 {kDataError}},
        Unusable{"TextEndingInAConditionList", Text("CN0 = 1 DAT = MAP_TURBO_LOVR_0 CN1 = 2"), {}},
        Unusable{"TextBeginningWithData", Text("DAT = MAP_TURBO_LOVR_0 CN0 = 1"), {}},
        Unusable{"TextWithAnUnknownKeyword", Text("CN0 = 1 FNC = MAP_TURBO_LOVR_0"), {}},
        Unusable{"TextWithoutEqualsAfterData", Text("CN0 = 1 DAT MAP_TURBO_LOVR_0"), {}},
        Unusable{"TextWithAnUnresolvedValue", Text("CN0 = NO_SUCH_VALUE DAT = MAP_TURBO_LOVR_0"), {}},
        Unusable{"UnreadableText",
                 [](host::TestHost& h, host::DataSet& set) {
                   // The default table names no text, so the text is added here; otherwise the
                   // failure set below would have no read to act on.
                   Text("CN0 = 1 DAT = MAP_TURBO_LOVR_0")(h, set);
                   h.Fail(ReadData, ResultDataError, kConfigText);
                 },
                 {kDataError}}),
    [](const auto& param) { return std::string(param.param.what); });

// The table names no text: the configuration has no rules and the pairs work.
TEST_F(Life, ATableWithoutTextRunsWithoutRules) {
  Start();
  EXPECT_TRUE(CopiesPairs());
  // A rule that applies sends SetMapHorizontalInput, so its absence after the notice shows that no
  // rule acted.
  EXPECT_THAT(host.Requests(SetMapHorizontalInput), IsEmpty());
}

// A pair whose maps the host does not let configurations name is left out without a message.
TEST_F(Life, APairOfUnflaggedMapsIsLeftOut) {
  Load();
  // Clearing the flag of one map is enough to leave out the whole pair; it is done before the run,
  // which sets up the pairs.
  Item("MAP_ADVANCE_2").flag10 = 0;
  Run();
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Sent(WriteData, "MAP_ADVANCE_2"), IsEmpty());
  // The other pair is still copied, exactly once, so leaving out one pair does not stop the rest.
  EXPECT_THAT(Sent(WriteData, "MAP_INJECTION_2"), SizeIs(1));
  EXPECT_FALSE(CopiesPairs());
}

}  // namespace
}  // namespace banks_test
