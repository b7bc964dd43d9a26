// The notices of the header items: the sensor-side table and the banks-side value switch the
// text's items again and reconcile a live machine; the engine-side value starts the analysis.
#include <gmock/gmock.h>

#include "objects_fixture.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;


class HeaderNotices : public ObjectsTest {
 protected:
  // The text switches F by the lambda sensor's type and D (sent to a live machine) by banks bit 0.
  static OutputsSetup Headers(std::int32_t number = 8) {
    OutputsSetup setup;
    setup.machine = number;
    setup.Add(Command("CMD_FUEL", Record(0x4001, 0x8000, 4)));
    setup.sensorHeader = SensorHeader({{kLambda, 300}});
    setup.configText = "CN0 = 0x4001 CN4 = 0x00030011 CN5 = 0x10 FNC = F CN0 = 0x4001 CNI = 1 DAT = D";
    setup.fncItems = {"F"};
    setup.dataItems = {{"D"}};
    return setup;
  }
};

TEST_F(HeaderNotices, ANewSensorTableSwitchesTheItemsAgain) {
  LoadWatched(Headers());
  Run();
  host.ClearLog();
  HostWrite(host, machine, kSensorHeader, SensorHeader({{kLambda, 768}}));
  EXPECT_THAT(Switched(), ElementsAre("EnableFncItem F <- 1", "SetDataEnabled D <- 0"));
  EXPECT_THAT(OfCodes({WriteData}), ElementsAre(::testing::StartsWith("WriteData TAB_CNFSEN_SUM"))) << "no analysis";
}

TEST_F(HeaderNotices, ANewBanksValueSwitchesTheItemsAndReconcilesALiveMachine) {
  for (std::int32_t number : {3, 9}) {
    LoadWatched(Headers(number));
    Run();
    host.ClearLog();
    HostWrite(host, machine, kBanksHeader, 1);
    EXPECT_THAT(Switched(), ElementsAre("EnableFncItem F <- 0", "SetDataEnabled D <- 1")) << number;
    EXPECT_THAT(OfCodes({SendData}), number >= 8 ? std::vector<std::string>{"SendData D <- 3"}
                                                 : std::vector<std::string>{})
        << number;
    Call("CLSSETCMD", kCommandTable);
  }
}

// The notice acts only on the item it watches, when the host says so and the item can be read.
struct IgnoredCase {
  const char* label;
  const char* noticeExport;
  std::string argument;
  std::function<void(host::TestHost&)> failure;
  std::vector<std::string> boxes;
  friend void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.label; }
};

class IgnoredNotice : public HeaderNotices, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredNotice, ChangesNothing) {
  LoadWatched(Headers());
  Run();
  Item(kSensorHeader).words = SensorHeader({{kLambda, 768}});
  Item(kBanksHeader).value = 1;
  Item(kEngineHeader).value = 1;
  host.ClearLog();
  GetParam().failure(host);
  Call(GetParam().noticeExport, GetParam().argument);
  EXPECT_THAT(Switched(), IsEmpty());
  EXPECT_THAT(OfCodes({WriteData, SendData}), IsEmpty());
  EXPECT_THAT(BoxTexts(), ElementsAreArray(GetParam().boxes));
}

const char* const kTargetError = "ECU 8\nAction canceled\nDll target error";
auto Untouched = [](host::TestHost&) {};

INSTANTIATE_TEST_SUITE_P(
    Notices, IgnoredNotice,
    ::testing::Values(
        IgnoredCase{"SensorsOfAnotherName", "SENSETCMD", kBanksHeader, Untouched, {}},
        IgnoredCase{"SensorsNotToBeActedOn", "SENSETCMD", kSensorHeader,
                    [](host::TestHost& h) { h.Set(8).Find(kSensorHeader)->valid = 0; }, {}},
        IgnoredCase{"SensorsValidityFailed", "SENSETCMD", kSensorHeader,
                    [](host::TestHost& h) { h.Fail(GetDataValid, 2, kSensorHeader); }, {kTargetError}},
        IgnoredCase{"SensorsUnreadable", "SENSETCMD", kSensorHeader,
                    [](host::TestHost& h) { h.Fail(ReadData, 2, kSensorHeader); }, {kTargetError}},
        IgnoredCase{"BanksOfAnotherName", "BNKSETCMD", kSensorHeader, Untouched, {}},
        IgnoredCase{"BanksNotToBeActedOn", "BNKSETCMD", kBanksHeader,
                    [](host::TestHost& h) { h.Set(8).Find(kBanksHeader)->valid = 0; }, {}},
        IgnoredCase{"BanksUnreadable", "BNKSETCMD", kBanksHeader,
                    [](host::TestHost& h) { h.FailWithForm(ReadData, host::WrongForm::IntOfSize4, kBanksHeader); },
                    {"ECU 8\nAction canceled\nPandrix internal error"}},
        IgnoredCase{"EngineOfAnotherName", "ENGSETCMD", kBanksHeader, Untouched, {}},
        IgnoredCase{"EngineNotToBeActedOn", "ENGSETCMD", kEngineHeader,
                    [](host::TestHost& h) { h.Set(8).Find(kEngineHeader)->valid = 0; }, {}},
        IgnoredCase{"EngineUnreadable", "ENGSETCMD", kEngineHeader,
                    [](host::TestHost& h) { h.Fail(ReadData, 2, kEngineHeader); }, {kTargetError}}),
    [](const auto& c) { return std::string(c.param.label); });

// Bit 0 of the engine-side value asks for the 8-injection-output operation, which the
// synchronous-injection commands' checks follow.
TEST_F(HeaderNotices, ANewEngineValueIsAnalysed) {
  OutputsSetup setup = Headers();
  setup.commands[0].record = Record(0x1001);
  LoadWatched(setup);
  Run();
  EXPECT_THAT(Rows(), IsEmpty());
  HostWrite(host, machine, kEngineHeader, 1);
  EXPECT_THAT(Rows(), ElementsAreArray(CommandBlock("OUTPUT 0", {18009})));
}

// A record read again while the analysis is suspended is not checked before a header notice
// applies the text: one that lost its code counts with none.
TEST_F(HeaderNotices, ARecordReadAgainShortBeforeItsCheckCountsWithNoCode) {
  LoadWatched(Headers());
  Item(kSensorHeader).words = SensorHeader({{kLambda, 768}});
  Run();
  Call("IMASETCMD", "");
  HostWrite(host, machine, "CMD_FUEL", {8, 4, 7, 9});
  host.ClearLog();
  HostWrite(host, machine, kBanksHeader, 1);
  EXPECT_THAT(Switched(), ElementsAre("EnableFncItem F <- 0", "SetDataEnabled D <- 0"));
}

}  // namespace
}  // namespace outputs_test
