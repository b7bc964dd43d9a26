// What the host gives the display in a wrong form: tables of another size or unusable, records of
// another length, replies of the wrong form to kinds, flags, labels and value texts, a name list
// it cannot give. Rows that need them are left out, or shown with an empty text, after one
// message; every block is freed.
#include <gmock/gmock.h>

#include "display_fixture.h"

namespace display_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A word table whose word 0 holds its size in bytes after the words are changed.
void Resize(host::Item& table, std::size_t words) {
  table.words.resize(words, 0);
  table.words[0] = static_cast<std::uint16_t>(words * 2);
}

class BadInput : public DisplayTest {
 protected:
  Rows RowsOf(const DisplaySetup& setup, const std::function<void(host::DataSet&)>& change) {
    Load(setup);
    change(Set());
    Rows rows;
    ReadAndClose(IDC_CONFIGURATION_LIST, rows);
    BeginDisplay();
    return rows;
  }
};

TEST_F(BadInput, AnEngineTableOf33Or35WordsShowsNoCylinderIgnitionOrInjection) {
  for (std::size_t words : {33u, 35u}) {
    DisplaySetup setup;
    setup.items = {EngineTable(4, 0, 1, 1)};
    EXPECT_THAT(RowsOf(setup, [words](host::DataSet& set) { Resize(*set.Find("TAB_CNFENG"), words); }),
                ElementsAreArray(LoadRows()))
        << words;
    behaviour.reset();
  }
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(BadInput, ATableWhoseWord0DisagreesWithItsSizeIsReportedAndLeftOut) {
  DisplaySetup setup;
  setup.items = {WordTable("TAB_CNFLIMREG", 34, {{10, 3}})};
  const Rows rows = RowsOf(setup, [](host::DataSet& set) { set.Find("TAB_CNFLIMREG")->words[0] = 66; });
  EXPECT_THAT(rows, ElementsAreArray(LoadRows()));
  EXPECT_THAT(BoxTexts(), ElementsAre(kInternalError));
}

// A sensor table that is not whole entries: no measurement is found in it.
TEST_F(BadInput, AnUnusableSensorTableMeasuresNothing) {
  DisplaySetup setup;
  setup.sensors = {{"PDLUP_SWITCH_0"}, {"PDLDN_SWITCH_0"}};
  setup.items = {GearboxTable(3, 1, 0)};
  const Rows rows = RowsOf(setup, [](host::DataSet& set) { Resize(*set.Find(kSensorTable), 1 + 2 * 16 + 1); });
  EXPECT_EQ(rows.at(2), Row({L"Sequential gearbox", L"3 gear(s)"}));
  EXPECT_THAT(host.Requests(GetDataName), IsEmpty()) << "an entry of the unusable table was looked up";
}

// A command table that is not whole entries: no code is present and there is no output section.
TEST_F(BadInput, AnUnusableCommandTableHasNoCodeAndNoOutputRows) {
  DisplaySetup setup;
  setup.items = {ValueItem("AFL_INTAKE_0", 0)};
  setup.outputs = {{"CMD_TURBO", 8199, 0, "Turbo"}, {"CMD_REV", 0x3001, 4, "Rev-counter"}, {"CMD_CAM", 8194, 0, "Cam"}};
  const Rows rows = RowsOf(setup, [](host::DataSet& set) { Resize(*set.Find(kCommandTable), 1 + 3 * 3 + 2); });
  EXPECT_THAT(rows, ElementsAre(Row{L"Load calculation", L"Airflow meter / RPM"}, Row{L"", L"Not turbo-charged"}, kEmpty));
}

TEST_F(BadInput, AnEmptyCommandTableHasNoOutputSection) {
  EXPECT_THAT(RowsOf({}, [](host::DataSet&) {}), ElementsAreArray(LoadRows()));
}

// Records of another length than 20 words give no row and mark no partner asynchronous.
TEST_F(BadInput, RecordsOfAnotherLengthAreLeftOut) {
  DisplaySetup setup;
  setup.outputs = {{"CMD_A", 10248, 0, "Throttle"}, {"CMD_B", 10252, 0, "Throttle negative"}, {"CMD_C", 4100, 0, "Alarm"}};
  const Rows rows = RowsOf(setup, [](host::DataSet& set) {
    Resize(*set.Find("CMD_B"), 21);
    Resize(*set.Find("CMD_C"), 19);
  });
  EXPECT_THAT(Rows(rows.begin() + 2, rows.end()),
              ElementsAre(Row{L"Throttle", L"Fly by wire PWM twin command positive synchronous output (bank 1)"}, kEmpty));
}

// An output's label the host answers in a wrong form: one message, the row without label.
class OutputLabel : public BadInput, public ::testing::WithParamInterface<host::WrongForm> {};

TEST_P(OutputLabel, OfTheWrongFormShowsOneMessageAndKeepsTheRow) {
  DisplaySetup setup;
  setup.outputs = {{"CMD_A", 4100, 0, "Alarm"}, {"CMD_B", 4096, 0, "Fixed"}};
  host.FailWithForm(GetDataLabel, GetParam(), std::string("CMD_A"));
  const Rows rows = RowsOf(setup, [](host::DataSet&) {});
  EXPECT_THAT(Rows(rows.begin() + 2, rows.end()),
              ElementsAre(Row{L"", L"Overshoots alarm command"}, Row{L"Fixed", L"On-Off fixed state command"}, kEmpty));
  EXPECT_THAT(BoxTexts(), ElementsAre(kInternalError));
}

INSTANTIATE_TEST_SUITE_P(Forms, OutputLabel,
                         ::testing::Values(host::WrongForm::NoData, host::WrongForm::EmptyText,
                                           host::WrongForm::TextWithoutNul));

TEST_F(BadInput, ASensorsLabelTheHostCannotGiveLeavesTheRowWithoutLabel) {
  DisplaySetup setup;
  setup.items = {SensorKindTable("TAB_CNFSRNREG", true, "Crankshaft sensor")};
  host.Fail(GetDataLabel, ResultDataError, std::string("TAB_CNFSRNREG"));
  EXPECT_THAT(RowsOf(setup, [](host::DataSet&) {}),
              ElementsAreArray(Join({{L"", L"Inductive"}, kEmpty}, LoadRows())));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error"));
}

TEST_F(BadInput, AValueTextOfTheWrongFormLeavesTheAdvanceOut) {
  DisplaySetup setup;
  setup.items = {FlywheelTable(0x3C3A, 0, 0, {}), ValueItem("AVANCE_RPMH_0", 12, "12")};
  host.FailWithForm(GetValueText, host::WrongForm::TextWithoutNul, std::string("AVANCE_RPMH_0"));
  const Rows rows = RowsOf(setup, [](host::DataSet&) {});
  EXPECT_EQ(rows.at(2), Row({L"Minimum RPM for synchronization lost test", L"0"}));
  EXPECT_THAT(BoxTexts(), ElementsAre(kInternalError));
}

// The replies of the table search: a kind, flag or list mask that fails or comes in a wrong form
// is reported once and the table is skipped.
struct SearchFailure {
  const char* name;
  std::function<void(host::TestHost&)> fail;
  std::string message;
};

class TableSearch : public BadInput, public ::testing::WithParamInterface<SearchFailure> {};

TEST_P(TableSearch, ReportsTheFailureAndSkipsTheTable) {
  DisplaySetup setup;
  setup.outputs = {{"CMD_A", 4100, 0, "Alarm"}};
  GetParam().fail(host);
  const Rows rows = RowsOf(setup, [](host::DataSet& set) { set.userValues.erase("VALUSER_LSTSEN"); });
  EXPECT_THAT(rows, ElementsAreArray(LoadRows()));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + GetParam().message));
}

const std::string kCommand = kCommandTable;
INSTANTIATE_TEST_SUITE_P(
    Cases, TableSearch,
    ::testing::Values(
        SearchFailure{"KindFails", [](host::TestHost& h) { h.Fail(GetDataKind, ResultTargetError, kCommand); },
                      "Action canceled\nDll target error"},
        SearchFailure{"KindOfWrongForm",
                      [](host::TestHost& h) { h.FailWithForm(GetDataKind, host::WrongForm::IntOfSize4, kCommand); },
                      "Action canceled\nPandrix internal error"},
        SearchFailure{"KindWithoutBlock",
                      [](host::TestHost& h) { h.FailWithForm(GetDataKind, host::WrongForm::NoData, kCommand); },
                      "Action canceled\nPandrix internal error"},
        SearchFailure{"Flag12Fails", [](host::TestHost& h) { h.Fail(GetDataFlag12, ResultAccessRights, kCommand); },
                      "Action canceled\nAcces rights too low"},
        SearchFailure{"Flag10OfWrongForm",
                      [](host::TestHost& h) { h.FailWithForm(GetDataFlag10, host::WrongForm::IntOfSize4, kCommand); },
                      "Action canceled\nPandrix internal error"},
        SearchFailure{"ListMaskFails", [](host::TestHost& h) { h.Fail(GetDataListMask, ResultTransferError, kCommand); },
                      "Action canceled\nDll transfert error"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BadInput, ANameListTheHostCannotGiveFindsNoTable) {
  DisplaySetup setup;
  setup.outputs = {{"CMD_A", 4100, 0, "Alarm"}};
  host.Fail(ListDataNames, ResultDataError);
  EXPECT_THAT(RowsOf(setup, [](host::DataSet&) {}), ElementsAreArray(LoadRows()));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

}  // namespace
}  // namespace display_test
