// The display's context and its two actions through the exports: creation on the first begin,
// the busy rule, the host's cancels, the nesting of a begin while the window is open, and the
// choice of the configuration tables the display reads.
#include <gmock/gmock.h>

#include "display_fixture.h"

namespace display_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Timing = host::TestHost::Timing;

void PressOk(Ui dialog) { dialog.Item(IDOK).Click(); }

// One output whose row shows that the command table was found and read.
DisplaySetup WithOneOutput() {
  DisplaySetup setup;
  setup.outputs = {{"CMD_ALARM", 4100, 0, "Alarm output"}};
  return setup;
}
const Row kAlarmRow = {L"Alarm output", L"Overshoots alarm command"};
bool ShowsTheOutput(const Rows& rows) { return std::find(rows.begin(), rows.end(), kAlarmRow) != rows.end(); }

class Context : public DisplayTest {};

TEST_F(Context, ABeginForAMachineAbove1023EndsTheActionAndCreatesNothing) {
  for (const char* begin : {"DEBSETETA", "DEBSETLST"}) wibrox.Call(begin, 1024, begin);
  EXPECT_THAT(Ended(), ElementsAre("DEBSETETA", "DEBSETLST"));
  EXPECT_EQ(host.Requests(EndAction)[0].machine, 1024);
  EXPECT_THAT(host.Requests(GetMachineGeneration), IsEmpty());
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
}

// Generation 2: the context is made, then dropped again, and the next begin tries afresh.
TEST_F(Context, AMachineOfGeneration2KeepsNoContextForEitherBegin) {
  DisplaySetup setup;
  setup.generation = 2;
  Load(setup);
  for (const char* begin : {"DEBSETETA", "DEBSETLST", "DEBSETETA"}) {
    Step(PressOk);
    Begin(begin, begin);
  }
  std::vector<std::int32_t> codes;
  for (const host::Request& request : host.Log()) codes.push_back(request.code);
  std::vector<std::int32_t> expected;
  for (int begin = 0; begin < 3; ++begin) expected.insert(expected.end(), {GetMachineGeneration, GetMachineName, EndAction});
  EXPECT_EQ(codes, expected) << "an action started";
  EXPECT_THAT(Ended(), ElementsAre("DEBSETETA", "DEBSETLST", "DEBSETETA"));
  EXPECT_EQ(desktop.PendingSteps(), 3u) << "a window opened";
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// The host's cancel after each action clears its state: the next begin of either opens at once.
TEST_F(Context, EachActionRunsItsWindowAndEndsOnceUnderItsName) {
  Load({});
  for (const char* begin : {"DEBSETETA", "DEBSETLST", "DEBSETETA"}) {
    Step(PressOk);
    Begin(begin, std::string("ACTION_") + begin);
  }
  EXPECT_THAT(Ended(), ElementsAre("ACTION_DEBSETETA", "ACTION_DEBSETLST", "ACTION_DEBSETETA"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// The lists' columns and extended styles: label and value without titles in the display, type,
// name and comment with grid lines in the tuning list.
TEST_F(Context, EachWindowHasItsListsColumnsAndStyles) {
  Load({});
  std::vector<std::string> columns;
  std::vector<DWORD> styles;
  auto read = [&columns, &styles](int listId) {
    return [&columns, &styles, listId](Ui dialog) {
      const std::string snapshot = dialog.Snapshot();
      const std::size_t start = snapshot.find("columns:");
      columns.push_back(snapshot.substr(start, snapshot.find('\n', start) - start));
      styles.push_back(static_cast<CListCtrl*>(CWnd::FromHandle(dialog.Item(listId).Handle()))->GetExtendedStyle());
      PressOk(dialog);
    };
  };
  Step(read(IDC_CONFIGURATION_LIST));
  BeginDisplay();
  Step(read(IDC_TUNING_LIST));
  BeginList();
  EXPECT_THAT(columns, ElementsAre("columns: \"\"/250 \"\"/1000", "columns: \"Type\"/70 \"Name\"/250 \"Comment\"/2000"));
  EXPECT_THAT(styles, ElementsAre(0x60u, 0x61u));
}

TEST_F(Context, TheWindowsCaptionIsTheActionsTitleAndTheMachinesFreshTitle) {
  Load({});
  std::vector<std::string> captions;
  auto readCaption = [&captions](Ui dialog) {
    captions.push_back(platform::WideToAnsi(dialog.Text().GetString()));
    PressOk(dialog);
  };
  Step(readCaption);
  BeginDisplay();
  Set().machine.name = "Test bench";
  Step(readCaption);
  BeginList();
  EXPECT_THAT(captions, ElementsAre("Machine configuration ECU 8", "Tuning configuration Test bench"));
}

TEST_F(Context, AFrenchHostReadsTheWindowInFrench) {
  Load(WithOneOutput());
  Set().machine.language = 1036;
  wibrox.Handshake(machine);
  host.ClearLog();  // the handshake registers the module
  std::string caption;
  Rows rows;
  Step([&caption, &rows](Ui dialog) {
    caption = platform::WideToAnsi(dialog.Text().GetString());
    rows = RowsOf(dialog.Item(IDC_CONFIGURATION_LIST));
    PressOk(dialog);
  });
  BeginDisplay();
  EXPECT_EQ(caption, "Configuration machine ECU 8");
  EXPECT_THAT(rows, ElementsAre(Row{L"Calcul de la charge", L"Angle papillon / régime"}, kEmpty,
                                Row{L"Alarm output", L"Commande d'alarme de dépassements"}, kEmpty));
}

// The connection notices and the tick do nothing, with or without a context.
TEST_F(Context, TheConnectionAndTickExportsDoNothing) {
  Load({});
  Step(PressOk);
  BeginDisplay();
  host.ClearLog();
  for (const char* notice : {"CONETACMD", "DECETACMD", "TIMETACMD"}) {
    wibrox.CallInts(notice, machine, 0);
    wibrox.CallInts(notice, 3, 1);
  }
  EXPECT_THAT(host.Log(), IsEmpty());
}

// Without the host's cancel the action stays marked running after its window closed.
class Busy : public DisplayTest {
 protected:
  void SetUp() override {
    host.AddMachine(DisplaySetup{}.Build());
    Step(PressOk);
  }
  void CallPlugin(const char* exportName, const char* action) { wibrox.Call(exportName, machine, action); }
};

TEST_F(Busy, ABeginOfTheSameActionAfterItsWindowClosedShowsTheMessageAndOpensAgain) {
  CallPlugin("DEBSETETA", "SETETA_1");
  Step(PressOk);
  CallPlugin("DEBSETETA", "SETETA_2");
  EXPECT_THAT(BoxTexts(), ElementsAre(kBusy));
  EXPECT_EQ(desktop.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(desktop.PendingSteps(), 0u) << "the window did not open again";
  EXPECT_THAT(Ended(), ElementsAre("SETETA_1", "SETETA_2"));
}

TEST_F(Busy, ABeginOfTheOtherActionAfterAWindowClosedIsRefused) {
  CallPlugin("DEBSETLST", "SETLST_1");
  Step(PressOk);
  CallPlugin("DEBSETETA", "SETETA_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kBusy));
  EXPECT_EQ(desktop.PendingSteps(), 1u) << "the display opened";
  EXPECT_THAT(Ended(), ElementsAre("SETLST_1", "SETETA_1"));
}

// The cancel matches the action's name exactly; after the window closed it only clears its bit.
TEST_F(Busy, ACancelByAnotherNameDoesNothingAndTheExactNameClearsTheAction) {
  CallPlugin("DEBSETETA", "SETETA_1");
  CallPlugin("RSTSETETA", "seteta_1");
  CallPlugin("RSTSETLST", "SETETA_1");
  CallPlugin("DEBSETLST", "SETLST_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kBusy)) << "a cancel of another name or action cleared the display";
  desktop.ClearBoxes();
  host.ClearLog();
  CallPlugin("RSTSETETA", "SETETA_1");
  EXPECT_THAT(host.Log(), IsEmpty()) << "the cancel itself sent something";
  Step(PressOk);
  CallPlugin("DEBSETLST", "SETLST_2");
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETLST_2"));
}

// The host begins an action, or cancels one, while a window is open; it calls its cancel inside
// the end of an action or once the export has returned.
class OpenWindow : public DisplayTest, public ::testing::WithParamInterface<Timing> {
 protected:
  void SetUp() override { Load({}, host::HostTimings{GetParam(), GetParam()}); }
};

TEST_P(OpenWindow, TheOtherActionIsRefusedAndTheOpenOneStaysRunning) {
  HostStep([this] { BeginList("SETLST_1"); });
  HostStep([this] { BeginList("SETLST_2"); });
  Step(PressOk);
  BeginDisplay("SETETA_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kBusy, kBusy)) << "the display's mark went with the refused list";
  EXPECT_THAT(Ended(), ElementsAre("SETLST_1", "SETLST_2", "SETETA_1"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
}

TEST_P(OpenWindow, TheDisplayIsRefusedWhileTheListIsOpen) {
  HostStep([this] { BeginDisplay("SETETA_1"); });
  Step(PressOk);
  BeginList("SETLST_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kBusy));
  EXPECT_THAT(Ended(), ElementsAre("SETETA_1", "SETLST_1"));
}

TEST_P(OpenWindow, TheHostsCancelClosesTheWindowAndTheActionEndsOnce) {
  HostStep([this] { Call("RSTSETETA", "SETETA_1"); });
  BeginDisplay("SETETA_1");
  EXPECT_THAT(Ended(), ElementsAre("SETETA_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  Step(PressOk);
  BeginList("SETLST_1");
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// A begin of the running action while its window is open opens a second window over the first.
// Each window's action ends once under its own name; once the second has closed, the first takes
// its action back: the second's cancel leaves it open, the host's cancel of the first closes it.
TEST_P(OpenWindow, ASecondBeginOfTheSameActionNestsAndEachEndsItsOwnAction) {
  HostStep([this] { BeginDisplay("SETETA_2"); });
  Step(PressOk);  // the second window
  std::vector<std::string> endedWhileOpen;
  HostStep([this, &endedWhileOpen] {
    endedWhileOpen = Ended();
    Call("RSTSETETA", "SETETA_1");
  });
  BeginDisplay("SETETA_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kBusy));
  EXPECT_THAT(endedWhileOpen, ElementsAre("SETETA_2")) << "the first window closed with the second";
  EXPECT_THAT(Ended(), ElementsAre("SETETA_2", "SETETA_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  desktop.ClearBoxes();
  Step(PressOk);
  BeginList("SETLST_1");
  EXPECT_THAT(BoxTexts(), IsEmpty()) << "an action was left marked running";
}

TEST_P(OpenWindow, TheHostsCancelOfTheSecondWindowLeavesTheFirstRunningAndCancellable) {
  HostStep([this] { BeginDisplay("SETETA_2"); });
  HostStep([this] { Call("RSTSETETA", "SETETA_2"); });
  HostStep([this] {
    BeginList("SETLST_1");
    Call("RSTSETETA", "SETETA_1");
  });
  BeginDisplay("SETETA_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kBusy, kBusy)) << "the list opened beside the first window";
  EXPECT_THAT(Ended(), ElementsAre("SETETA_2", "SETLST_1", "SETETA_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "the host's cancel did not reach the first window";
}

TEST_P(OpenWindow, TheListNestsTheSameWay) {
  HostStep([this] { BeginList("SETLST_2"); });
  Step(PressOk);
  Step(PressOk);
  BeginList("SETLST_1");
  EXPECT_THAT(Ended(), ElementsAre("SETLST_2", "SETLST_1"));
  desktop.ClearBoxes();
  Step(PressOk);
  BeginDisplay("SETETA_1");
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(HostTimings, OpenWindow, ::testing::Values(Timing::After, Timing::Inside),
                         [](const auto& param) { return param.param == Timing::After ? "After" : "Inside"; });

// The host begins the display again while a message of the first display's start is shown: a
// table it cannot give before the window opens, or a label while the window fills.
class BeginDuringAMessage : public DisplayTest, public ::testing::WithParamInterface<Timing> {
 protected:
  void SetUp() override {
    DisplaySetup setup;
    setup.items = {host::display::SensorKindTable("TAB_CNFSRNREG", true, "Crankshaft sensor")};
    setup.outputs = {{"CMD_THROTTLE", 10248, 0, "Throttle"}};
    Load(setup, host::HostTimings{GetParam(), GetParam()});
  }
  void BeginAgainAtTheNextMessage() {
    desktop.AnswerNextBox([this](const platform::MessageBoxInfo&) {
      BeginDisplay("SETETA_2");
      return IDOK;
    });
  }
};

TEST_P(BeginDuringAMessage, BeforeTheWindowOpensTheFirstActionKeepsItsNameAndItsMark) {
  host.Fail(ReadData, ResultDataError, kCommandTable, 1);
  BeginAgainAtTheNextMessage();
  Step(PressOk);                                        // the second action's window
  HostStep([this] { Call("RSTSETETA", "SETETA_1"); });  // the host cancels the first
  BeginDisplay("SETETA_1");
  EXPECT_THAT(Ended(), ElementsAre("SETETA_2", "SETETA_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "the host's cancel did not reach the first window";
}

// The list's start reads the machine's title again, which the host may fail to give.
TEST_P(BeginDuringAMessage, TheListKeepsItsNameAndItsMarkTheSameWay) {
  Step(PressOk);
  BeginList("SETLST_0");  // the context exists
  host.Fail(GetMachineName, ResultDataError, std::nullopt, 1);
  desktop.AnswerNextBox([this](const platform::MessageBoxInfo&) {
    BeginList("SETLST_2");
    return IDOK;
  });
  Step(PressOk);
  HostStep([this] { Call("RSTSETLST", "SETLST_1"); });
  BeginList("SETLST_1");
  EXPECT_THAT(Ended(), ElementsAre("SETLST_0", "SETLST_2", "SETLST_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "the host's cancel did not reach the first window";
}

TEST_P(BeginDuringAMessage, WhileTheWindowFillsItShowsTheTablesOfItsOwnStart) {
  host.FailWithForm(GetDataLabel, host::WrongForm::EmptyText, std::string("TAB_CNFSRNREG"), 1);
  BeginAgainAtTheNextMessage();
  Rows second, first;
  ReadAndClose(IDC_CONFIGURATION_LIST, second);
  ReadAndClose(IDC_CONFIGURATION_LIST, first);
  BeginDisplay("SETETA_1");
  const Row throttle = {L"Throttle", L"Fly by wire PWM twin command positive synchronous output (bank 1)"};
  EXPECT_THAT(first, ElementsAre(Row{L"", L"Inductive"}, kEmpty,
                                 Row{L"Load calculation", L"Throttle angle / RPM (one fly by wire)"}, kEmpty, throttle,
                                 kEmpty));
  EXPECT_EQ(second.at(0), Row({L"Crankshaft sensor", L"Inductive"}));
  EXPECT_THAT(Ended(), ElementsAre("SETETA_2", "SETETA_1"));
}

INSTANTIATE_TEST_SUITE_P(HostTimings, BeginDuringAMessage, ::testing::Values(Timing::After, Timing::Inside),
                         [](const auto& param) { return param.param == Timing::After ? "After" : "Inside"; });
// The configuration tables: the first table whose list mask matches, a table, with both flags,
// of class 1 and readable.
class TableChoice : public DisplayTest {
 protected:
  Rows RowsWith(const std::function<void(host::Item&)>& change) {
    Load(WithOneOutput());
    change(Item(kCommandTable));
    Rows rows;
    ReadAndClose(IDC_CONFIGURATION_LIST, rows);
    BeginDisplay();
    return rows;
  }
};

TEST_F(TableChoice, TheFirstMatchingTableIsReadAndTheOthersAreNot) {
  Load(WithOneOutput());
  host::Item second = Item(kCommandTable);
  second.name = "CMD_SECOND";
  second.id = 0;
  second.words = host::WithSizeWord({4096, 1, 0});
  Set().Add(second);
  Rows rows;
  ReadAndClose(IDC_CONFIGURATION_LIST, rows);
  BeginDisplay();
  EXPECT_TRUE(ShowsTheOutput(rows));
  EXPECT_EQ(Asked(ReadData, "CMD_SECOND"), 0u);
  EXPECT_EQ(Asked(GetDataListMask, "CMD_SECOND"), 0u) << "the walk went on after the first match";
}

struct Filter {
  const char* name;
  std::function<void(host::Item&)> change;
};

class TableFilters : public TableChoice, public ::testing::WithParamInterface<Filter> {};

TEST_P(TableFilters, ATableThatFailsOneTestIsNotReadAndItsRowsAreLeftOut) {
  EXPECT_FALSE(ShowsTheOutput(RowsWith(GetParam().change)));
  EXPECT_EQ(Asked(ReadData, kCommandTable), 0u);
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EachTest, TableFilters,
    ::testing::Values(Filter{"AMap", [](host::Item& table) { table.kind = host::ItemKind::Map; }},
                      Filter{"AVariable", [](host::Item& table) { table.kind = host::ItemKind::Variable; }},
                      Filter{"Flag12Clear", [](host::Item& table) { table.flag12 = 0; }},
                      Filter{"Flag10Clear", [](host::Item& table) { table.flag10 = 0; }},
                      Filter{"AnotherList", [](host::Item& table) { table.listMask = kListSen; }},
                      Filter{"ClassMinus1", [](host::Item& table) { table.accessWord = 0x40000000; }},
                      Filter{"ClassMinus1Flagless", [](host::Item& table) { table.accessWord = static_cast<std::int32_t>(0x88000000u); }},
                      Filter{"Class0", [](host::Item& table) { table.accessWord = 0x20000000; }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TableChoice, AReadFailureIsReportedAndLeavesTheTableEmpty) {
  host.Fail(ReadData, ResultDataError, kCommandTable);
  EXPECT_FALSE(ShowsTheOutput(RowsWith([](host::Item&) {})));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error"));
}

// Each start reads the tables again: one that cannot be read now shows nothing of the earlier one.
TEST_F(TableChoice, EachDisplayStartForgetsTheTablesOfTheLastOne) {
  Load(WithOneOutput());
  Rows first, second;
  ReadAndClose(IDC_CONFIGURATION_LIST, first);
  BeginDisplay("SETETA_1");
  Item(kCommandTable).listMask = 0;
  ReadAndClose(IDC_CONFIGURATION_LIST, second);
  BeginDisplay("SETETA_2");
  EXPECT_TRUE(ShowsTheOutput(first));
  EXPECT_FALSE(ShowsTheOutput(second));
}

TEST_F(TableChoice, AMissingUserValueSearchesNoTable) {
  Load(WithOneOutput());
  Set().userValues.erase("VALUSER_LSTCMD");
  Set().userValues.erase("VALUSER_LSTSEN");
  Rows rows;
  ReadAndClose(IDC_CONFIGURATION_LIST, rows);
  BeginDisplay();
  EXPECT_FALSE(ShowsTheOutput(rows));
  EXPECT_THAT(host.Requests(ListDataNames), IsEmpty());
  EXPECT_THAT(host.Requests(GetDataKind), IsEmpty());
}

// A user value in another form than one int counts as none.
TEST_F(TableChoice, AUserValueOfTheWrongFormCountsAsNone) {
  host.FailWithForm(GetUserValue, host::WrongForm::IntOfSize4, std::string("VALUSER_LSTCMD"));
  EXPECT_FALSE(ShowsTheOutput(RowsWith([](host::Item&) {})));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(TableChoice, TheListActionReadsNoTable) {
  Load(WithOneOutput());
  Step(PressOk);
  BeginList();
  EXPECT_THAT(host.Requests(ReadData), IsEmpty());
  EXPECT_THAT(host.Requests(GetDataListMask), IsEmpty());
  EXPECT_THAT(host.Requests(GetUserValue), ::testing::SizeIs(3));
}

}  // namespace
}  // namespace display_test
