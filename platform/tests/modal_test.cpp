/*
 * Checks modal dialogs: how they end, nest, exchange data, paint and are called again while their
 * loop runs. A host::Desktop plays the user: AddStep queues callbacks, and the loop inside DoModal
 * runs them in order, handing each the innermost open dialog. Steps must therefore be queued
 * before the dialog opens. EndDialog only notes the result; the window stays until the running
 * step returns. Without a desktop, or with no steps left, a dialog is cancelled so that a test
 * can't hang.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "host/desktop.h"
#include "host/plugin.h"
#include "platform/ui.h"
#include "test_dialogs.h"

namespace {

using platform::Ui;
using test::RecordingDialog;

// Gives each test a desktop of its own, so steps, answers and recorded boxes don't carry over from
// one test to the next.
class Modal : public ::testing::Test {
 protected:
  host::Desktop desktop;
};

// Ends the innermost dialog the way its keyboard or close box does.
struct EndingCase {
  const char* how;
  bool (Ui::*act)() const;
  INT_PTR result;
};

class ModalEnding : public Modal, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ModalEnding, ReturnsTheResultOfEndDialog) {
  RecordingDialog dialog(test::kControlsDialog);
  // The inner parentheses are needed because a call binds more tightly than the .* operator.
  desktop.AddStep([&](CWnd& open) { EXPECT_TRUE((Ui(open).*GetParam().act)()); });
  EXPECT_EQ(dialog.DoModal(), GetParam().result);
  // The window is gone by the time DoModal returns, though the dialog object is still there.
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
  EXPECT_EQ(desktop.PendingSteps(), 0u);
}

// The function at the end builds each test's name from the row's text. GoogleTest accepts only
// letters, digits and underscores there, hence "CloseBox" as one word.
INSTANTIATE_TEST_SUITE_P(Keys, ModalEnding,
                         ::testing::Values(EndingCase{"Enter", &Ui::PressEnter, IDOK},
                                           EndingCase{"Escape", &Ui::PressEscape, IDCANCEL},
                                           EndingCase{"CloseBox", &Ui::CloseBox, IDCANCEL}),
                         [](const auto& param) { return std::string(param.param.how); });

TEST_F(Modal, AnyValueGivenToEndDialogIsReturned) {
  RecordingDialog dialog(test::kControlsDialog);
  dialog.onCommand = [&](int id, int) {
    // 42 is no button id, so the result is shown to pass through unchanged and not to be limited
    // to IDOK or IDCANCEL.
    if (id == test::kPushButton) dialog.EndDialog(42);
  };
  desktop.AddStep([](CWnd& open) { Ui(open).Item(test::kPushButton).Click(); });
  EXPECT_EQ(dialog.DoModal(), 42);
}

TEST_F(Modal, EndDialogInsideOnInitDialogEndsWithoutAskingTheUser) {
  RecordingDialog dialog(test::kControlsDialog);
  dialog.onInit = [&] {
    dialog.EndDialog(IDCANCEL);
    return TRUE;
  };
  // Must never run. It stays in the queue, which is why one pending step is expected after
  // DoModal.
  desktop.AddStep([](CWnd&) { ADD_FAILURE() << "the user was asked"; });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(desktop.PendingSteps(), 1u);
}

// The desktop hears when a dialog opens and closes, nested ones inside, with its controls still readable.
TEST(ModalDesktop, IsToldWhenEachDialogOpensAndCloses) {
  // Notes each opening and closing with the dialog's caption. Reading the label while closing
  // proves that the controls still exist at that moment.
  struct Watching : host::Desktop {
    std::vector<std::string> events;
    void ModalDialogOpened(CWnd& dialog) override { events.push_back("open " + Caption(dialog)); }
    void ModalDialogClosing(CWnd& dialog, INT_PTR result) override {
      events.push_back("close " + Caption(dialog) + " " + std::to_string(result) + " " +
                       platform::WideToAnsi(Ui(dialog).Item(test::kLabel).Text().Str()));
    }
    static std::string Caption(CWnd& dialog) { return platform::WideToAnsi(Ui(dialog).Text().Str()); }
  } desktop;
  RecordingDialog outer(test::kControlsDialog), inner(test::kControlsDialog), ended(test::kHiddenOkDialog);
  ended.onInit = [&] {
    ended.EndDialog(IDCANCEL);
    return TRUE;
  };
  // Runs in the outer dialog. The inner DoModal starts a loop of its own, which takes the Escape
  // step from the same queue. The dialog ended during its initialisation takes no step, so Enter
  // is left for the outer one.
  desktop.AddStep([&](CWnd&) {
    inner.DoModal();
    ended.DoModal();
  });
  desktop.AddStep([](CWnd& open) { Ui(open).PressEscape(); });
  desktop.AddStep([](CWnd& open) { Ui(open).PressEnter(); });
  EXPECT_EQ(outer.DoModal(), IDOK);
  // The dialog ended during initialisation has a close entry but no open entry. Its entry ends in
  // a blank because no label text was read from it.
  EXPECT_EQ(desktop.events, (std::vector<std::string>{"open Controls", "open Controls", "close Controls 2 Label",
                                                      "close Hidden OK 2 ", "close Controls 1 Label"}));
}

TEST_F(Modal, OnInitDialogDecidesWhoSetsTheFocus) {
  for (BOOL systemFocus : {TRUE, FALSE}) {
    RecordingDialog dialog(test::kControlsDialog);
    dialog.onInit = [&] {
      // Sets the focus in both rounds. With TRUE the system then moves it to the first tab stop;
      // with FALSE it stays on the edit.
      dialog.GotoDlgCtrl(dialog.GetDlgItem(test::kTextEdit));
      return systemFocus;
    };
    // The callback refers to locals of this round, which is sound because DoModal below runs it
    // before the round ends.
    desktop.AddStep([&](CWnd& open) {
      int expected = systemFocus ? IDOK : test::kTextEdit;  // OK is the template's first tab stop
      EXPECT_TRUE(Ui(open).Item(expected).HasFocus()) << Ui(open).Snapshot();
      dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
  }
}

TEST_F(Modal, EscapeAndTheCloseBoxDoNothingWhileCancelIsDisabled) {
  // This template starts with OK hidden and Cancel disabled, so neither key has a button to press.
  RecordingDialog dialog(test::kHiddenOkDialog);
  desktop.AddStep([&](CWnd& open) {
    EXPECT_FALSE(Ui(open).PressEscape());
    EXPECT_FALSE(Ui(open).CloseBox());
    EXPECT_FALSE(Ui(open).PressEnter());  // the default button is hidden
    EXPECT_TRUE(Ui(open).Visible());
  });
  desktop.AddStep([&](CWnd& open) {
    // Enabling Cancel is all it takes for Escape to work again. The single click in the log shows
    // that the refused attempts sent nothing.
    open.GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    EXPECT_TRUE(Ui(open).PressEscape());
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.Log(), (std::vector<std::string>{"init", "BN_CLICKED 2"}));
}

TEST_F(Modal, EnterPressesTheFocusedPushButtonOrElseTheDefaultOne) {
  RecordingDialog dialog(test::kControlsDialog);
  desktop.AddStep([](CWnd& open) {
    // With the push button focused, Enter clicks that button, and the dialog stays open. From the
    // edit it goes to the default button, whose OnOK ends the dialog.
    open.GetDlgItem(test::kPushButton)->SetFocus();
    Ui(open).PressEnter();
    open.GetDlgItem(test::kTextEdit)->SetFocus();
    Ui(open).PressEnter();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.Log(), (std::vector<std::string>{"init", "BN_CLICKED 1015", "BN_CLICKED 1", "OnOK"}));
}

// The base OnOK exchanges data first; an edit that holds no integer shows the class library's
// message and keeps the dialog open on that edit.
TEST_F(Modal, IntegerExchangeThatFailsKeepsTheDialogOpen) {
  RecordingDialog dialog(test::kHiddenOkDialog);
  int value = 7;
  // The same function serves both directions: it writes 7 into the edit when the dialog opens and
  // reads the edit back in OnOK.
  dialog.exchange = [&](CDataExchange* dx) { DDX_Text(dx, test::kNumberEdit, value); };
  desktop.AddStep([&](CWnd& open) {
    EXPECT_EQ(Ui(open).Item(test::kNumberEdit).Text(), L"7");
    EXPECT_TRUE(Ui(open).Item(test::kNumberEdit).Type(L""));
    // Moves the focus off the edit, so that finding it there in the next step proves the failed
    // exchange put it back.
    open.GetDlgItem(IDCANCEL)->SetFocus();
    // Called directly, since the OK button of this template is hidden and can't be pressed.
    dialog.OnOK();
  });
  desktop.AddStep([&](CWnd& open) {
    EXPECT_TRUE(Ui(open).Visible());
    EXPECT_TRUE(Ui(open).Item(test::kNumberEdit).HasFocus());
    // Blanks around the number are accepted: " -12 " is read as -12.
    open.GetDlgItem(test::kNumberEdit)->SetWindowText(L" -12 ");
    dialog.OnOK();
    // Ended, but still on the screen and readable until DoModal returns.
    EXPECT_EQ(Ui(open).Item(test::kNumberEdit).Text(), L" -12 ");
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(value, -12);
  // One box for two calls of OnOK: only the failed exchange shows a message.
  ASSERT_EQ(desktop.Boxes().size(), 1u);
  EXPECT_EQ(desktop.Boxes()[0].text, "Please enter an integer.");
  EXPECT_EQ(desktop.Boxes()[0].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
}

TEST(IntegerExchange, ReadsOnlyWholeIntegers) {
  struct Case {
    const wchar_t* text;
    bool read;
    int value;
  };
  // Both ends of the int range are read. One past the upper end fails and does not wrap round, and
  // so do trailing letters, a lone sign and a blank between digits.
  const Case cases[] = {{L"0", true, 0},           {L"2147483647", true, 2147483647}, {L"-2147483648", true, INT32_MIN},
                        {L"+5", true, 5},          {L"2147483648", false, 0},         {L"12a", false, 0},
                        {L"", false, 0},           {L"-", false, 0},                  {L"1 2", false, 0}};
  // Takes the message box that each failing row brings up.
  host::Desktop desktop;
  RecordingDialog dialog(test::kHiddenOkDialog);
  ASSERT_TRUE(dialog.Create(test::kHiddenOkDialog));
  for (const Case& c : cases) {
    // A marker that none of the rows contains: still finding 99 shows that a failed read leaves
    // the variable alone.
    int value = 99;
    // Set anew in each round, as it refers to that round's variable.
    dialog.exchange = [&](CDataExchange* dx) { DDX_Text(dx, test::kNumberEdit, value); };
    dialog.GetDlgItem(test::kNumberEdit)->SetWindowText(c.text);
    EXPECT_EQ(dialog.UpdateData(TRUE) != FALSE, c.read) << platform::WideToAnsi(c.text);
    EXPECT_EQ(value, c.read ? c.value : 99);
  }
}

TEST_F(Modal, NestedDialogsEndInnermostFirst) {
  std::vector<std::string> log;
  // Both dialogs write to one shared log, so the order of events between them can be compared.
  RecordingDialog outer(test::kControlsDialog, &log), inner(test::kHiddenOkDialog, &log);
  outer.onCommand = [&](int id, int) {
    if (id != test::kPushButton) return;
    // The text is complete before push_back starts, so the inner dialog's own entries come ahead
    // of its result.
    log.push_back("inner returned " + std::to_string(inner.DoModal()));
  };
  desktop.AddStep([](CWnd& open) { Ui(open).Item(test::kPushButton).Click(); });
  desktop.AddStep([&](CWnd& open) {
    EXPECT_EQ(&open, &inner);
    // The call returns at once and its result is kept. The inner dialog still takes the next step
    // and returns 5, and only then does the outer one return IDOK.
    outer.EndDialog(IDOK);  // the outer dialog is not the innermost one: it waits
  });
  desktop.AddStep([&](CWnd& open) {
    EXPECT_EQ(&open, &inner);
    inner.EndDialog(5);
  });
  log.push_back("outer returned " + std::to_string(outer.DoModal()));
  EXPECT_EQ(log, (std::vector<std::string>{"init", "BN_CLICKED 1015", "init", "inner returned 5", "outer returned 1"}));
}

TEST(WithoutDriver, AModalDialogIsCancelledAndReported) {
  RecordingDialog dialog(test::kControlsDialog);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[dialog] Controls: no user step, cancelled\n");
  // The cancelling goes through the Cancel button, so the dialog's handler sees an ordinary click
  // with id 2.
  EXPECT_EQ(dialog.Log(), (std::vector<std::string>{"init", "BN_CLICKED 2"}));
}

TEST(WithoutDriver, AMessageBoxGetsItsDefaultButton) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(AfxMessageBox(L"Save the changes?", MB_YESNO | MB_DEFBUTTON2), IDNO);
  // The answer is written as a number: 7 is IDNO, the second button.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Save the changes? -> 7"), std::string::npos);
}

TEST(WithoutDriver, EvenADialogWhoseCancelIsDisabledEnds) {
  RecordingDialog dialog(test::kHiddenOkDialog);
  ::testing::internal::CaptureStderr();
  // The Cancel button can't be clicked here, yet DoModal must still return, or a run without a
  // user would never end.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ::testing::internal::GetCapturedStderr();
}

TEST_F(Modal, ADialogWithoutStepsLeftIsCancelledAndRecorded) {
  RecordingDialog dialog(test::kControlsDialog);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ::testing::internal::GetCapturedStderr();
  // A desktop is present but has no step to offer, so it lists the dialog by its caption. A test
  // can then notice a dialog it did not expect.
  EXPECT_EQ(desktop.CancelledDialogs(), std::vector<std::string>{"Controls"});
}

TEST_F(Modal, AMissingTemplateFails) {
  RecordingDialog dialog(4242);
  // -1 sets a dialog that could not be made apart from one that was cancelled, and nothing is
  // added to the desktop's list.
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(desktop.CancelledDialogs().size(), 0u);
}

// The paint step runs after every user step and before the dialog ends, for shown windows only.
TEST_F(Modal, WindowsArePaintedAfterEachStepAndBeforeTheDialogEnds) {
  RecordingDialog dialog(test::kControlsDialog);
  std::vector<int> drawnAt;
  dialog.onNotify = [&](NMHDR* header, LRESULT*) {
    // Custom draw is the trackbar's request to be painted, so noting the position here shows what
    // was on the screen at each paint.
    if (header->code == NM_CUSTOMDRAW && header->idFrom == test::kTrackbar)
      drawnAt.push_back(static_cast<CSliderCtrl*>(dialog.GetDlgItem(test::kTrackbar))->GetPos());
    return false;
  };
  desktop.AddStep([&](CWnd& open) { static_cast<CSliderCtrl*>(open.GetDlgItem(test::kTrackbar))->SetPos(10); });
  desktop.AddStep([&](CWnd& open) {
    open.GetDlgItem(test::kTrackbar)->ShowWindow(SW_HIDE);
    static_cast<CSliderCtrl*>(open.GetDlgItem(test::kTrackbar))->SetPos(20);
  });
  desktop.AddStep([&](CWnd& open) {
    open.GetDlgItem(test::kTrackbar)->ShowWindow(SW_SHOWNORMAL);
    static_cast<CSliderCtrl*>(open.GetDlgItem(test::kTrackbar))->SetPos(30);
    dialog.EndDialog(IDOK);
  });
  dialog.DoModal();
  // 0 is painted before the first step and 10 after it. At 20 the trackbar is hidden and not
  // painted. 30 is painted even though the same step ended the dialog.
  EXPECT_EQ(drawnAt, (std::vector<int>{0, 10, 30}));
}

// A plug-in's dialog, re-entered by the host's calls while its loop runs.
class Reentry : public Modal {
 protected:
  // Looks the export up by name and casts it, so the signature here must match the plug-in's.
  // Reading also empties the record: one test below reads "post;" and does not find it again
  // later. The text is copied into a string at once.
  std::string Events() {
    auto events = reinterpret_cast<const char* (*)()>(probe.Symbol("PROBEEVENTS"));
    return events();
  }
  // Declared in the derived fixture, so the plug-in is loaded after the desktop exists and
  // released before it goes.
  host::Plugin probe{host::PluginPath("WindowProbe")};
};

TEST_F(Reentry, AnExportThatEndsTheDialogEndsItOnceTheStepReturns) {
  desktop.AddStep([&](CWnd& open) {
    // Called while PROBEOPEN is still inside its modal loop further up the stack. The dialog notes
    // its end but stays visible until this step returns.
    probe.Call("PROBEEND", 8, "");
    EXPECT_TRUE(Ui(open).Visible());
  });
  probe.Call("PROBEOPEN", 8, "");
  EXPECT_EQ(Events(), "end;result 2;");
  EXPECT_EQ(desktop.PendingSteps(), 0u);
}

TEST_F(Reentry, TheHostCallsAnExportWhileAMessageBoxIsOpen) {
  desktop.AddStep([](CWnd& open) { Ui(open).Item(1000).Click(); });
  // Queued before the dialog opens. The callback runs while the box is open, so the end of the
  // dialog is requested before the box has its answer.
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    probe.Call("PROBEEND", 8, "");
    return IDNO;
  });
  probe.Call("PROBEOPEN", 8, "");
  // The box still returns its answer, 7 for No, after the end was requested. The dialog's result
  // comes last, once the click has returned.
  EXPECT_EQ(Events(), "end;answered 7;result 2;");
  ASSERT_EQ(desktop.Boxes().size(), 1u);
  EXPECT_EQ(desktop.Boxes()[0].caption, "WindowProbe");
  EXPECT_EQ(desktop.Boxes()[0].text, "Really close?");
}

TEST_F(Reentry, APostedCancelIsDeliveredAfterTheCurrentCallReturns) {
  desktop.AddStep([&](CWnd& open) {
    probe.Call("PROBEPOST", 8, "");
    // Only the posting has been recorded; the cancel waits for the loop to take over again after
    // this step.
    EXPECT_EQ(Events(), "post;");
    EXPECT_TRUE(Ui(open).Visible());
  });
  probe.Call("PROBEOPEN", 8, "");
  EXPECT_EQ(Events(), "cancel;result 2;");
}

TEST_F(Reentry, ADialogIsMadeFromThePluginsOwnResources) {
  // The caption and the button text come from the plug-in's template, not from the resources of
  // the test program.
  desktop.AddStep([&](CWnd& open) {
    EXPECT_EQ(Ui(open).Text(), L"Probe");
    EXPECT_EQ(Ui(open).Item(1000).Text(), L"Ask");
    Ui(open).PressEnter();
  });
  probe.Call("PROBEOPEN", 8, "");
  EXPECT_EQ(Events(), "result 1;");
}

}  // namespace
