// The reconciliation of a connected machine: the data items of the text's active entries and
// the companions of the used maps are sent (mode 3) when the host says the machine lacks them;
// while a command is not valid or the sensor table is unusable it waits for the next analysis.
#include <gmock/gmock.h>

#include "objects_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const std::vector<std::uint16_t> kSensors = SensorHeader({{kLambda, 768}});

class LiveSync : public ObjectsTest {
 protected:
  // A fuel pressure command, a usable sensor table and the text.
  static OutputsSetup Live(const std::string& text, std::vector<DataItem> items) {
    OutputsSetup setup;
    setup.Add(Command("CMD_FUEL", Record(0x4001, 0x8000, 4)));
    setup.sensorHeader = kSensors;
    setup.configText = text;
    setup.dataItems = std::move(items);
    return setup;
  }
  std::vector<std::string> Sends() const { return OfCodes({SendData}); }
};

TEST_F(LiveSync, AConnectionSendsTheUntransmittedItemsOfTheActiveEntries) {
  for (std::int32_t number : {7, 9}) {
    OutputsSetup setup = Live("CN0 = 0x4001 DAT = D_A DAT = D_B DAT = D_C CN0 = 0x4002 DAT = D_OFF",
                              {{"D_A"}, {"D_B", 0, 1}, {"D_C", 1, 0}, {"D_OFF"}});
    setup.machine = number;
    LoadWatched(setup);
    Run();
    EXPECT_THAT(Sends(), IsEmpty()) << "the run does not reconcile";
    Connect();
    EXPECT_THAT(Sends(), number >= 8 ? std::vector<std::string>{"SendData D_A <- 3"} : std::vector<std::string>{})
        << number;
    EXPECT_THAT(BoxTexts(), IsEmpty());
  }
}

// The transmission test of one data item.
struct TransmissionCase {
  const char* label;
  DataItem item;
  std::function<void(host::TestHost&)> failure;
  bool sent;
  std::vector<std::string> boxes;
  friend void PrintTo(const TransmissionCase& c, std::ostream* os) { *os << c.label; }
};

class Transmission : public LiveSync, public ::testing::WithParamInterface<TransmissionCase> {};

TEST_P(Transmission, SendsOnlyAVariableTheMachineLacks) {
  const TransmissionCase& c = GetParam();
  LoadWatched(Live("CN0 = 0x4001 DAT = D", {c.item}));
  Run();
  c.failure(host);
  Connect();
  EXPECT_THAT(Sends(), c.sent ? std::vector<std::string>{"SendData D <- 3"} : std::vector<std::string>{});
  EXPECT_THAT(BoxTexts(), ElementsAreArray(c.boxes));
}

const char* const kInternal = "ECU 8\nAction canceled\nPandrix internal error";
const char* const kActionError = "ECU 8\nAction canceled\nDll action error";
auto NoFailure = [](host::TestHost&) {};

INSTANTIATE_TEST_SUITE_P(
    Items, Transmission,
    ::testing::Values(
        TransmissionCase{"NotTransmitted", {"D"}, NoFailure, true, {}},
        TransmissionCase{"ATable", {"D", 0, 0, host::ItemKind::Table}, NoFailure, false, {}},
        TransmissionCase{"KindFailed", {"D"}, [](host::TestHost& h) { h.Fail(GetDataKind, 3, "D"); }, false,
                         {kActionError}},
        TransmissionCase{"KindMalformed", {"D"},
                         [](host::TestHost& h) { h.FailWithForm(GetDataKind, host::WrongForm::IntOfSize4, "D"); }, false,
                         {kInternal}},
        TransmissionCase{"HighestSentPage", {"D", 0, 0, host::ItemKind::Variable, 0x3FFFF}, NoFailure, true, {}},
        TransmissionCase{"AboveThePage", {"D", 0, 0, host::ItemKind::Variable, 0x40000}, NoFailure, false, {}},
        TransmissionCase{"IdentifierFailed", {"D"},
                         [](host::TestHost& h) { h.FailWithForm(GetDataId, host::WrongForm::NoData, "D"); }, false,
                         {kInternal}},
        TransmissionCase{"Flag23Failed", {"D"}, [](host::TestHost& h) { h.Fail(GetDataFlag23, 3, "D"); }, false,
                         {kActionError}},
        TransmissionCase{"Flag24Malformed", {"D"},
                         [](host::TestHost& h) { h.FailWithForm(GetDataFlag24, host::WrongForm::IntOfSize4, "D"); },
                         false, {kInternal}},
        TransmissionCase{"SendFailed", {"D"}, [](host::TestHost& h) { h.Fail(SendData, 5, "D"); }, true,
                         {"ECU 8\nAction canceled\nDll transfert error"}}),
    [](const auto& c) { return std::string(c.param.label); });

// The companions of the maps a configuration uses are sent too; their identifiers are those of
// the command table, so the host is not asked for them.
TEST_F(LiveSync, TheCompanionsOfTheUsedMapsAreSent) {
  OutputsSetup setup = Live("", {});
  Command command("CMD_PWM", Record(0x2000, 0x8000, 100));
  command.map1 = command.map2 = true;
  setup.Add(command);
  std::size_t far = setup.Add(Command("CMD_FAR", Record(0x2000, 0x8000, 100)));
  setup.commands[far].map1 = true;
  LoadWatched(setup);
  // CMD_FAR's companion has an identifier of a page the machine does not receive.
  Item("CMD_FAR_MAP1_C").id = 0x40000 | Item("CMD_FAR_MAP1_C").id;
  Item(kCommandTable).ints[12 + 16 * far + 3] = Item("CMD_FAR_MAP1_C").id;
  Run();
  Connect();
  EXPECT_THAT(Sends(), ElementsAre("SendData CMD_PWM_MAP1_C <- 3"));
  EXPECT_THAT(About({"CMD_PWM_MAP1_C", "CMD_FAR_MAP1_C"}),
              ::testing::Not(::testing::Contains(::testing::StartsWith("GetDataId"))));
}

// Each condition that keeps the reconciliation waiting; the analysis that follows the change
// completes it.
enum class Hold { CommandInError, SensorTableWithoutEntry, SensorTableOfAnotherClass };

class Waiting : public LiveSync, public ::testing::WithParamInterface<Hold> {
 protected:
  OutputsSetup Held() {
    OutputsSetup setup = Live("CN0 = 0x4001 DAT = D", {{"D"}});
    if (GetParam() == Hold::CommandInError) setup.commands[2].record[16] = 9;
    if (GetParam() == Hold::SensorTableWithoutEntry) setup.sensorHeader = {2};
    return setup;
  }
  // What the host changes, and the analysis that follows.
  void Release() {
    switch (GetParam()) {
      case Hold::CommandInError: HostWrite(host, machine, "CMD_FUEL", Record(0x4001, 0x8000, 4)); break;
      case Hold::SensorTableWithoutEntry:
        HostWrite(host, machine, kSensorHeader, kSensors);
        Call("SAVSETCMD", kCommandTable);
        break;
      case Hold::SensorTableOfAnotherClass:
        Item(kSensorHeader).accessWord = static_cast<std::int32_t>(0x80000000u);
        Call("SAVSETCMD", kCommandTable);
        break;
    }
  }
};

TEST_P(Waiting, UntilTheNextAnalysis) {
  LoadWatched(Held());
  if (GetParam() == Hold::SensorTableOfAnotherClass) Item(kSensorHeader).accessWord = 0x40000000;
  Run();
  Connect();
  EXPECT_THAT(Sends(), IsEmpty());
  Release();
  EXPECT_THAT(Sends(), ElementsAre("SendData D <- 3"));
  host.ClearLog();
  Call("SAVSETCMD", kCommandTable);
  EXPECT_THAT(Sends(), IsEmpty()) << "a completed reconciliation is not repeated";
}

INSTANTIATE_TEST_SUITE_P(Conditions, Waiting,
                         ::testing::Values(Hold::CommandInError, Hold::SensorTableWithoutEntry,
                                           Hold::SensorTableOfAnotherClass));

// A machine that is gone receives nothing: the waiting reconciliation is dropped, and the next
// connection reconciles.
TEST_F(LiveSync, ADisconnectionDropsAWaitingReconciliation) {
  OutputsSetup setup = Live("CN0 = 0x4001 DAT = D", {{"D"}});
  setup.commands[2].record[16] = 9;
  LoadWatched(setup);
  Run();
  Connect();
  Disconnect();
  HostWrite(host, machine, "CMD_FUEL", Record(0x4001, 0x8000, 4));
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_THAT(Sends(), IsEmpty());
  Connect();
  EXPECT_THAT(Sends(), ElementsAre("SendData D <- 3"));
}

}  // namespace
}  // namespace outputs_test
