// Context help: the help text of a control found by the range that holds it, and the help
// viewer's pop-up of that string-table text where the mouse asked for help.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialog_test_resources.h"
#include "host/host_test.h"
#include "runtime/context_help.h"

namespace {

using ::testing::SizeIs;

TEST(HelpTable, TheFirstRangeThatHoldsTheControlGivesItsText) {
  constexpr UINT kGeneral = 19000;
  constexpr HelpRange kTable[] = {{1010, 1019, 19001}, {1015, 1030, 19002}, {1040, 1040, 19003}};
  struct Case {
    int control;
    UINT text;
  };
  const Case cases[] = {{1010, 19001}, {1015, 19001}, {1019, 19001}, {1020, 19002}, {1030, 19002},
                        {1040, 19003}, {1009, kGeneral}, {1031, kGeneral}, {1041, kGeneral}};
  for (const Case& c : cases) EXPECT_EQ(FindHelpText(kTable, c.control, kGeneral), c.text) << c.control;
}

class HelpPopupTest : public host::HostTest {};

TEST_F(HelpPopupTest, ShowsTheStringTableTextWhereTheMouseAsked) {
  HELPINFO info{};
  info.iCtrlId = kNumberEdit;
  info.MousePos = POINT{120, 45};
  ShowHelpPopup(nullptr, kPulsesHelp, info);
  ASSERT_THAT(desktop.HelpPopups(), SizeIs(1));
  EXPECT_EQ(desktop.HelpPopups()[0].text, "Pulses per turn of the rev counter");
  EXPECT_EQ(desktop.HelpPopups()[0].x, 120);
  EXPECT_EQ(desktop.HelpPopups()[0].y, 45);
}

}  // namespace
