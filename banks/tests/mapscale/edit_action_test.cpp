// The limit-overshoot edit through the exports, as the host and a person run it: begin, dialog,
// OK or Cancel, the option word written and sent, the transfer reported, the host's cancel after
// every end, and the refusals; each begun edit ends once under its own name.
#include <gmock/gmock.h>

#include <utility>

#include "edit_fixture.h"

namespace banks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The host's cancel and the transfer's report come inside the requests that cause them or after
// the export that made them has returned, and so do the notices of the option word's writes;
// the edit lives the same in every order.
struct Timings {
  host::HostTimings host;
  Timing notices;
};

class EditLife : public EditTest, public ::testing::WithParamInterface<Timings> {
 protected:
  void Start(BanksSetup setup = {}) { EditTest::Start(setup, GetParam().notices, GetParam().host); }
};

TEST_P(EditLife, OkWritesTheOptionWordSendsItAndTheTransferEndsTheEdit) {
  Start();
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(OptionWrites(), ElementsAre(0x0001));
  EXPECT_EQ(OptionSends(), 1u);
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  EXPECT_EQ(Item(kOptionWord).value, 0x0001);
  EXPECT_THAT(BoxTexts(), IsEmpty());
  ExpectIdle();
}

TEST_P(EditLife, CancelWritesNothingAndEndsTheEdit) {
  Start();
  Step([](Ui dialog) {
    dialog.Item(IDC_HORIZONTAL_INPUT).Choose(1);
    PressCancel(dialog);
  });
  BeginEdit(kTurbo0);
  EXPECT_THAT(OptionWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  ExpectIdle();
}

TEST_P(EditLife, TheStoredEntryWritesNothingAndEndsTheEditAtOnce) {
  Start();
  Step(ChooseMeasured);
  BeginEdit(kTurbo0);
  EXPECT_THAT(OptionWrites(), IsEmpty());
  EXPECT_EQ(OptionSends(), 0u);
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  ExpectIdle();
}

// Once an edit since the run wrote the option word, every OK on a connected machine sends it.
TEST_P(EditLife, AfterAWriteEveryOkSendsTheOptionWordAgain) {
  Start();
  Step(ChooseDeviation);
  Step(PressOk);
  BeginEdit(kTurbo0);
  BeginEdit("XMAP_TUREG_LOVR_0");
  EXPECT_THAT(OptionWrites(), ElementsAre(0x0001));
  EXPECT_EQ(OptionSends(), 2u);
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0, "XMAP_TUREG_LOVR_0"));
}

TEST_P(EditLife, ATransferErrorShowsTheHostsTextAndEndsTheEdit) {
  Start();
  Item(kOptionWord).transferError = 7;
  Item(kOptionWord).transferErrorText = "Machine timeout";
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_EQ(OptionSends(), 1u);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nMachine timeout\nAction aborted"));
  EXPECT_EQ(desktop.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  ExpectIdle();
}

// A rule that follows the turbo map's bit: the option word's notice during the edit waits for
// the host's cancel, which applies it.
TEST_P(EditLife, TheOptionWordNoticeOfTheEditIsAppliedAtTheCancel) {
  BanksSetup setup;
  setup.text = "CN0 = PRS_BANK_0 CN3 = 0x0001 DAT = MAP_TURBO_LOVR_0 DAT = PRS_INTAKE_0 DAT = ECART_PRSTUR_0 "
               "DAT = PRS_BANK_0 DAT = ECART_PRSTUR_0 DAT = ENGINE_RPMMES_0 DAT = ENGINE_RPMMES_0";
  Start(setup);
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  const auto applied = host.Requests(SetMapHorizontalInput, "MAP_TURBO_LOVR_0");
  ASSERT_THAT(applied, SizeIs(1));
  EXPECT_EQ(applied[0].SentInt(), Id("ECART_PRSTUR_0"));
  EXPECT_EQ(Item("MAP_TURBO_LOVR_0").horizontalInput, Id("ECART_PRSTUR_0"));
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, EditLife,
    ::testing::Values(Timings{{Timing::After, Timing::After}, Timing::Inside},
                      Timings{{Timing::Inside, Timing::Inside}, Timing::Inside},
                      Timings{{Timing::Inside, Timing::After}, Timing::After},
                      Timings{{Timing::After, Timing::Inside}, Timing::After}),
    [](const auto& param) {
      auto name = [](Timing timing) { return timing == Timing::Inside ? "Inside" : "After"; };
      return std::string("Cancel") + name(param.param.host.cancel) + "Transfer" + name(param.param.host.transfer) +
             "Notices" + name(param.param.notices);
    });

// The host's notice of an option-word change made while the dialog is open waits for the cancel.
TEST_F(EditTest, AnOptionWordChangeDuringTheDialogIsAppliedAtTheCancel) {
  BanksSetup setup;
  setup.text = "CN3 = 0x0100 DAT = MAP_TURBO_LOVR_2 DAT = PRS_INTAKE_0 DAT = ECART_PRSTUR_2 DAT = PRS_INTAKE_0 "
               "DAT = ECART_PRSTUR_2 DAT = ENGINE_RPMMES_0 DAT = ENGINE_RPMMES_0";
  Start(setup);
  HostStep([&] {
    Item(kOptionWord).value = 0x0100;
    Call("FLOSETBNK", kOptionWord);
    EXPECT_THAT(host.Requests(SetMapHorizontalInput), IsEmpty());
  });
  Step(PressCancel);
  BeginEdit(kTurbo0);
  EXPECT_THAT(SentInts(SetMapHorizontalInput, "MAP_TURBO_LOVR_2"), ElementsAre(Id("ECART_PRSTUR_2")));
  EXPECT_THAT(OptionWrites(), IsEmpty());
}

// Below machine 8, or with the machine switched off or its connection unknown, the written
// option word is not sent and the edit ends at once.
struct Unsent {
  const char* what;
  std::int32_t machine;
  std::function<void(host::TestHost&, host::DataSet&)> change;
  std::vector<std::string> boxes;
};

class UnsentOptionWord : public EditTest, public ::testing::WithParamInterface<Unsent> {};

TEST_P(UnsentOptionWord, IsWrittenAndTheEditEnds) {
  BanksSetup setup;
  setup.machine = GetParam().machine;
  Start(setup);
  GetParam().change(host, Set());
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(OptionWrites(), ElementsAre(1));
  EXPECT_EQ(OptionSends(), 0u);
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  EXPECT_EQ(BoxTexts(), Titled(GetParam().boxes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsentOptionWord,
    ::testing::Values(
        Unsent{"Machine7", 7, [](host::TestHost&, host::DataSet&) {}, {}},
        Unsent{"SwitchedOff", 8, [](host::TestHost&, host::DataSet& s) { s.machine.connection = -1; }, {}},
        Unsent{"ConnectionUnknown", 8,
               [](host::TestHost& h, host::DataSet&) { h.Fail(GetMachineConnection, ResultDataError); }, {kDataError}}),
    [](const auto& param) { return std::string(param.param.what); });

// The write keeps every other bit of the option word: the text's option masks test them too.
TEST_F(EditTest, TheWriteChangesOnlyTheMapsBit) {
  BanksSetup setup;
  setup.optionWord = 0x0005;
  Start(setup);
  Step(ChooseDeviation);
  BeginEdit("XMAP_TUREG_LOVR_0");
  EXPECT_THAT(OptionWrites(), ElementsAre(0x0007));
}

TEST_F(EditTest, TheStoredEntryWritesNothingWhateverTheOtherBits) {
  BanksSetup setup;
  setup.optionWord = 0x8004;
  Start(setup);
  Step(ChooseMeasured);
  BeginEdit("XMAP_TUREG_LOVR_0");
  EXPECT_THAT(OptionWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre("XMAP_TUREG_LOVR_0"));
}

// A failed write or send ends the edit once, under its name; nothing more is sent, also when the
// host's cancel comes inside that end and closes the dialog.
class FailedOk : public EditTest, public ::testing::WithParamInterface<Timing> {
 protected:
  // A first edit writes and sends the option word, so that every later OK would send it.
  void StartAfterASentEdit() {
    Start({}, Timing::Inside, {GetParam(), Timing::After});
    Step(ChooseDeviation);
    BeginEdit("AMAP_TURBO_LOVR_0");
    host.ClearLog();
  }
};

TEST_P(FailedOk, AFailedWriteEndsTheEditOnceAndSendsNothing) {
  StartAfterASentEdit();
  host.Fail(WriteData, ResultActionError, kOptionWord, 1);
  Step(ChooseDeviation);
  BeginEdit("XMAP_TUREG_LOVR_0");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll action error"));
  EXPECT_THAT(Ended(), ElementsAre("XMAP_TUREG_LOVR_0"));
  EXPECT_EQ(OptionSends(), 0u);
  ExpectIdle();
}

TEST_P(FailedOk, AFailedSendEndsTheEditOnce) {
  StartAfterASentEdit();
  host.Fail(SendData, ResultTransferError, kOptionWord, 1);
  Step(ChooseDeviation);
  BeginEdit("XMAP_TUREG_LOVR_0");
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Action canceled\nDll transfert error"));
  EXPECT_THAT(Ended(), ElementsAre("XMAP_TUREG_LOVR_0"));
  ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(Cancel, FailedOk, ::testing::Values(Timing::Inside, Timing::After),
                         [](const auto& param) { return param.param == Timing::Inside ? "Inside" : "After"; });

TEST_F(EditTest, TheHostsCancelClosesTheOpenDialog) {
  Start();
  HostStep([&] { Call("RSTECHBNK", kTurbo0); });
  BeginEdit(kTurbo0);
  EXPECT_THAT(OptionWrites(), IsEmpty());
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "the host's cancel closed the dialog";
  Step(PressCancel);
  BeginEdit("BMAP_TURBO_LOVR_0");
  EXPECT_THAT(BoxTexts(), IsEmpty()) << "the cancel cleared the edit";
}

TEST_F(EditTest, TheHostsCancelOfAnotherNameDoesNothing) {
  Start();
  HostStep([&] { Call("RSTECHBNK", "OTHER"); });
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(OptionWrites(), ElementsAre(1));
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
}

// A begin while the dialog is open takes the edit over: its dialog runs over the first. When it
// ends, the host's cancel of it closes the first dialog, which ends its own edit.
TEST_F(EditTest, ATakeoverRunsItsDialogOverTheFirstAndEachEndsOnce) {
  BanksSetup setup;
  setup.machine = 3;
  Start(setup);
  HostStep([&] { BeginEdit("XMAP_TUREG_LOVR_2"); });
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre("ECU 3\n" + std::string(kBusy)));
  EXPECT_THAT(OptionWrites(), ElementsAre(0x0200));
  EXPECT_THAT(Ended(), ElementsAre("XMAP_TUREG_LOVR_2", kTurbo0));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "the cancel of the second edit closed the first dialog";
}

// An edit that begins while the option word of the one before is being sent takes over; the end
// of that transfer ends the edit that sent it, not the one that took over.
TEST_F(EditTest, TheEndOfATransferEndsTheEditThatSent) {
  Start({}, Timing::Inside, {Timing::After, Timing::After});
  host.On(SendData, kOptionWord, [&](const host::Request&) { BeginEdit("XMAP_TUREG_LOVR_2"); }, Timing::Inside);
  Step(ChooseDeviation);
  Step(PressCancel);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("XMAP_TUREG_LOVR_2", kTurbo0));
  ExpectIdle();
}

// An edit that takes over while the option word of the one before is being sent, and sends it
// too: the host reports the two transfers in the order of the sends, and each ends its own edit.
TEST_F(EditTest, TwoTransfersEndTheirEditsInTheOrderOfTheSends) {
  Start({}, Timing::Inside, {Timing::After, Timing::After});
  bool tookOver = false;
  host.On(SendData, kOptionWord, [&](const host::Request&) {
    if (std::exchange(tookOver, true)) return;
    BeginEdit("XMAP_TUREG_LOVR_2");
  }, Timing::Inside);
  Step(ChooseDeviation);
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_EQ(OptionSends(), 2u);
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0, "XMAP_TUREG_LOVR_2"));
  ExpectIdle();
}

// The host's cancel of the running edit while 17010 is shown: the new begin is refused.
TEST_F(EditTest, ABeginWhoseEditWasCancelledDuringTheMessageIsRefused) {
  Start();
  HostStep([&] {
    desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
      Call("RSTECHBNK", kTurbo0);
      return IDOK;
    });
    BeginEdit("XMAP_TUREG_LOVR_2");
  });
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("XMAP_TUREG_LOVR_2", kTurbo0));
  EXPECT_THAT(OptionWrites(), IsEmpty());
}

TEST_F(EditTest, AnUnusableConfigurationRefusesTheEdit) {
  Start();
  Call("CLSSETBNK", kBankTable);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kMajorError));
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "no dialog opened";
}

// A machine whose configuration never ran refuses the edit as unusable and ends it.
TEST_F(EditTest, AMachineThatNeverRanRefusesTheEdit) {
  Load();
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kMajorError));
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  host.ClearLog();
  hoskel.Call("DEBECHBNK", 1024, kTurbo0.c_str());
  EXPECT_THAT(host.Log(), IsEmpty());
}

// The refusals of a configured machine: each shows its message (if any) and ends the begun edit
// once; the host's cancel then clears it.
struct Refusal {
  const char* what;
  std::string action;
  std::function<void(host::TestHost&, host::DataSet&)> change;
  std::vector<std::string> boxes;
};

class RefusedEdit : public EditTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedEdit, ShowsItsMessageAndEndsTheEdit) {
  Start();
  GetParam().change(host, Set());
  BeginEdit(GetParam().action);
  EXPECT_EQ(BoxTexts(), Titled(GetParam().boxes));
  EXPECT_THAT(Ended(), ElementsAre(GetParam().action));
  EXPECT_THAT(desktop.CancelledDialogs(), IsEmpty()) << "no dialog opened";
  host.ClearFailures();
  Item(kOptionWord).accessWord = static_cast<std::int32_t>(0x80000000u);
  ExpectIdle();
}

void NotReceived(host::TestHost&, host::DataSet& set) { set.Find(kOptionWord)->accessWord = 0x20000000; }

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedEdit,
    ::testing::Values(
        Refusal{"UnknownMap", "XMAP_TURBO_LOVR_1", [](host::TestHost&, host::DataSet&) {}, {}},
        Refusal{"MapNameWithoutItsFirstCharacter", "MAP_TURBO_LOVR_0", [](host::TestHost&, host::DataSet&) {}, {}},
        Refusal{"OptionWordNotReceived", kTurbo0, &NotReceived, {kOptionWordLabel + "\n" + kNotReceived}},
        Refusal{"OptionWordNotReceivedWithoutLabel", kTurbo0,
                [](host::TestHost& h, host::DataSet& set) {
                  NotReceived(h, set);
                  h.Fail(GetDataLabel, ResultDataError, kOptionWord);
                },
                {kDataError, kNotReceived}}),
    [](const auto& param) { return std::string(param.param.what); });

// The transfer's report: only for the option word while it is sent.
TEST_F(EditTest, ATransferErrorOfCodeZeroShowsAndEndsNothing) {
  Start();
  Item(kOptionWord).transferErrorText = "no error after all";
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_EQ(OptionSends(), 1u);
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(Ended(), IsEmpty());
}

TEST_F(EditTest, ATransferErrorWithoutTextShowsTheMessageWithoutIt) {
  Start();
  Item(kOptionWord).transferError = 3;
  host.Fail(GetTransferErrorText, ResultDataError, kOptionWord);
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kDataError, kTitle + "Final transmission error\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
}

// A report of the transfer that the host sends while the error's message is open ends the edit;
// the error then ends nothing more.
TEST_F(EditTest, ATransferEndReportedDuringTheErrorsMessageEndsTheEditOnce) {
  Start();
  Item(kOptionWord).transferError = 3;
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    Call("FEMSETBNK", kOptionWord);
    return IDOK;
  });
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nAction aborted"));
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  ExpectIdle();
}

// A begin while the error's message is open takes over: 17010, then its dialog. The error ends
// the edit that sent, not the one that took over, and each ends once.
TEST_F(EditTest, ATakeoverDuringTheErrorsMessageLeavesTheErrorToTheEditThatSent) {
  Start();
  Item(kOptionWord).transferError = 3;
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    BeginEdit("XMAP_TUREG_LOVR_2");
    return IDOK;
  });
  Step(ChooseDeviation);
  Step(PressCancel);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + "Final transmission error\nAction aborted", kTitle + kBusy));
  EXPECT_THAT(Ended(), ElementsAre("XMAP_TUREG_LOVR_2", kTurbo0));
  EXPECT_EQ(desktop.PendingSteps(), 0u);
  ExpectIdle();
}

TEST_F(EditTest, AnUnreadableTransferErrorCodeEndsTheEdit) {
  Start();
  Item(kOptionWord).transferError = 3;
  host.Fail(GetTransferError, ResultDataError, kOptionWord);
  Step(ChooseDeviation);
  BeginEdit(kTurbo0);
  EXPECT_THAT(BoxTexts(), ElementsAre(kTitle + kDataError));
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
}

TEST_F(EditTest, ATransferReportOfAnotherItemOrWithoutSendDoesNothing) {
  Start();
  HostStep([&] {
    Call("FEMSETBNK", kOptionWord);
    Call("ERRSETBNK", kOptionWord);
  });
  Step(PressCancel);
  BeginEdit(kTurbo0);
  EXPECT_THAT(Ended(), ElementsAre(kTurbo0));
  host.ClearLog();
  Call("FEMSETBNK", kOptionWord);
  Call("FEMSETBNK", "MAP_TURBO_LOVR_0");
  EXPECT_THAT(host.Log(), IsEmpty());
}

}  // namespace
}  // namespace banks_test
