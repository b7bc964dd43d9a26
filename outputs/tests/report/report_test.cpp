// The outputs' report window: the general message and one message per command under the
// command's name, and the outputs' colour static.
#include <gmock/gmock.h>

#include "direct_fixture.h"
#include "host/report_windows.h"
#include "platform/dialog.h"
#include "platform/ui.h"
#include "program_resources.h"
#include "report/CColorStatic.h"
#include "report/CVekReport.h"

namespace outputs_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds the report under test. As a member of the derived fixture it is destroyed before the
// members of DirectTest, so what the base owns outlives it.
class Report : public DirectTest {
 protected:
  // Four commands whose variables are labelled "Output k"; the report window for them.
  void Open(std::size_t commands = 4, bool create = true) {
    OutputsSetup setup;
    setup.Add(Command("CMD_2"));
    setup.Add(Command("CMD_3"));
    Load(setup);
    // The position in this list is the command's index in SetMessage, so CMD_3 is command 3. It is
    // filled before the report is made because the labels are read while the report is being
    // opened.
    ctx.variableNames = {kSyn1.c_str(), kSyn2.c_str(), "CMD_2", "CMD_3"};
    report = std::make_unique<kestun::CVekReport>(nullptr, &ctx, L"Auxiliary outputs configuration errors ECU 8",
                                                  commands);
    if (create) {
      // A failed ASSERT leaves only Open, not the test that called it, which then goes on with a
      // report that has no window.
      ASSERT_TRUE(report->Create(kestun::CVekReport::IDD));
    }
  }
  host::ReportWindow Window() const {
    // Windows are matched by handle because every report opened here has the same caption. If none
    // matches, a default-constructed ReportWindow is returned.
    for (const host::ReportWindow& window : host::ReportWindows())
      if (window.handle == report->GetSafeHwnd()) return window;
    return {};
  }
  // Gives nothing while the window is hidden, whatever its list holds. A test that needs the list
  // of a hidden window reads Window().rows instead.
  std::vector<std::string> Rows() const {
    host::ReportWindow window = Window();
    return window.visible ? window.rows : std::vector<std::string>{};
  }

  std::unique_ptr<kestun::CVekReport> report;
};

TEST_F(Report, ListsTheGeneralMessageThenEachCommandUnderItsName) {
  Open();
  EXPECT_EQ(Window().caption, "Auxiliary outputs configuration errors ECU 8");
  EXPECT_FALSE(Window().visible);
  report->SetMessage(3, L"first line\nsecond line");
  EXPECT_THAT(Rows(), ElementsAre("OUTPUT 3", "first line", "second line", ""));
  report->SetMessage(-1, L"general");
  report->SetMessage(0, L"zero");
  // Blocks are ordered by command index, not by when they were set: command 0 came after command 3
  // yet stands above it, and the general block leads.
  EXPECT_THAT(Rows(), ElementsAre("general", "", "OUTPUT 0", "zero", "", "OUTPUT 3", "first line", "second line", ""));
  // The general message keeps the commands' messages.
  report->SetMessage(-1, L"");
  EXPECT_THAT(Rows(), ElementsAre("OUTPUT 0", "zero", "", "OUTPUT 3", "first line", "second line", ""));
  report->SetMessage(0, L"");
  report->SetMessage(3, L"");
  // An empty text removes its block, and removing the last one hides the window. The next check
  // reads the list directly, since Rows() would be empty for a hidden window anyway.
  EXPECT_FALSE(Window().visible);
  EXPECT_THAT(Window().rows, IsEmpty());
}

TEST_F(Report, ReadsTheNamesOnceByTheLabelRequestWithoutData) {
  Open();
  auto labels = host.Requests(GetDataLabel);
  ASSERT_EQ(labels.size(), 4u);
  for (const auto& request : labels) EXPECT_EQ(request.sentSize, 0);
  // The label changes after the names were read, so the row must still say OUTPUT 2 and the count
  // of label requests must stay at four.
  Item("CMD_2").label = "renamed";
  report->SetMessage(2, L"x");
  EXPECT_THAT(Rows(), ElementsAre("OUTPUT 2", "x", ""));
  EXPECT_EQ(host.Requests(GetDataLabel).size(), 4u);
}

TEST_F(Report, ACommandWhoseLabelCannotBeReadHasAnEmptyName) {
  // Set before Open, which is when the labels are requested. The block keeps its name row, only
  // empty, so the line still has a row above it.
  host.Fail(GetDataLabel, 2, "CMD_3");
  Open();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ECU 8\nAction canceled\nDll target error"});
  report->SetMessage(3, L"line");
  EXPECT_THAT(Rows(), ElementsAre("", "line", ""));
}

TEST_F(Report, IndicesOutsideTheCommandsChangeNothing) {
  Open();
  // Four commands take the indices 0 to 3 and -1 is the general message, so 4 and -2 are the
  // nearest values outside.
  for (int index : {4, -2, 100}) report->SetMessage(index, L"x");
  EXPECT_FALSE(Window().visible);
  // With no commands even index 0 is outside, but the general message still works.
  Open(0);
  report->SetMessage(0, L"x");
  EXPECT_FALSE(Window().visible);
  report->SetMessage(-1, L"major");
  EXPECT_THAT(Rows(), ElementsAre("major", ""));
}

TEST_F(Report, MessagesSetBeforeTheWindowExistsAreKept) {
  Open(4, false);
  report->SetMessage(1, L"kept");
  ASSERT_TRUE(report->Create(kestun::CVekReport::IDD));
  // Creating the window does not show it, even with a message waiting. The next SetMessage does,
  // and then both blocks appear.
  EXPECT_FALSE(Window().visible);
  report->SetMessage(-1, L"general");
  EXPECT_THAT(Rows(), ElementsAre("general", "", "OUTPUT 1", "kept", ""));
}

TEST_F(Report, CloseHidesTheWindowAndTheNextMessageOrTheSaveShowsItAgain) {
  Open();
  report->SetMessage(2, L"x");
  ASSERT_TRUE(platform::Ui(report->GetSafeHwnd()).Item(1).Click());
  EXPECT_THAT(Rows(), IsEmpty());
  // Closing only hides the window and the messages stay, so showing it again needs no new text.
  // Escape behaves the same way below.
  report->UpdateVisibility();
  EXPECT_THAT(Rows(), ElementsAre("OUTPUT 2", "x", ""));
  ASSERT_TRUE(platform::Ui(report->GetSafeHwnd()).PressEscape());
  EXPECT_THAT(Rows(), IsEmpty());
  report->SetMessage(3, L"y");
  EXPECT_THAT(Rows(), ElementsAre("OUTPUT 2", "x", "", "OUTPUT 3", "y", ""));
}

// Builds the text looked for in a snapshot. A COLORREF holds blue in its high byte and red in its
// low one, so RGB(255, 255, 192) becomes background=0xC0FFFF.
std::string Background(COLORREF colour) {
  char text[32];
  std::snprintf(text, sizeof text, "background=0x%06X", static_cast<unsigned>(colour));
  return text;
}

class ColorStatic : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(labels.Create(kLabelDialog)); }
  std::string Painted() const { return platform::Ui(labels).Item(kLabel).Snapshot(); }
  // Painting is driven by window messages, so a test calls this after each change and before it
  // looks at colours.
  void Paint() { platform::RunHostMessageLoop(); }

  CDialog labels;
  // Declared after labels and therefore destroyed first, while the dialog whose label it
  // subclasses still exists.
  kestun::CColorStatic value;
};

TEST_F(ColorStatic, TakesTheEnabledBackgroundAtItsFirstPaintAndFollowsItsState) {
  EXPECT_EQ(value.lastEnabled, 0);
  ASSERT_TRUE(value.SubclassDlgItem(kLabel, &labels));
  Paint();
  EXPECT_EQ(value.lastEnabled, 1);
  EXPECT_EQ(value.currentBackground, GetSysColor(COLOR_WINDOW));
  EXPECT_NE(Painted().find(Background(GetSysColor(COLOR_WINDOW))), std::string::npos) << Painted();
  // The label is already enabled, so starting with FALSE makes both rounds a real change of state.
  for (BOOL enabled : {FALSE, TRUE}) {
    value.EnableWindow(enabled);
    Paint();
    COLORREF expected = enabled ? value.enabledBackground : value.disabledBackground;
    EXPECT_EQ(value.currentBackground, expected);
    EXPECT_EQ(platform::BrushColour(value.brush), expected);
    EXPECT_NE(Painted().find(Background(expected)), std::string::npos) << Painted();
    // The text stands on the background at every paint.
    EXPECT_EQ(Painted().find("textBackground="), std::string::npos) << Painted();
  }
}

TEST_F(ColorStatic, AnEnabledLabelTakesANewEnabledBackgroundAtItsNextPaint) {
  ASSERT_TRUE(value.SubclassDlgItem(kLabel, &labels));
  Paint();
  value.enabledBackground = RGB(255, 255, 192);
  // Assigning the colour does not repaint anything by itself. The enabled state stays the same
  // here, so this paint must pick up the new colour without a state change.
  labels.GetDlgItem(kLabel)->Invalidate();
  Paint();
  EXPECT_NE(Painted().find(Background(RGB(255, 255, 192))), std::string::npos) << Painted();
  EXPECT_EQ(Painted().find("textBackground="), std::string::npos) << Painted();
}

}  // namespace
}  // namespace outputs_test
