/*
 * Checks how windows and messages behave outside the details of modal endings: attaching objects
 * to controls, enabling, focus, notifications, destruction, posted messages and help. The tests
 * create a dialog from a template, act on it through Ui as a user would, and compare the dialog's
 * log, which starts with "init", with the expected order of events. Small window classes with
 * message maps add entries of their own or keep what their handlers saw. A window must be created
 * before a control can be subclassed, and shown and enabled before it takes keys. Posted messages
 * wait until a message loop runs.
 */
#include <gtest/gtest.h>

#include "host/desktop.h"
#include "platform/ui.h"
#include "test_dialogs.h"

namespace {

using platform::Ui;
using test::RecordingDialog;

// A modeless dialog of the controls template, shown.
class Messages : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests may rely on a live
  // window. The template does not show the dialog, hence the explicit ShowWindow.
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(test::kControlsDialog));
    dialog.ShowWindow(SW_SHOWNORMAL);
  }
  RecordingDialog dialog{test::kControlsDialog};
};

// Keeps the argument of each WM_ENABLE in order of arrival, so that a test can count the messages
// as well as read them. The handler passes the message on to CButton, and it is called only
// because the message map below lists it.
class EnableRecorder : public CButton {
 public:
  std::vector<BOOL> seen;
  void OnEnable(BOOL enable) {
    seen.push_back(enable);
    CButton::OnEnable(enable);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(EnableRecorder, CButton)
  ON_WM_ENABLE()
END_MESSAGE_MAP()

TEST(WindowObject, ExistsWithoutItsWindow) {
  RecordingDialog dialog(test::kControlsDialog);
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
  // Calls on an object without a window give null or FALSE, or do nothing, so callers need no
  // check of their own.
  EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);
  EXPECT_FALSE(dialog.IsWindowVisible());
  dialog.SetWindowText(L"nothing happens");
  EXPECT_FALSE(dialog.DestroyWindow());

  ASSERT_TRUE(dialog.Create(test::kControlsDialog));
  EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(dialog.IsWindowVisible());  // the template does not show it
  EXPECT_TRUE(dialog.DestroyWindow());
  // The C++ object outlives its window and forgets the handle, so it reads as it did before
  // Create.
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(Messages, EnableWindowSendsWmEnableOnAChange) {
  EnableRecorder button;
  ASSERT_TRUE(button.SubclassDlgItem(test::kPushButton, &dialog));
  EXPECT_FALSE(button.EnableWindow(FALSE));  // was enabled
  EXPECT_TRUE(button.EnableWindow(FALSE));   // was disabled: no change, no message
  EXPECT_TRUE(button.EnableWindow(TRUE));
  // Three calls leave two entries, since the one in the middle changed nothing.
  EXPECT_EQ(button.seen, (std::vector<BOOL>{FALSE, TRUE}));
  EXPECT_TRUE(button.IsWindowEnabled());
  // The button is a local and ends before the fixture's dialog, so it lets go of the control
  // first.
  button.UnsubclassWindow();
}

TEST_F(Messages, SubclassingAttachesOneObjectAtATime) {
  EnableRecorder first, second;
  ASSERT_TRUE(first.SubclassDlgItem(test::kPushButton, &dialog));
  // The control already has an object attached. The second attempt fails and leaves the first in
  // place, as the next line shows.
  EXPECT_FALSE(second.SubclassDlgItem(test::kPushButton, &dialog));
  EXPECT_EQ(dialog.GetDlgItem(test::kPushButton), &first);
  HWND button = first.m_hWnd;
  // Detaching hands back the handle and clears it in the object, but the control itself lives on
  // in the dialog.
  EXPECT_EQ(first.UnsubclassWindow(), button);
  EXPECT_EQ(first.GetSafeHwnd(), nullptr);
  // The system's object for the window is of the control's class.
  EXPECT_NE(dynamic_cast<CButton*>(dialog.GetDlgItem(test::kPushButton)), nullptr);
  EXPECT_NE(dynamic_cast<CComboBox*>(dialog.GetDlgItem(test::kCombo)), nullptr);
  // The control is free again, so the object refused above can now attach.
  EXPECT_TRUE(second.SubclassDlgItem(test::kPushButton, &dialog));
  second.UnsubclassWindow();
}

TEST_F(Messages, NotificationsReachTheParent) {
  EXPECT_TRUE(Ui(dialog).Item(test::kPushButton).Click());
  EXPECT_TRUE(Ui(dialog).Item(test::kTextEdit).Type(L"x"));
  // Each entry is the notification's name and the control's id: 1015 is the push button and 1013
  // the edit. Typing one character gives one EN_CHANGE.
  EXPECT_EQ(dialog.Log(), (std::vector<std::string>{"init", "BN_CLICKED 1015", "EN_CHANGE 1013"}));
}

TEST_F(Messages, SetFocusMovesTheFocusAndGotoDlgCtrlToo) {
  CWnd* edit = dialog.GetDlgItem(test::kTextEdit);
  edit->SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), edit);
  EXPECT_TRUE(Ui(*edit).HasFocus());
  dialog.GotoDlgCtrl(dialog.GetDlgItem(test::kCombo));
  EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(test::kCombo));
  // Disabling the focused control takes the focus away.
  dialog.GetDlgItem(test::kCombo)->EnableWindow(FALSE);
  // The focus goes to no window at all; it does not move on to the next control.
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

// Keys and the close box reach only a dialog that is on the screen and enabled.
TEST(DialogKeys, AHiddenOrDisabledDialogHearsNothing) {
  RecordingDialog dialog(test::kControlsDialog);
  ASSERT_TRUE(dialog.Create(test::kControlsDialog));
  // The first round has the dialog hidden but enabled, the second shown but disabled, so each
  // condition is seen to block input by itself.
  for (bool shown : {false, true}) {
    dialog.ShowWindow(shown ? SW_SHOWNORMAL : SW_HIDE);
    dialog.EnableWindow(shown ? FALSE : TRUE);
    EXPECT_FALSE(Ui(dialog).PressEnter());
    EXPECT_FALSE(Ui(dialog).Item(test::kTextEdit).PressEscape());
    EXPECT_FALSE(Ui(dialog).CloseBox());
  }
  // No click was logged either, so the refused keys did not reach the Cancel or OK button by
  // another way.
  EXPECT_EQ(dialog.Log(), std::vector<std::string>{"init"});
}

TEST(MainWindow, MayBeNone) {
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  CDialog main;
  platform::SetMainWindow(&main);
  EXPECT_EQ(AfxGetMainWnd(), &main);
  // The main window is a setting shared by the whole process, and the dialog is a local. Without
  // this reset the pointer would outlive it, and the first check would fail if the test were
  // repeated.
  platform::SetMainWindow(nullptr);
}

// A modeless window that deletes itself once its window is gone.
class SelfDeleting : public CDialog {
 public:
  explicit SelfDeleting(std::vector<std::string>& log) : CDialog(test::kControlsDialog), log_(log) {}
  // Runs while the child controls still exist, so this is the last place where a handler can read
  // them.
  void OnDestroy() {
    log_.push_back(GetDlgItem(IDOK) ? "destroy, controls still there" : "destroy");
    CDialog::OnDestroy();
  }
  void PostNcDestroy() override {
    log_.push_back(m_hWnd ? "post-destroy attached" : "post-destroy detached");
    // Has to be the last statement: no member may be touched after it. By now the handle is
    // already cleared, which the entry above records.
    delete this;
  }
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<std::string>& log_;
};
BEGIN_MESSAGE_MAP(SelfDeleting, CDialog)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST(DestroyWindow, RunsOnDestroyThenPostNcDestroy) {
  std::vector<std::string> log;
  auto* window = new SelfDeleting(log);
  ASSERT_TRUE(window->Create(test::kControlsDialog));
  // Copied beforehand, since DestroyWindow deletes the object and its member can't be read
  // afterwards.
  HWND handle = window->m_hWnd;
  window->DestroyWindow();
  EXPECT_EQ(log, (std::vector<std::string>{"destroy, controls still there", "post-destroy detached"}));
  EXPECT_FALSE(IsWindow(handle));
}

// Logs the number carried by each WM_APP message, so that the log shows when each one was
// delivered in relation to other events. Its message map falls back on that of RecordingDialog.
class PostRecorder : public RecordingDialog {
 public:
  using RecordingDialog::RecordingDialog;
  LRESULT OnPosted(WPARAM wParam, LPARAM) {
    Record("delivered " + std::to_string(wParam));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PostRecorder, RecordingDialog)
  ON_MESSAGE(WM_APP, OnPosted)
END_MESSAGE_MAP()

TEST(SendAndPost, SendRunsAtOncePostWaitsForTheLoop) {
  host::Desktop desktop;
  PostRecorder dialog(test::kControlsDialog);
  // Message 1 is handled inside SendMessage, before the next line. Message 2 is only queued, so
  // "step returns" comes before it in the log.
  desktop.AddStep([&](CWnd&) {
    dialog.SendMessage(WM_APP, 1);
    dialog.PostMessage(WM_APP, 2);
    dialog.Record("step returns");
  });
  // Ends the dialog in a step of its own, so that the loop is still running when the posted
  // message falls due.
  desktop.AddStep([&](CWnd&) { dialog.EndDialog(IDOK); });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.Log(), (std::vector<std::string>{"init", "delivered 1", "step returns", "delivered 2"}));
}

TEST(SendAndPost, OutsideAModalLoopTheHostsLoopDelivers) {
  PostRecorder dialog(test::kControlsDialog);
  ASSERT_TRUE(dialog.Create(test::kControlsDialog));
  dialog.PostMessage(WM_APP, 3);
  // Only "init" is there: posting alone runs no handler.
  EXPECT_EQ(dialog.Log().size(), 1u);
  platform::RunHostMessageLoop();
  EXPECT_EQ(dialog.Log().back(), "delivered 3");

  // A message for a window destroyed meanwhile is dropped.
  dialog.PostMessage(WM_APP, 4);
  // The message is still queued when its window goes. The loop below must skip it, so the last
  // entry remains the one for message 3.
  dialog.DestroyWindow();
  platform::RunHostMessageLoop();
  EXPECT_EQ(dialog.Log().back(), "delivered 3");
}

// A button that reports its own presses, as a valve button does: mouse down and up, and the
// end of the capture when something else takes the mouse.
class PressButton : public CButton {
 public:
  bool pressed = false;
  void OnLButtonDown(UINT flags, CPoint point) {
    CButton::OnLButtonDown(flags, point);
    // The flag keeps reports in pairs: a press is reported only when none is open, and an end only
    // when one is.
    if (!pressed) Notify(true);
  }
  void OnLButtonUp(UINT flags, CPoint point) {
    // The base class comes first, so the parent hears the click before the release code.
    CButton::OnLButtonUp(flags, point);
    if (pressed) Notify(false);
  }
  void OnCancelMode() {
    // Reports the end before the base class handles the message. The flag is then clear, so a
    // later button-up can't report the same press twice.
    if (pressed) Notify(false);
    CButton::OnCancelMode();
  }
  DECLARE_MESSAGE_MAP()

 private:
  void Notify(bool down) {
    // Set before the message goes out, because the parent handles it at once and may look at the
    // flag or cause further messages.
    pressed = down;
    // Goes the way of an ordinary control notification: id in the low word, code in the high word,
    // window handle in lParam. 0x7001 and 0x7002 appear in the log as 28673 and 28674.
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), down ? 0x7001 : 0x7002),
                             reinterpret_cast<LPARAM>(m_hWnd));
  }
};
BEGIN_MESSAGE_MAP(PressButton, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_CANCELMODE()
END_MESSAGE_MAP()

TEST_F(Messages, APressButtonSendsItsOwnCodes) {
  PressButton button;
  ASSERT_TRUE(button.SubclassDlgItem(test::kPushButton, &dialog));
  Ui push = Ui(dialog).Item(test::kPushButton);
  EXPECT_TRUE(push.MouseDown());
  EXPECT_TRUE(push.MouseUp(true));
  EXPECT_TRUE(push.MouseDown());
  EXPECT_TRUE(push.MouseUp(false));  // released away from the button: no click
  EXPECT_TRUE(push.MouseDown());
  // Stands in for the user from here on, so that the message box below gets an answer.
  host::Desktop desktop;
  AfxMessageBox(L"Something else takes the mouse");  // the system cancels the capture first
  // The release runs the default processing (the click) before the button's own code.
  EXPECT_EQ(dialog.Log(), (std::vector<std::string>{"init", "command 28673 1015", "BN_CLICKED 1015",
                                                     "command 28674 1015", "command 28673 1015", "command 28674 1015",
                                                     "command 28673 1015", "command 28674 1015"}));
  EXPECT_FALSE(Ui(dialog).Item(test::kDisabledButton).MouseDown());
  button.UnsubclassWindow();
}

// F1 on a control: WM_HELP with the control and the mouse position goes up to the dialog, which
// shows a help pop-up there.
class HelpDialog : public RecordingDialog {
 public:
  using RecordingDialog::RecordingDialog;
  HELPINFO last{};
  BOOL OnHelpInfo(HELPINFO* info) {
    // Copied by value, as the structure belongs to the sender while the test reads it after the
    // key press has returned.
    last = *info;
    HH_POPUP popup{sizeof(HH_POPUP), nullptr, 0, L"Help on the label", info->MousePos, 0xFFFFFFFF, 0xFFFFFFFF,
                   {-1, -1, -1, -1}, nullptr};
    HtmlHelp(m_hWnd, nullptr, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&popup));
    // Reports the request as handled.
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpDialog, RecordingDialog)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

TEST(Help, F1OnAControlShowsThePopupAtTheMouse) {
  host::Desktop desktop;
  HelpDialog dialog(test::kControlsDialog);
  ASSERT_TRUE(dialog.Create(test::kControlsDialog));
  dialog.ShowWindow(SW_SHOWNORMAL);
  Ui label = Ui(dialog).Item(test::kLabel);
  // F1 is pressed on the label, yet the dialog's handler runs. The fields checked below still name
  // the label and not the dialog.
  EXPECT_TRUE(label.PressF1());
  CRect rect;
  dialog.GetDlgItem(test::kLabel)->GetWindowRect(&rect);
  EXPECT_EQ(dialog.last.iCtrlId, test::kLabel);
  EXPECT_EQ(dialog.last.hItemHandle, label.Handle());
  // The simulated mouse stands at the centre of the control, and the pop-up must appear at the
  // same point.
  EXPECT_EQ(CPoint(dialog.last.MousePos), rect.CenterPoint());
  ASSERT_EQ(desktop.HelpPopups().size(), 1u);
  EXPECT_EQ(desktop.HelpPopups()[0].text, "Help on the label");
  EXPECT_EQ(desktop.HelpPopups()[0].x, rect.CenterPoint().x);
  EXPECT_EQ(desktop.HelpPopups()[0].y, rect.CenterPoint().y);
}

TEST(Help, WithoutADriverThePopupIsWrittenToStandardError) {
  // No desktop exists in this test, so the pop-up becomes one line with its position and text,
  // which is compared whole.
  HH_POPUP popup{sizeof(HH_POPUP), nullptr, 0, L"Alone", {3, 4}, 0, 0, {0, 0, 0, 0}, nullptr};
  ::testing::internal::CaptureStderr();
  HtmlHelp(nullptr, nullptr, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&popup));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[help] (3,4): Alone\n");
}

}  // namespace
