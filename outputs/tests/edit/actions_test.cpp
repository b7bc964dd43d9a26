// The edit actions through their exports: the refusals, the runs of a dialog to its end, the
// transfers and their reports, the host's cancel and a second action over the first.
#include <gmock/gmock.h>

#include "edit_fixture.h"
#include "edit_resource.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Timing = host::TestHost::Timing;

constexpr const char* kDataError = "ECU 8\nAction canceled\nDll data error";
constexpr const char* kActionRunning =
    "ECU 8\nThis function can not be executed\nAn other action is running on this machine";

// Two synchronous-injection commands and a PWM output at 250 Hz (command 2).
OutputsSetup Pwm(std::int32_t machineNumber = 8) {
  OutputsSetup setup;
  setup.machine = machineNumber;
  setup.Add({"CMD_PWM", Unset(Record(0x2000, 0x8000, 250))});
  return setup;
}

// The same with the twin pair of a stepper motor's phase A, 10 ms steps: commands 3 and 4.
OutputsSetup PwmAndPair() {
  OutputsSetup setup = Pwm();
  setup.Add({"CMD_POS", Unset(Record(0x1801, 0x8000, 10))});
  setup.Add({"CMD_NEG", Unset(Record(0x1802, 0x8000, 10))});
  setup.Pair(3, 4);
  return setup;
}

std::function<void(Ui)> TypeParameter(const wchar_t* text, int button = IDOK) {
  return [text, button](Ui dialog) {
    EXPECT_TRUE(dialog.Item(IDC_PARAMETER).Type(text));
    EXPECT_TRUE(dialog.Item(button).Click());
  };
}

class Actions : public EditTest {};

// Both timings of the host's reports and notices: inside the request that causes them, or once
// the export has returned.
class ActionTimings : public EditTest, public ::testing::WithParamInterface<Timing> {
 protected:
  host::HostTimings Timings() const { return {GetParam(), GetParam()}; }
};

TEST_P(ActionTimings, AChangedSettingIsWrittenSentAndEndsWithItsTransfer) {
  Start(Pwm(), Timings(), GetParam());
  Step(TypeParameter(L"300"));
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  ASSERT_THAT(Writes("CMD_PWM"), SizeIs(1));
  EXPECT_EQ(Writes("CMD_PWM")[0], Unset(Record(0x2000, 0x8000, 300)));
  EXPECT_THAT(Sends(), ElementsAre("CMD_PWM"));
  EXPECT_THAT(Sent(GetMachineConnection, ""), SizeIs(1));
  EXPECT_THAT(Ended(), ElementsAre(action));
  EXPECT_THAT(BoxTexts(), IsEmpty());
  // The cancel that followed cleared the action: the next begins without a refusal.
  Step([](Ui dialog) { dialog.Item(IDCANCEL).Click(); });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action, "SETCMD_2"));
}

// A twin pair is written in one go; the action ends with the second transfer's end only.
TEST_P(ActionTimings, ATwinPairEndsAfterBothTransfers) {
  Start(PwmAndPair(), Timings(), GetParam());
  Item("CMD_NEG").transferErrorText = "still on its way";  // an error report of code 0: no error
  Step(TypeParameter(L"40"));
  const std::string action = BeginSetting(SettingsOf("CMD_POS"));
  EXPECT_THAT(Sends(), ElementsAre("CMD_POS", "CMD_NEG"));
  EXPECT_THAT(Sent(GetTransferError, "CMD_NEG"), SizeIs(1));
  EXPECT_THAT(Ended(), IsEmpty()) << "the partner's transfer is not reported done";
  EXPECT_THAT(BoxTexts(), IsEmpty());
  Call("FEMSETCMD", "CMD_NEG");
  EXPECT_THAT(Ended(), ElementsAre(action));
  Call("FEMSETCMD", "CMD_NEG");
  EXPECT_THAT(Ended(), ElementsAre(action)) << "a report after the end counts for nothing";
}

INSTANTIATE_TEST_SUITE_P(HostTimings, ActionTimings, ::testing::Values(Timing::Inside, Timing::After),
                         [](const auto& param) { return param.param == Timing::Inside ? "Inside" : "After"; });

TEST_F(Actions, CancelAndAnUnchangedOkWriteNothingAndEndAtOnce) {
  Start(Pwm());
  Step(TypeParameter(L"300", IDCANCEL));
  Step([](Ui dialog) { dialog.Item(IDOK).Click(); });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
  EXPECT_THAT(Writes("CMD_PWM"), IsEmpty());
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "SETCMD_2"));
}

// Without a live machine the written record stays in the data set.
TEST_F(Actions, NothingIsSentToAMachineBelow8OrSwitchedOff) {
  Start(Pwm(3));
  Step(TypeParameter(L"300"));
  const std::string first = BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_THAT(Writes("CMD_PWM"), SizeIs(1));
  EXPECT_THAT(Sent(GetMachineConnection, ""), IsEmpty());
  Set().machine.connection = -1;
  Step(TypeParameter(L"310"));
  const std::string second = BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
  EXPECT_THAT(Writes("CMD_PWM"), SizeIs(2));
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(first, second));
}

TEST_F(Actions, ATransferErrorShowsTheHostsTextAndEndsTheAction) {
  Start(Pwm());
  Item("CMD_PWM").transferError = 7;
  Item("CMD_PWM").transferErrorText = "no answer from the ECU";
  Step(TypeParameter(L"300"));
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nFinal transmission error\nno answer from the ECU\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(Actions, ATransferErrorWithoutTextShowsTheMessageWithoutIt) {
  Start(Pwm());
  Item("CMD_PWM").transferError = 7;
  host.Fail(GetTransferErrorText, ResultDataError, "CMD_PWM");
  Step(TypeParameter(L"300"));
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_THAT(BoxTexts(), ElementsAre(kDataError, "ECU 8\nFinal transmission error\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(Actions, AnUnreadableTransferErrorEndsTheAction) {
  Start(Pwm());
  Item("CMD_PWM").transferError = 7;
  host.Fail(GetTransferError, ResultDataError, "CMD_PWM");
  Step(TypeParameter(L"300"));
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_THAT(BoxTexts(), ElementsAre(kDataError));
  EXPECT_THAT(Sent(GetTransferErrorText, "CMD_PWM"), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

// A second action that takes over while a box of the first one's transfer is shown: a failed
// send or the failure to read the error's code (the first action, still waiting, ends at the
// takeover), or the error's own message (the first ends when it is closed). Each action ends
// once, under its own name.
enum class TransferBox { FailedSend, UnreadableCode, ErrorMessage };

std::string BoxName(TransferBox box) {
  switch (box) {
    case TransferBox::FailedSend: return "FailedSend";
    case TransferBox::UnreadableCode: return "UnreadableCode";
    case TransferBox::ErrorMessage: return "ErrorMessage";
  }
  return "";
}

struct TakeoverBox {
  TransferBox box;
  const char* text;
  std::vector<std::string> ended;
};

class TakeoverDuringATransferBox : public EditTest, public ::testing::WithParamInterface<TakeoverBox> {};

TEST_P(TakeoverDuringATransferBox, EndsEachActionOnce) {
  Start(Pwm());
  Item("CMD_PWM").transferError = 7;
  Item("CMD_PWM").transferErrorText = "no answer";
  if (GetParam().box == TransferBox::FailedSend) host.Fail(SendData, ResultTransferError, "CMD_PWM");
  if (GetParam().box == TransferBox::UnreadableCode) host.Fail(GetTransferError, ResultDataError, "CMD_PWM");
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    Step([](Ui dialog) { dialog.Item(IDCANCEL).Click(); });
    BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
    return IDOK;
  });
  Step(TypeParameter(L"300"));
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(GetParam().text, kActionRunning));
  EXPECT_EQ(Ended(), GetParam().ended);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TakeoverDuringATransferBox,
    ::testing::Values(
        TakeoverBox{TransferBox::FailedSend, "ECU 8\nAction canceled\nDll transfert error", {"SETCMD_1", "SETCMD_2"}},
        TakeoverBox{TransferBox::UnreadableCode, kDataError, {"SETCMD_1", "SETCMD_2"}},
        TakeoverBox{TransferBox::ErrorMessage,
                    "ECU 8\nFinal transmission error\nno answer\nAction aborted",
                    {"SETCMD_2", "SETCMD_1"}}),
    [](const auto& param) { return BoxName(param.param.box); });

// A failed write is reported: no record after it is written, nothing is sent, and the action
// ends once.
struct FailedWrite {
  const char* failing;
  std::size_t partnerWrites;  // of CMD_NEG, written after CMD_POS
};

class FailedWrites : public EditTest, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(FailedWrites, SendNothingAndEndOnce) {
  Start(PwmAndPair());
  host.Fail(WriteData, ResultDataError, GetParam().failing);
  Step(TypeParameter(L"40"));
  const std::string action = BeginSetting(SettingsOf("CMD_POS"));
  EXPECT_THAT(Writes("CMD_POS"), SizeIs(1));
  EXPECT_THAT(Writes("CMD_NEG"), SizeIs(GetParam().partnerWrites));
  EXPECT_THAT(BoxTexts(), ElementsAre(kDataError));
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

INSTANTIATE_TEST_SUITE_P(Records, FailedWrites,
                         ::testing::Values(FailedWrite{"CMD_POS", 0}, FailedWrite{"CMD_NEG", 1}),
                         [](const auto& param) { return std::string(param.param.failing).substr(4); });

// A transfer error reported inside the first send aborts the action: the partner is not sent.
TEST_F(Actions, ATransferErrorDuringTheSendsSendsNoMore) {
  Start(PwmAndPair(), {Timing::After, Timing::Inside});
  Item("CMD_POS").transferError = 7;
  Item("CMD_POS").transferErrorText = "no answer";
  Step(TypeParameter(L"40"));
  const std::string action = BeginSetting(SettingsOf("CMD_POS"));
  EXPECT_THAT(Sends(), ElementsAre("CMD_POS"));
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nFinal transmission error\nno answer\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(Actions, AFailedSendEndsTheActionOnce) {
  Start(PwmAndPair());
  host.Fail(SendData, ResultTransferError, "CMD_POS");
  Step(TypeParameter(L"40"));
  const std::string action = BeginSetting(SettingsOf("CMD_POS"));
  EXPECT_THAT(Sends(), ElementsAre("CMD_POS"));
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll transfert error"));
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(Actions, AFailedOrMalformedTargetEndsTheActionWithoutADialog) {
  Start(Pwm());
  Set().actionTargets["SETCMD_1"] = SettingsOf("CMD_PWM");
  host.Fail(GetActionTarget, ResultTargetError, "SETCMD_1");
  behaviour->Begin("DEBSETCMD", "SETCMD_1");
  Set().actionTargets["SETCMD_2"] = SettingsOf("CMD_PWM");
  host.FailWithForm(GetActionTarget, host::WrongForm::TextWithoutNul, "SETCMD_2");
  behaviour->Begin("DEBSETCMD", "SETCMD_2");
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 8\nAction canceled\nDll target error",
                                      "ECU 8\nAction canceled\nPandrix internal error"));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "SETCMD_2"));
}

// A target of no command ends the action at once; its state stays until the host's cancel.
TEST_F(Actions, ATargetOfNoCommandEndsTheActionButItRunsUntilTheCancel) {
  Start(Pwm());
  Set().actionTargets["SETCMD_1"] = "SOMETHING_ELSE";
  Call("DEBSETCMD", "SETCMD_1");  // not begun through the host: no cancel follows
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1"));
  Step([](Ui dialog) { dialog.Item(IDCANCEL).Click(); });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
  EXPECT_THAT(BoxTexts(), ElementsAre(kActionRunning));
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "SETCMD_2"));
}

TEST_F(Actions, ABeginOnAMachineNotConfiguredIsRefused) {
  Load(Pwm());
  Behave();
  Set().actionTargets["SETCMD_1"] = SettingsOf("CMD_PWM");
  for (const char* begin : {"DEBSETCMD", "CTOSETCMD", "NORSETCMD"}) behaviour->Begin(begin, "SETCMD_1");
  const std::string refusal = std::string("ECU 8\n") + kMajorError;
  EXPECT_THAT(BoxTexts(), ElementsAre(refusal, refusal, refusal));
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "SETCMD_1", "SETCMD_1"));
}

// The host's cancel of another action changes nothing; of this one, closes its dialog, which
// writes nothing, and the action ends once.
TEST_F(Actions, TheHostsCancelClosesTheDialog) {
  Start(Pwm());
  HostStep([&] {
    Call("RSTSETCMD", "SETCMD_9");
    Call("RSTSETCMD", "SETCMD_1");
  });
  Step(TypeParameter(L"300"));  // left over: no dialog is open any more
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_EQ(desktop.PendingSteps(), 1u);
  EXPECT_THAT(Writes("CMD_PWM"), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(Actions, TheHostsCancelDuringAMessageBoxOfTheDialogClosesIt) {
  Start(Pwm());
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    Call("RSTSETCMD", "SETCMD_1");
    return IDOK;
  });
  Step(TypeParameter(L"5"));  // below the PWM range: 17800
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_THAT(BoxTexts(), ElementsAre("Value edition error.\nPlease, repeat again."));
  EXPECT_THAT(Writes("CMD_PWM"), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

// A second begin while a dialog is open: 17010, then the new action runs in a dialog over the
// first. Its end, and the cancel that follows, close the first dialog, whose action ends then.
TEST_F(Actions, ASecondActionTakesOverTheFirst) {
  Start(PwmAndPair());
  HostStep([&] {
    Step(TypeParameter(L"40"));
    BeginSetting(SettingsOf("CMD_POS"), "SETCMD_2");
  });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kActionRunning));
  EXPECT_THAT(Writes("CMD_POS"), SizeIs(1));
  EXPECT_THAT(Writes("CMD_PWM"), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_2", "SETCMD_1"));
}

// The host's cancel of the running action while 17010 is shown: the new action is refused.
TEST_F(Actions, ACancelDuring17010RefusesTheNewAction) {
  Start(Pwm());
  HostStep([&] {
    desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
      Call("RSTSETCMD", "SETCMD_1");
      return IDOK;
    });
    BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
  });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "no second dialog opened";
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_2", "SETCMD_1"));
}

// A second begin while the first action waits for its transfer: the first ends when the second
// takes over, since the reports now count for the second.
TEST_F(Actions, AnActionWaitingForItsTransferEndsWhenTakenOver) {
  Start(Pwm());
  Item("CMD_PWM").transferErrorText = "still on its way";
  Step(TypeParameter(L"300"));
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  ASSERT_THAT(Ended(), IsEmpty());
  Step([](Ui dialog) { dialog.Item(IDCANCEL).Click(); });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
  EXPECT_THAT(BoxTexts(), ElementsAre(kActionRunning));
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "SETCMD_2"));
}

// The first dialog confirmed while the second action waits for its transfer: the first sends
// its record and ends at once; the transfer reports count for the second.
TEST_F(Actions, AnOkUnderANewerActionSendsAndEndsItsOwnAtOnce) {
  Start(PwmAndPair());
  Item("CMD_POS").transferErrorText = "still on its way";
  HostStep([&] {
    Step(TypeParameter(L"40"));
    BeginSetting(SettingsOf("CMD_POS"), "SETCMD_2");
    Step(TypeParameter(L"300"));  // back in the first dialog
  });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  EXPECT_THAT(BoxTexts(), ElementsAre(kActionRunning));
  EXPECT_THAT(Sends(), ElementsAre("CMD_POS", "CMD_NEG", "CMD_PWM"));
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1"));
  Call("FEMSETCMD", "CMD_POS");
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "SETCMD_2"));
}

// A report of a transfer that this action did not send ends nothing: not during its dialog, not
// before its own sends.
TEST_F(Actions, ReportsCountOnlyWhileTheActionWaitsForItsOwnTransfers) {
  Start(Pwm());
  Step(TypeParameter(L"300"));  // sent, and its transfer reported: every command's is now
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  HostStep([&] {
    Call("FEMSETCMD", "CMD_PWM");
    Item("CMD_PWM").transferError = 3;
    Call("ERRSETCMD", "CMD_PWM");
  });
  Step([](Ui dialog) { dialog.Item(IDCANCEL).Click(); });
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_2");
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "SETCMD_2"));
}

// A close, or a close and a new run, while the dialog is open: OK writes and sends nothing.
TEST_F(Actions, AConfigurationClosedDuringTheDialogIsNotWritten) {
  Start(Pwm());
  HostStep([&] { Call("CLSSETCMD", kCommandTable); });
  Step(TypeParameter(L"300"));
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  HostStep([&] {
    Call("CLSSETCMD", kCommandTable);
    Call("RUNSETCMD", kCommandTable);
  });
  Step(TypeParameter(L"300"));
  EXPECT_THAT(Writes("CMD_PWM"), IsEmpty());
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1"));
}

// A close, and a new run, while the failed write's message is shown: the records the write
// went through are gone; nothing more is written or sent and the action ends once.
TEST_F(Actions, AConfigurationClosedDuringABoxOfTheWriteIsLeftAlone) {
  Start(PwmAndPair());
  host.Fail(WriteData, ResultDataError, "CMD_POS");
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    Call("CLSSETCMD", kCommandTable);
    Call("RUNSETCMD", kCommandTable);
    return IDOK;
  });
  Step(TypeParameter(L"40"));
  const std::string action = BeginSetting(SettingsOf("CMD_POS"));
  EXPECT_THAT(Writes("CMD_NEG"), IsEmpty());
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(action));
}

TEST_F(Actions, ARerunDuringTheDialogWritesNothing) {
  Start(Pwm());
  Call("CLSSETCMD", kCommandTable);
  Call("RUNSETCMD", kCommandTable);
  HostStep([&] {
    Call("CLSSETCMD", kCommandTable);
    Call("RUNSETCMD", kCommandTable);
  });
  Step(TypeParameter(L"300"));
  host.ClearLog();
  BeginSetting(SettingsOf("CMD_PWM"), "SETCMD_1");
  EXPECT_THAT(Writes("CMD_PWM"), IsEmpty());
  EXPECT_THAT(Sends(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1"));
}

// A close, or a close and a new run, while the action waits for its transfer: the records it
// sent are gone and their reports name nothing; the action ends with the close, once.
TEST_F(Actions, AConfigurationClosedWhileTheActionWaitsEndsIt) {
  Start(Pwm());
  Item("CMD_PWM").transferErrorText = "still on its way";
  Step(TypeParameter(L"300"));
  const std::string action = BeginSetting(SettingsOf("CMD_PWM"));
  ASSERT_THAT(Ended(), IsEmpty());
  Call("CLSSETCMD", kCommandTable);
  EXPECT_THAT(Ended(), ElementsAre(action));
  Call("RUNSETCMD", kCommandTable);
  Call("FEMSETCMD", "CMD_PWM");
  Item("CMD_PWM").transferError = 3;
  Call("ERRSETCMD", "CMD_PWM");
  EXPECT_THAT(Ended(), ElementsAre(action));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

// More commands than a 32-bit mask has bits: the last one's transfer is waited for and counted.
TEST_F(Actions, TheThirtyThirdCommandIsEditedAndItsTransferCounted) {
  OutputsSetup setup;
  for (int k = 2; k < 32; ++k) setup.Add({"", Unset(Record(0x2000, 0x8000, 250))});
  const std::size_t last = setup.Add({"CMD_LAST", Unset(Record(0x2000, 0x8000, 250))});
  ASSERT_EQ(last, 32u);
  Start(setup, {Timing::After, Timing::After});
  Item("CMD_LAST").transferErrorText = "still on its way";
  Step(TypeParameter(L"300"));
  const std::string action = BeginSetting(SettingsOf("CMD_LAST"));
  EXPECT_THAT(Sends(), ElementsAre("CMD_LAST"));
  EXPECT_THAT(Ended(), IsEmpty());
  Call("FEMSETCMD", "CMD_0");
  EXPECT_THAT(Ended(), IsEmpty()) << "command 0 was not sent";
  Call("FEMSETCMD", "CMD_LAST");
  EXPECT_THAT(Ended(), ElementsAre(action));
}

// Before any command is edited, every command must be known and received; the refusal names
// the command that is not.
struct NotReady {
  Words record;
  std::uint32_t accessWord;  // of its variable: 0, no configuration item, leaves it unchecked
  const char* message;
};

class Readiness : public EditTest, public ::testing::WithParamInterface<NotReady> {};

TEST_P(Readiness, ACommandNotReadyRefusesEveryEdit) {
  OutputsSetup setup = Pwm();
  Command other{"CMD_OTHER", GetParam().record};
  other.label = "Other output";
  setup.Add(other);
  Load(setup);
  Item("CMD_OTHER").accessWord = static_cast<std::int32_t>(GetParam().accessWord);
  Behave();
  Run();
  desktop.ClearBoxes();
  host.ClearLog();
  const std::string refusal = std::string("ECU 8\nOther output\n") + GetParam().message;
  BeginSetting(SettingsOf("CMD_PWM"));
  BeginRevCounter("CMD_PWM");
  EXPECT_THAT(BoxTexts(), ElementsAre(refusal, refusal));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "CTOCMD_CMD_PWM"));
}

Words Longer() {
  Words record = Unset(Record(0x2000, 0x8000, 250));
  record.push_back(0);
  record[0] = 42;
  return record;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Readiness,
    ::testing::Values(NotReady{Longer(), 0x80000000u,
                               "VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nCommand table "
                               "format unknown\nAction canceled"},
                      NotReady{Unset(Record(0x2000, 0x8000, 250)), 0,
                               "The data to be tuned has not been received from the machine\n\nThe setting can not be "
                               "done yet"}));

// A configuration whose run failed refuses every begin with its major error.
TEST_F(Actions, AConfigurationThatFailedRefusesTheBegins) {
  OutputsSetup setup = Pwm();
  setup.commands.erase(setup.commands.begin() + 1);  // no second synchronous-injection command
  Load(setup);
  Behave();
  Run();
  desktop.ClearBoxes();
  host.ClearLog();
  BeginSetting(SettingsOf("CMD_PWM"));
  BeginNormalise(Map1Of("CMD_PWM"));
  const std::string refusal = std::string("ECU 8\n") + kMajorError;
  EXPECT_THAT(BoxTexts(), ElementsAre(refusal, refusal));
  EXPECT_THAT(Ended(), ElementsAre("SETCMD_1", "NORCMD_1"));
}

// The caption is the label of the output's variable, or "Auxiliary output configuration" when
// the host cannot give it.
TEST_F(Actions, ASettingsCaptionWithoutLabel) {
  Start(Pwm());
  host.Fail(GetDataLabel, ResultDataError, "CMD_PWM");
  Step([](Ui dialog) {
    EXPECT_EQ(dialog.Text(), L"Auxiliary output configuration ECU 8");
    dialog.Item(IDCANCEL).Click();
  });
  BeginSetting(SettingsOf("CMD_PWM"));
  EXPECT_THAT(BoxTexts(), ElementsAre(kDataError));
}

}  // namespace
}  // namespace outputs_test
