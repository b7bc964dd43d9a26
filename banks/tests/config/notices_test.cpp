// The notices of the tables the bank configuration names: a changed sensor, command or engine
// table or option word is read again and the rules apply again; a notice the host says not to
// act on, or a table that cannot be read, leaves the rules as they were.
#include <gmock/gmock.h>

#include "banks_fixture.h"

namespace banks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const std::string kMap = "MAP_RULE";

class TableNotices : public BanksTest {
 protected:
  // A 7-name rule on sensor A and option bit 0x0100, and a 4-name rule on the engine mask.
  void Start() {
    BanksSetup setup;
    setup.sensors = {{"SENSOR_A", kNotMeasured}};
    setup.variables = {kMap, "IN_1", "IN_2", "IN_3", "IN_4", "IN_5", "IN_6", "MAP_ENGINE"};
    setup.text = "CN0 = SENSOR_A CN3 = 0x0100 DAT = MAP_RULE DAT = IN_1 DAT = IN_2 DAT = IN_3 DAT = IN_4 DAT = IN_5 "
                 "DAT = IN_6 CN0 = SENSOR_A CN1 = SENSOR_A CN2 = 1 DAT = MAP_ENGINE DAT = IN_1 DAT = IN_2 DAT = IN_3";
    BanksTest::Start(setup);
  }
  std::vector<std::int32_t> Horizontal(const std::string& map = kMap) const {
    return SentInts(SetMapHorizontalInput, map);
  }
  // The sensor table measures sensor A now.
  void MeasureSensorA() {
    host::Item& table = Item(kSensorTable);
    table.words[1 + 6] = kMeasured;
  }
};

TEST_F(TableNotices, ASensorTableThatMeasuresTheSensorChangesTheRule) {
  Start();
  MeasureSensorA();
  Call("SENSETBNK", kSensorTable);
  EXPECT_THAT(Sent(ReadData, kSensorTable), SizeIs(1));
  EXPECT_THAT(Horizontal(), ElementsAre(Id("IN_3")));
  EXPECT_THAT(SentInts(SetMapVerticalInput, kMap), ElementsAre(Id("IN_6")));
}

TEST_F(TableNotices, AnOptionWordNoticeAppliesTheRules) {
  Start();
  Item(kOptionWord).value = 0x10100;  // the option word is the low 16 bits
  Call("FLOSETBNK", kOptionWord);
  EXPECT_THAT(Horizontal(), ElementsAre(Id("IN_2")));
}

TEST_F(TableNotices, AnEngineTableNoticeAppliesTheRules) {
  Start();
  MeasureSensorA();
  Call("SENSETBNK", kSensorTable);
  host.ClearLog();
  Item(kEngineTable).words[kEngineMaskWord] = 0x0003;
  Call("ENGSETBNK", kEngineTable);
  EXPECT_THAT(Horizontal("MAP_ENGINE"), ElementsAre(Id("IN_3")));
}

TEST_F(TableNotices, ACommandTableNoticeReadsTheTableAndAppliesTheRules) {
  Start();
  Call("CMDSETBNK", kCommandTable);
  EXPECT_THAT(Sent(ReadData, kCommandTable), SizeIs(1));
  EXPECT_THAT(Horizontal(), ElementsAre(Id("IN_1")));
}

// Notices of another item, notices the host says not to act on, and notices whose table cannot
// be read apply nothing.
struct Ignored {
  const char* what;
  const char* noticeExport;
  std::string item;
  std::function<void(host::TestHost&, host::DataSet&)> change;
  std::vector<std::string> boxes;
};

class IgnoredNotice : public TableNotices, public ::testing::WithParamInterface<Ignored> {};

TEST_P(IgnoredNotice, AppliesNoRule) {
  Start();
  GetParam().change(host, Set());
  Call(GetParam().noticeExport, GetParam().item);
  EXPECT_EQ(BoxTexts(), Titled(GetParam().boxes));
  EXPECT_THAT(host.Requests(SetMapHorizontalInput), IsEmpty());
  EXPECT_THAT(host.Requests(SetMapVerticalInput), IsEmpty());
}

void Invalid(host::DataSet& set, const std::string& name) { set.Find(name)->valid = 0; }
void Nothing(host::TestHost&, host::DataSet&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredNotice,
    ::testing::Values(
        Ignored{"SensorOfAnotherName", "SENSETBNK", kCommandTable, &Nothing, {}},
        Ignored{"OptionWordOfAnotherName", "FLOSETBNK", kSensorTable, &Nothing, {}},
        Ignored{"SensorNotValid", "SENSETBNK", kSensorTable,
                [](host::TestHost&, host::DataSet& s) { Invalid(s, kSensorTable); }, {}},
        Ignored{"CommandNotValid", "CMDSETBNK", kCommandTable,
                [](host::TestHost&, host::DataSet& s) { Invalid(s, kCommandTable); }, {}},
        Ignored{"EngineNotValid", "ENGSETBNK", kEngineTable,
                [](host::TestHost&, host::DataSet& s) { Invalid(s, kEngineTable); }, {}},
        Ignored{"OptionWordNotValid", "FLOSETBNK", kOptionWord,
                [](host::TestHost&, host::DataSet& s) { Invalid(s, kOptionWord); }, {}},
        Ignored{"ValidityUnreadable", "SENSETBNK", kSensorTable,
                [](host::TestHost& h, host::DataSet&) { h.Fail(GetDataValid, ResultDataError); }, {kDataError}},
        Ignored{"SensorUnreadable", "SENSETBNK", kSensorTable,
                [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kSensorTable); },
                {kDataError}},
        Ignored{"CommandUnreadable", "CMDSETBNK", kCommandTable,
                [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kCommandTable); },
                {kDataError}},
        Ignored{"EngineUnreadable", "ENGSETBNK", kEngineTable,
                [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kEngineTable); },
                {kDataError}},
        Ignored{"OptionWordUnreadable", "FLOSETBNK", kOptionWord,
                [](host::TestHost& h, host::DataSet&) { h.Fail(ReadData, ResultDataError, kOptionWord); },
                {kDataError}},
        Ignored{"SensorTableOfTheWrongForm", "SENSETBNK", kSensorTable,
                [](host::TestHost& h, host::DataSet&) {
                  h.FailWithForm(ReadData, host::WrongForm::WordTableWrongSize, kSensorTable);
                },
                {kInternalError}}),
    [](const auto& param) { return std::string(param.param.what); });

// A sensor table that could not be read keeps the sensors it measured before: the next rule that
// applies still sees them measured.
TEST_F(TableNotices, AnUnreadableSensorTableKeepsTheMeasuredSensors) {
  Start();
  MeasureSensorA();
  Call("SENSETBNK", kSensorTable);
  host.Fail(ReadData, ResultDataError, kSensorTable, 1);
  Call("SENSETBNK", kSensorTable);
  host.ClearLog();
  Call("FLOSETBNK", kOptionWord);
  EXPECT_THAT(Horizontal(), ElementsAre(Id("IN_3")));
}

// A sensor table whose access class is not 1, or whose size is no whole number of entries,
// measures no sensor.
TEST_F(TableNotices, AnUnusableSensorTableMeasuresNothing) {
  Start();
  MeasureSensorA();
  Item(kSensorTable).accessWord = static_cast<std::int32_t>(0x40000000u);
  Call("SENSETBNK", kSensorTable);
  EXPECT_THAT(Horizontal(), ElementsAre(Id("IN_1")));
  Item(kSensorTable).accessWord = static_cast<std::int32_t>(0x80000000u);
  Item(kSensorTable).words.push_back(0);
  Item(kSensorTable).words[0] = static_cast<std::uint16_t>(Item(kSensorTable).words.size() * 2);
  host.ClearLog();
  Call("SENSETBNK", kSensorTable);
  EXPECT_THAT(Horizontal(), ElementsAre(Id("IN_1")));
}

}  // namespace
}  // namespace banks_test
