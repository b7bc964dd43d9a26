/*
 * Tests a static label that picks its background from its enabled state. Each test creates a fresh
 * dialog, attaches the label where needed, runs the message loop so that painting takes place, and
 * then compares the painted snapshot with the label's fields and brush.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop.h"
#include "platform/dialog.h"
#include "platform/ui.h"
#include "runtime/CColorStatic.h"
#include "window_test_resources.h"

namespace {

// A COLORREF keeps blue in the high byte and red in the low one, so RGB(255, 255, 192) prints as
// 0xC0FFFF.
std::string Background(COLORREF colour) {
  char text[32];
  std::snprintf(text, sizeof text, "background=0x%06X", static_cast<unsigned>(colour));
  return text;
}

class ColorStatic : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running without a dialog.
  void SetUp() override { ASSERT_TRUE(labels.Create(kLabelsDialog)); }

  // The label as it was painted last.
  std::string Painted(int id) const { return platform::Ui(labels).Item(id).Snapshot(); }
  // Its text drawn on the background of the label.
  bool TextOnItsBackground(int id) const { return Painted(id).find("textBackground=") == std::string::npos; }

  // Members are destroyed in reverse order, so the label goes before the dialog it may be attached
  // to.
  CDialog labels;
  CColorStatic value;
};

TEST_F(ColorStatic, StartsWithTheSystemColours) {
  EXPECT_EQ(value.textColour, GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(value.currentBackground, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(value.enabledBackground, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(value.disabledBackground, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(platform::BrushColour(value.brush), GetSysColor(COLOR_BTNFACE));
}

// A new label starts on COLOR_BTNFACE, so finding COLOR_WINDOW after the first paint shows that
// the enabled state chose it.
TEST_F(ColorStatic, BackgroundFollowsTheEnabledState) {
  ASSERT_TRUE(value.SubclassDlgItem(kValueLabel, &labels));
  platform::RunHostMessageLoop();
  EXPECT_NE(Painted(kValueLabel).find(Background(GetSysColor(COLOR_WINDOW))), std::string::npos) << Painted(kValueLabel);
  EXPECT_EQ(value.currentBackground, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(platform::BrushColour(value.brush), GetSysColor(COLOR_WINDOW));

  // The label is enabled at this point, so each of the three steps is a real change of state.
  for (BOOL enabled : {FALSE, TRUE, FALSE}) {
    value.EnableWindow(enabled);
    // Counted after EnableWindow but before the loop, so the difference is the paints made by the
    // loop: exactly one per change.
    int before = platform::Ui(value).PaintCount();
    platform::RunHostMessageLoop();
    EXPECT_EQ(platform::Ui(value).PaintCount(), before + 1);
    COLORREF expected = enabled ? value.enabledBackground : value.disabledBackground;
    EXPECT_NE(Painted(kValueLabel).find(Background(expected)), std::string::npos) << Painted(kValueLabel);
    EXPECT_EQ(value.currentBackground, expected);
    EXPECT_TRUE(TextOnItsBackground(kValueLabel)) << Painted(kValueLabel);
  }
}

TEST_F(ColorStatic, ColoursSetBeforeTheFirstPaintAreUsed) {
  value.textColour = RGB(0, 0, 255);
  value.enabledBackground = RGB(255, 255, 192);
  ASSERT_TRUE(value.SubclassDlgItem(kValueLabel, &labels));
  platform::RunHostMessageLoop();
  // Pure blue appears as 0xFF0000 because of the COLORREF byte order.
  EXPECT_NE(Painted(kValueLabel).find("text=0xFF0000 " + Background(RGB(255, 255, 192))), std::string::npos)
      << Painted(kValueLabel);
}

TEST_F(ColorStatic, OtherLabelsAndADetachedLabelKeepTheDialogColours) {
  ASSERT_TRUE(value.SubclassDlgItem(kValueLabel, &labels));
  platform::RunHostMessageLoop();
  EXPECT_NE(Painted(kPlainLabel).find(Background(GetSysColor(COLOR_BTNFACE))), std::string::npos);

  EXPECT_NE(value.UnsubclassWindow(), nullptr);
  // Asks for a fresh paint, as the last snapshot may still show the label's own colours from
  // before it was detached.
  labels.GetDlgItem(kValueLabel)->Invalidate();
  platform::RunHostMessageLoop();
  EXPECT_NE(Painted(kValueLabel).find(Background(GetSysColor(COLOR_BTNFACE))), std::string::npos);
  EXPECT_EQ(value.GetSafeHwnd(), nullptr);
}

}  // namespace
