// The three inputs actions through their exports, as the host and a person run them: begin,
// refusals, dialog, OK or Cancel, commit, transfer, end, and the host's cancel after every action.
#include <gmock/gmock.h>

#include "actions_fixture.h"

namespace inputs_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Timing = host::TestHost::Timing;

const std::string kTitle = "ECU 8\n";
const char* const kBusy = "This function can not be executed\nAn other action is running on this machine";
const char* const kNotReceived = "The data to be tuned has not been received from the machine\n\nThe setting cannot yet be done";
const char* const kFormatUnknown =
    "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nInputs configuration table format "
    "unknown\nAction canceled";
const char* const kErrorsRemain = "Inputs configuration cannot be used by the ECU\nPlease first correct the remaining errors";
const char* const kNoLinesScale =
    "The requested configuration of this measurement input does not allow to use a lines scale variable of speed "
    "conversion";

constexpr std::size_t kEngine = 2, kCount = 9;  // of EveryChannelKind
constexpr int kTeethColumn = 3;
constexpr std::uint32_t kLinesScaleRole = 0x100;

// The engine speed's target wheel gets 30 teeth instead of 60: a change the dialog commits.
void ThirtyTeeth(Ui dialog) {
  dialog.Item(IDC_SPEED_LIST).ClickCell(0, kTeethColumn);
  dialog.Item(IDC_CELL_EDITOR).Choose(29);
}
void ThirtyTeethThenOk(Ui dialog) {
  ThirtyTeeth(dialog);
  PressOk(dialog);
}
void ChooseScale(Ui dialog, const CString& label) {
  dialog.Item(IDC_VERTICAL_INPUT).Choose(label);
  PressOk(dialog);
}

// A second scale variable for the engine speed and an average block of the water temperature;
// the records as the dialog leaves them, so that an OK without a change writes nothing.
InputsSetup ActionSetup(std::int32_t machine = 8) {
  InputsSetup s = Normalised(EveryChannelKind());
  s.machine = machine;
  s.variables.push_back({"VAR_SCALE2", Bit(kSel), "Scale gear"});
  s.Measurement("SEN_WATER").averageBlock = AverageBlock(0, 0xFFFF);
  return s;
}

class Actions : public ActionTest {
 protected:
  void Start(const InputsSetup& setup = ActionSetup(), host::HostTimings timings = {}, InputsTimings notices = {}) {
    ActionTest::Start(setup, timings, notices);
  }
  std::vector<Words> TableWrites() const { return Writes(kEcuTable); }
  // A begin finds the state cleared: the dialog opens without 17010.
  void ExpectIdle() {
    desktop.ClearBoxes();
    Step(PressCancel);
    BeginSetting("SETSEN_CHECK");
    EXPECT_THAT(BoxTexts(), IsEmpty()) << "the last action left its state behind";
    EXPECT_EQ(Ended().back(), "SETSEN_CHECK");
  }
};

// The host's cancel and the end of the transfer come inside the requests that cause them or
// after the export that made them has returned; the actions live the same either way.
class ActionLife : public Actions, public ::testing::WithParamInterface<host::HostTimings> {};

TEST_P(ActionLife, OkWritesTheTableSendsItAndTheTransferEndsTheAction) {
  Start(ActionSetup(), GetParam());
  Step(ThirtyTeethThenOk);
  BeginSetting();
  ASSERT_THAT(TableWrites(), SizeIs(1));
  EXPECT_EQ(Record(TableWrites()[0], kCount, kEngine)[word::kFlags], 30 << 8 | 0x80);
  EXPECT_EQ(Item(kEcuTable).words, TableWrites()[0]);
  EXPECT_EQ(Sends(kEcuTable), 1u);
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
  EXPECT_THAT(BoxTexts(), IsEmpty());
  ExpectIdle();
}

TEST_P(ActionLife, CancelWritesNothingAndEndsTheAction) {
  Start(ActionSetup(), GetParam());
  Step([](Ui dialog) {
    ThirtyTeeth(dialog);
    PressCancel(dialog);
  });
  BeginSetting();
  EXPECT_THAT(TableWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
  ExpectIdle();
}

TEST_P(ActionLife, ATransferErrorShowsTheHostsTextAndEndsTheAction) {
  Start(ActionSetup(), GetParam());
  Item(kEcuTable).transferError = 7;
  Item(kEcuTable).transferErrorText = "Machine timeout";
  Step(ThirtyTeethThenOk);
  BeginSetting();
  EXPECT_EQ(Sends(kEcuTable), 1u);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nMachine timeout\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
  ExpectIdle();
}

TEST_P(ActionLife, TheConversionMapActionWritesTheLinesScaleInputAndSends) {
  Start(ActionSetup(), GetParam());
  Step([](Ui dialog) { ChooseScale(dialog, L"Scale gear"); });
  const std::string action = BeginScale("DEBINVSEN", "SEN_ENGINE_MAP");
  ASSERT_THAT(TableWrites(), SizeIs(1));
  const std::int32_t id = IdOf(Set(), "VAR_SCALE2");
  const Words record = Record(TableWrites()[0], kCount, kEngine);
  EXPECT_EQ(record[word::kInputLow], id & 0xFFFF);
  EXPECT_EQ(record[word::kInputHigh], id >> 16);
  EXPECT_EQ(Sends(kEcuTable), 1u);
  EXPECT_THAT(Ended(), ElementsAre(action));
  ExpectIdle();
}

TEST_P(ActionLife, TheAverageMapActionWritesTheBlockAndSendsIt) {
  Start(ActionSetup(), GetParam());
  Step([](Ui dialog) { ChooseScale(dialog, L"Scale gear"); });
  const std::string action = BeginScale("DEBMODSEN", "SEN_CLUTCH_AVGMAP");
  const std::int32_t id = IdOf(Set(), "VAR_SCALE2");
  EXPECT_THAT(Writes("SEN_CLUTCH_AVG"),
              ElementsAre(Words{10, 1, 2, static_cast<std::uint16_t>(id & 0xFFFF), static_cast<std::uint16_t>(id >> 16)}));
  EXPECT_EQ(Sends("SEN_CLUTCH_AVG"), 1u);
  EXPECT_THAT(TableWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
  ExpectIdle();
}

// A failed write is reported by the host access, nothing goes to the machine and the action
// ends exactly once, whenever the host's cancel comes.
TEST_P(ActionLife, AFailedWriteEndsEachActionOnce) {
  Start(ActionSetup(), GetParam());
  host.Fail(WriteData, ResultDataError, kEcuTable);
  host.Fail(WriteData, ResultDataError, "SEN_CLUTCH_AVG");
  Step(ThirtyTeethThenOk);
  BeginSetting();
  Step([](Ui dialog) { ChooseScale(dialog, L"Scale gear"); });
  const std::string inv = BeginScale("DEBINVSEN", "SEN_ENGINE_MAP");
  Step([](Ui dialog) { ChooseScale(dialog, L"Scale gear"); });
  const std::string mod = BeginScale("DEBMODSEN", "SEN_CLUTCH_AVGMAP");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll data error", kTitle + "Action canceled\nDll data error",
                                      kTitle + "Action canceled\nDll data error"));
  EXPECT_EQ(Sends(kEcuTable) + Sends("SEN_CLUTCH_AVG"), 0u);
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1", inv, mod));
  ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(Timings, ActionLife, ::testing::ValuesIn(host::EveryHostTiming()),
                         [](const auto& param) { return host::HostTimingsName(param.param); });

TEST_F(Actions, OkWithoutAChangeEndsTheActionAtOnce) {
  Start();
  Step(PressOk);
  BeginSetting();
  Step(PressOk);
  const std::string inv = BeginScale("DEBINVSEN", "SEN_ENGINE_MAP");
  Step(PressOk);
  const std::string mod = BeginScale("DEBMODSEN", "SEN_CLUTCH_AVGMAP");
  EXPECT_THAT(TableWrites(), IsEmpty());
  EXPECT_THAT(Writes("SEN_CLUTCH_AVG"), IsEmpty());
  EXPECT_EQ(Sends(kEcuTable) + Sends("SEN_CLUTCH_AVG"), 0u);
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1", inv, mod));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// Below machine 8, or with the machine switched off or its connection unknown, the written table
// is not sent and the action ends at once.
struct Unsent {
  const char* what;
  std::int32_t machine;
  std::function<void(host::TestHost&, std::int32_t)> host;
  std::vector<std::string> boxes;
};

class UnsentTable : public Actions, public ::testing::WithParamInterface<Unsent> {};

TEST_P(UnsentTable, IsWrittenAndTheActionEnds) {
  Start(ActionSetup(GetParam().machine));
  GetParam().host(host, machine);
  Step(ThirtyTeethThenOk);
  BeginSetting();
  EXPECT_THAT(TableWrites(), SizeIs(1));
  EXPECT_EQ(Sends(kEcuTable), 0u);
  EXPECT_EQ(BoxTexts(), GetParam().boxes);
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
}

INSTANTIATE_TEST_SUITE_P(
    Machines, UnsentTable,
    ::testing::Values(Unsent{"machine 3", 3, [](host::TestHost&, std::int32_t) {}, {}},
                      Unsent{"machine 12 switched off", 12,
                             [](host::TestHost& h, std::int32_t m) { h.Set(m).machine.connection = -1; }, {}},
                      Unsent{"connection unknown", 12,
                             [](host::TestHost& h, std::int32_t) { h.Fail(GetMachineConnection, ResultTargetError); },
                             {"ECU 12\nAction canceled\nDll target error"}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(Actions, OnAConnectedMachine12TheActionWaitsForTheTransfer) {
  Start(ActionSetup(12), host::HostTimings{Timing::After, Timing::After});
  Item(kEcuTable).transferErrorText = "no error after all";  // code 0: the transfer is no error
  Step(ThirtyTeethThenOk);
  BeginSetting();
  EXPECT_EQ(Sends(kEcuTable), 1u);
  EXPECT_THAT(Sent(GetTransferError, kEcuTable), SizeIs(1));
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), IsEmpty());
  behaviour->Call("FEMSETSEN", kMirrorTable);
  behaviour->Call("ERRSETSEN", kMirrorTable);
  EXPECT_THAT(Ended(), IsEmpty()) << "a transfer of another item";
  behaviour->Call("FEMSETSEN", kEcuTable);
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
}

TEST_F(Actions, ARefusedSendEndsTheAction) {
  Start();
  host.Fail(SendData, ResultTransferError, kEcuTable);
  Step(ThirtyTeethThenOk);
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll transfert error"));
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
}

// Refused begins: the message, then EndAction with the begin's name; no state is left.
struct Refusal {
  const char* what;
  std::function<void(InputsSetup&)> setup;
  std::function<void(host::DataSet&)> dataSet;
  std::string beginExport, target;
  std::vector<std::string> boxes;
};

class RefusedBegin : public Actions, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedBegin, ShowsItsMessageAndEndsTheAction) {
  InputsSetup setup = ActionSetup();
  GetParam().setup(setup);
  Load(setup);
  GetParam().dataSet(Set());
  behaviour.emplace(host, plovar, machine, host::HostTimings{});
  Run();
  host.ClearLog();
  desktop.ClearBoxes();
  const std::string action = BeginScale(GetParam().beginExport, GetParam().target);
  EXPECT_EQ(BoxTexts(), GetParam().boxes);
  EXPECT_THAT(Ended(), ElementsAre(action));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "a dialog opened";
  desktop.ClearBoxes();
  const std::string again = BeginScale(GetParam().beginExport, GetParam().target);
  EXPECT_EQ(BoxTexts(), GetParam().boxes) << "the refused action left its state behind";
  EXPECT_EQ(Ended().back(), again);
}

const auto kNothing = [](InputsSetup&) {};
const auto kAsBuilt = [](host::DataSet&) {};
// The ECU inputs table is no configuration item: the check does not run and the table stays
// unchecked.
const auto kUnchecked = [](host::DataSet& set) { set.Find(kEcuTable)->accessWord = 0x20000000; };
const auto kUnknownFormat = [](host::DataSet& set) { set.Find(kEcuTable)->words[1] = 5; };
const auto kErrors = [](InputsSetup& s) { s.Measurement("SEN_OIL").channel = code::kAnalog0; };

INSTANTIATE_TEST_SUITE_P(
    Preconditions, RefusedBegin,
    ::testing::Values(
        Refusal{"SET on an unchecked table", kNothing, kUnchecked, "DEBSETSEN", "", {kTitle + kNotReceived}},
        Refusal{"SET on a table of unknown format", kNothing, kUnknownFormat, "DEBSETSEN", "", {kTitle + kFormatUnknown}},
        Refusal{"INV on an unchecked table", kNothing, kUnchecked, "DEBINVSEN", "SEN_ENGINE_MAP", {kTitle + kNotReceived}},
        Refusal{"INV on a table of unknown format", kNothing, kUnknownFormat, "DEBINVSEN", "SEN_ENGINE_MAP",
                {kTitle + kFormatUnknown}},
        Refusal{"INV while errors remain", kErrors, kAsBuilt, "DEBINVSEN", "SEN_ENGINE_MAP", {kTitle + kErrorsRemain}},
        Refusal{"INV on a channel without lines scale input",
                [](InputsSetup& s) {
                  s.Measurement("SEN_WATER").roles |= kLinesScaleRole;
                  s.Measurement("SEN_WATER").conversionMap = ConversionMap(1, 3);
                },
                kAsBuilt, "DEBINVSEN", "SEN_WATER_MAP", {kTitle + kNoLinesScale}},
        Refusal{"INV on a measurement without lines scale input", kNothing, kAsBuilt, "DEBINVSEN", "SEN_WATER_MAP", {}},
        Refusal{"INV on no conversion map", kNothing, kAsBuilt, "DEBINVSEN", "SEN_CLUTCH_AVGMAP", {}},
        Refusal{"INV on an unknown target", kNothing, kAsBuilt, "DEBINVSEN", "NO_SUCH_MAP", {}},
        Refusal{"MOD on no average map", kNothing, kAsBuilt, "DEBMODSEN", "SEN_ENGINE_MAP", {}},
        Refusal{"MOD on a block not checked",
                kNothing,
                [](host::DataSet& set) { set.Find("SEN_CLUTCH_AVG")->accessWord = 0x20000000; },
                "DEBMODSEN", "SEN_CLUTCH_AVGMAP", {kTitle + "SEN_CLUTCH_AVG\n" + kNotReceived}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// Without the host's target the action's name after its first "_" is the map; a name without
// "_" names nothing and the action ends without a message.
TEST_F(Actions, WithoutTheHostsTargetTheActionsNameNamesTheMap) {
  Start();
  host.Fail(GetActionTarget, ResultTargetError);
  std::string caption;
  Step([&caption](Ui dialog) {
    caption = platform::WideToAnsi(dialog.Text().GetString());
    PressCancel(dialog);
  });
  Begin("DEBINVSEN", "INV_SEN_ENGINE_MAP");
  Begin("DEBMODSEN", "MODSEN");
  EXPECT_EQ(caption, "SEN_ENGINE_MAP ECU 8");
  EXPECT_THAT(Ended(), ElementsAre("INV_SEN_ENGINE_MAP", "MODSEN"));
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll target error",
                                      kTitle + "Action canceled\nDll target error"));
}

// Before any run the machine has no context: 17014, and the action still ends.
TEST_F(Actions, ABeginWithoutAConfigurationIsRefusedWith17014) {
  Load(ActionSetup());
  behaviour.emplace(host, plovar, machine, host::HostTimings{});
  BeginSetting();
  Begin("DEBMODSEN", "MODSEN_X");
  Run();
  Call("CLSSETSEN", kConfigTable);
  desktop.ClearBoxes();
  Begin("DEBINVSEN", "INVSEN_Y");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kMajorError));
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1", "MODSEN_X", "INVSEN_Y"));
}

// A begin of another action while one runs: 17010, and the new one ends at once; the running
// action keeps its name.
TEST_F(Actions, AnotherActionIsRefusedWhileTheDialogIsOpen) {
  Start();
  std::string inv;
  HostStep([&] { inv = BeginScale("DEBINVSEN", "SEN_ENGINE_MAP"); });
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Inputs configuration ECU 8") << "the inputs dialog is untouched";
    ThirtyTeethThenOk(dialog);
  });
  BeginSetting();
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre(inv, "SETSEN_1"));
  EXPECT_THAT(TableWrites(), SizeIs(1));
}

// The same action begun again after its dialog closed, before the host's cancel (its transfer
// has not ended): 17010, then the dialog opens again under the new name.
TEST_F(Actions, TheSameActionBegunAgainStartsUnderTheNewName) {
  Start(ActionSetup(), host::HostTimings{Timing::After, Timing::After});
  Item(kEcuTable).transferErrorText = "no error after all";
  Step(ThirtyTeethThenOk);
  BeginSetting("SETSEN_1");
  CString caption;
  Step([&caption](Ui dialog) {
    caption = dialog.Text();
    PressCancel(dialog);
  });
  BeginSetting("SETSEN_2");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_EQ(caption, L"Inputs configuration ECU 8");
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_2"));
  ExpectIdle();
}

// Begun again while the transfer of its first commit is awaited, the action's commit fails:
// nothing goes to the machine, although the first commit's change is still marked.
TEST_F(Actions, AFailedWriteOfTheActionBegunAgainSendsNothing) {
  Start(ActionSetup(), host::HostTimings{Timing::After, Timing::After});
  Item(kEcuTable).transferErrorText = "no error after all";
  Step(ThirtyTeethThenOk);
  BeginSetting("SETSEN_1");
  host.Fail(WriteData, ResultDataError, kEcuTable);
  desktop.ClearBoxes();
  Step([](Ui dialog) {
    dialog.Item(IDC_SPEED_LIST).ClickCell(0, kTeethColumn);
    dialog.Item(IDC_CELL_EDITOR).Choose(19);
    PressOk(dialog);
  });
  BeginSetting("SETSEN_2");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy, kTitle + "Action canceled\nDll data error"));
  EXPECT_EQ(Sends(kEcuTable), 1u) << "only the first commit's table";
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_2"));
}

// A second begin of the action while its dialog is open opens a second dialog over the first;
// each action ends once under its own name, and the cancel of the second closes the first.
TEST_F(Actions, ASecondBeginOpensASecondDialogOverTheFirst) {
  Start();
  HostStep([&] { BeginSetting("SETSEN_2"); });
  Step([](Ui inner) {
    EXPECT_EQ(Ui::TopLevelWindows().size(), 5u) << "the three report windows and two dialogs";
    PressCancel(inner);
  });
  BeginSetting("SETSEN_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_2", "SETSEN_1"));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  ExpectIdle();
}

// The average map action begun again over its open dialog on another measurement: the first
// dialog keeps its measurement, writes and sends its own block, and ends its own action.
TEST_F(Actions, AnAverageMapDialogKeepsItsMeasurementUnderASecondOne) {
  Start(ActionSetup(), host::HostTimings{Timing::After, Timing::After});
  Item("SEN_WATER_AVG").transferErrorText = "no error after all";
  std::string second;
  HostStep([&] { second = BeginScale("DEBMODSEN", "SEN_WATER_AVGMAP"); });
  Step([](Ui inner) { ChooseScale(inner, L"Scale rpm"); });
  Step([](Ui outer) {
    EXPECT_EQ(outer.Text(), L"SEN_CLUTCH_AVG ECU 8");
    ChooseScale(outer, L"Scale gear");
  });
  const std::string first = BeginScale("DEBMODSEN", "SEN_CLUTCH_AVGMAP");
  const std::int32_t rpm = IdOf(Set(), "VAR_SCALE"), gear = IdOf(Set(), "VAR_SCALE2");
  EXPECT_THAT(Writes("SEN_WATER_AVG"), ElementsAre(Words{10, 1, 2, static_cast<std::uint16_t>(rpm), 0}));
  EXPECT_THAT(Writes("SEN_CLUTCH_AVG"), ElementsAre(Words{10, 1, 2, static_cast<std::uint16_t>(gear), 0}));
  EXPECT_EQ(Sends("SEN_WATER_AVG"), 1u);
  EXPECT_EQ(Sends("SEN_CLUTCH_AVG"), 1u);
  EXPECT_THAT(Ended(), ElementsAre(first)) << "the first action does not wait for a transfer of the context's action";
  behaviour->Call("FEMMODSEN", "SEN_CLUTCH_AVG");
  EXPECT_THAT(Ended(), ElementsAre(first)) << "only the block of the action that waits ends it";
  behaviour->Call("FEMMODSEN", "SEN_WATER_AVG");
  EXPECT_THAT(Ended(), ElementsAre(first, second));
}

// The host's cancel closes every open dialog of its action, which then ends once.
TEST_F(Actions, TheHostsCancelClosesTheOpenDialogs) {
  Start();
  HostStep([&] { behaviour->Call("RSTSETSEN", "SETSEN_1"); });
  BeginSetting();
  std::string inv;
  HostStep([&] { behaviour->Call("RSTINVSEN", behaviour->RunningAction()); });
  inv = BeginScale("DEBINVSEN", "SEN_ENGINE_MAP");
  HostStep([&] { behaviour->Call("RSTMODSEN", behaviour->RunningAction()); });
  const std::string mod = BeginScale("DEBMODSEN", "SEN_CLUTCH_AVGMAP");
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1", inv, mod));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "closed by the cancel, not for want of a step";
  EXPECT_THAT(TableWrites(), IsEmpty());
  ExpectIdle();
}

// While the 17010 box of a second begin is shown, the host cancels the running action: the
// second begin is refused, and the first dialog closes.
TEST_F(Actions, TheHostsCancelWhileTheRefusalIsShown) {
  Start();
  HostStep([&] {
    desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
      behaviour->Call("RSTSETSEN", "SETSEN_1");
      return IDOK;
    });
    BeginSetting("SETSEN_2");
  });
  BeginSetting("SETSEN_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_2", "SETSEN_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  ExpectIdle();
}

// A close of the configuration while the dialog is open ends the dialog first; the action ends
// and its cancel finds nothing to check.
TEST_F(Actions, ACloseWhileTheDialogIsOpenEndsTheDialog) {
  Start();
  HostStep([&] {
    Item(kEcuTable).words[1] = 5;  // a table the deferred check would report
    behaviour->Call("TABSETSEN", kEcuTable);
    behaviour->Call("CLSSETSEN", kConfigTable);
  });
  BeginSetting();
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_1"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  EXPECT_THAT(Sent(SetDataError, kEcuTable), IsEmpty()) << "no check of the closed configuration";
  EXPECT_THAT(Sent(WriteData, kSummaryTable), IsEmpty());
}

// A table received while the dialog is open is checked when the action is cancelled; a second
// begin copies the context's table only when it holds every record.
TEST_F(Actions, ABeginOverAReceivedTableShorterThanItsCountIsRefused) {
  Start();
  HostStep([&] {
    Item(kEcuTable).words.pop_back();
    Item(kEcuTable).words[0] -= 2;
    behaviour->Call("TABSETSEN", kEcuTable);
    BeginSetting("SETSEN_2");
  });
  Step(PressCancel);
  BeginSetting("SETSEN_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy, kTitle + kFormatUnknown));
  EXPECT_THAT(Ended(), ElementsAre("SETSEN_2", "SETSEN_1"));
  EXPECT_THAT(Rows(), Contains("Unknown inputs configuration")) << "the deferred check ran with the cancel";
}

// The host's notice of the committed table comes inside the write, while the dialog may still
// commit: the check waits for the cancel; after the export it runs at once.
class CommitNotice : public Actions, public ::testing::WithParamInterface<Timing> {};

TEST_P(CommitNotice, ChecksTheWrittenTableOnce) {
  InputsTimings notices;
  notices.ecuTable = GetParam();
  Start(ActionSetup(3), host::HostTimings{Timing::After, Timing::After}, notices);
  std::size_t checksAtCancel = 99;
  behaviour->Observe([&](const std::string& exportName, const std::string&) {
    if (exportName == "RSTSETSEN") checksAtCancel = Sent(WriteData, kSummaryTable).size();
  });
  Step(ThirtyTeethThenOk);
  BeginSetting();
  EXPECT_EQ(checksAtCancel, GetParam() == Timing::Inside ? 0u : 1u);
  EXPECT_THAT(Sent(WriteData, kSummaryTable), SizeIs(1));
  EXPECT_THAT(Rows(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Timings, CommitNotice, ::testing::Values(Timing::Inside, Timing::After),
                         [](const auto& param) { return param.param == Timing::Inside ? "Inside" : "After"; });

// An error code of 0 is no error: nothing is shown and the action waits; a code without text
// shows the two lines alone.
TEST_F(Actions, TransferErrorsOfTheScaleActions) {
  Start(ActionSetup(), host::HostTimings{Timing::After, Timing::After});
  Item(kEcuTable).transferErrorText = "no error after all";
  Step([](Ui dialog) { ChooseScale(dialog, L"Scale gear"); });
  const std::string inv = BeginScale("DEBINVSEN", "SEN_ENGINE_MAP");
  EXPECT_THAT(Ended(), IsEmpty());
  Item(kEcuTable).transferError = 3;
  Item(kEcuTable).transferErrorText.clear();
  behaviour->Call("ERRINVSEN", kEcuTable);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(inv));
  desktop.ClearBoxes();
  Item("SEN_CLUTCH_AVG").transferError = 4;
  Item("SEN_CLUTCH_AVG").transferErrorText = "Checksum";
  Step([](Ui dialog) { ChooseScale(dialog, L"Scale rpm"); });
  const std::string mod = BeginScale("DEBMODSEN", "SEN_CLUTCH_AVGMAP");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nChecksum\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(inv, mod));
}

// An action waits for its transfer (an error code of 0 leaves it open); the host's transfer error
// then comes, and while its box is shown the host begins the action again: 17010, then the
// second dialog, cancelled, under the new name. Each action ends once under its own name.
struct ErrorBoxTakeover {
  const char* what;
  const char* beginExport;
  const char* map;  // the map the host names as the action's target, none for the configuration
  const char* errorExport;
  std::string item;  // the item the action sends
  std::function<void(Ui)> change;
  bool unreadableCode;
  std::string box;  // the box shown for the waiting action
};

class TakenOverDuringTheTransferError : public Actions, public ::testing::WithParamInterface<ErrorBoxTakeover> {
 protected:
  std::string BeginTheAction() {
    if (*GetParam().map) return BeginScale(GetParam().beginExport, GetParam().map);
    BeginSetting("SETSEN_" + std::to_string(++begins_));
    return "SETSEN_" + std::to_string(begins_);
  }

 private:
  int begins_ = 0;
};

TEST_P(TakenOverDuringTheTransferError, EachActionEndsOnce) {
  const ErrorBoxTakeover& c = GetParam();
  Start(ActionSetup(), host::HostTimings{Timing::After, Timing::After});
  Item(c.item).transferErrorText = "no error after all";
  Step(c.change);
  const std::string first = BeginTheAction();
  ASSERT_EQ(Sends(c.item), 1u);
  ASSERT_THAT(Ended(), IsEmpty());
  Item(c.item).transferError = 7;
  Item(c.item).transferErrorText = "Machine timeout";
  if (c.unreadableCode) host.Fail(GetTransferError, ResultDataError, c.item);
  desktop.ClearBoxes();
  std::string second;
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    second = BeginTheAction();
    return IDOK;
  });
  Step(PressCancel);
  behaviour->Call(c.errorExport, c.item);
  EXPECT_THAT(BoxTexts(), ElementsAre(c.box, kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre(second, first));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  ExpectIdle();
}

const std::string kTransferErrorBox = kTitle + "Final transmission error\nMachine timeout\nAction aborted";

INSTANTIATE_TEST_SUITE_P(
    Actions, TakenOverDuringTheTransferError,
    ::testing::Values(
        ErrorBoxTakeover{"Configuration", "DEBSETSEN", "", "ERRSETSEN", kEcuTable, ThirtyTeethThenOk, false,
                         kTransferErrorBox},
        ErrorBoxTakeover{"ConfigurationsUnreadableCode", "DEBSETSEN", "", "ERRSETSEN", kEcuTable, ThirtyTeethThenOk,
                         true, kTitle + "Action canceled\nDll data error"},
        ErrorBoxTakeover{"AverageMap", "DEBMODSEN", "SEN_CLUTCH_AVGMAP", "ERRMODSEN", "SEN_CLUTCH_AVG",
                         [](Ui dialog) { ChooseScale(dialog, L"Scale gear"); }, false, kTransferErrorBox}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace inputs_test
