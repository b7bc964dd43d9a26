// Context help on the controls of the paddle-shift, speed-ratio and restricted set-up dialogs: the
// text pop-up a person gets for each control, and the dialog's general text for any other.
#include <gmock/gmock.h>

#include "paddle_resource.h"
#include "ratio_resource.h"
#include "restricted_resource.h"
#include "variant_fixture.h"

namespace gearbox_test {
namespace {

// Presses F1 on one control per row and compares the beginning of the single pop-up that results.
// The dialog value picks two things, the machine that is loaded and the user's right, and the two
// together decide which set-up dialog the action opens. The key press is a user step queued before
// BeginSetting, because it can only be played while the modal dialog is open; the pop-ups are read
// from the desktop once the action call has returned.
enum class Dialog { Paddle, RestrictedPaddle, RestrictedPotentiometer, SpeedRatio };

struct HelpCase {
  Dialog dialog;
  // Zero-based index of the tab, counted in the dialog the row opens: page 1 is the lever page for
  // RestrictedPaddle but the shift page for Paddle.
  int page;
  int control;
  const char* text;  // the beginning of the help text
};

// The general texts of the restricted and speed-ratio dialogs begin with these words too, so this
// prefix would match them as well. Rows that mean one of those go on past the blank line to the
// words that differ.
const char* const kGeneral = "Use context help to get tuning details.";
// Ends where it does so that one prefix serves the full and the restricted paddle dialogs. The
// IDC_CLI_HIGH_SPIN row spells out the longer text, which begins the same way, and so checks the
// wording further on.
const char* const kLimits = "Set for each gear the minimum and maximum positions\n - of gearbox pot";
const char* const kRatio = "Set for each gear the ratio between the engine speed";
const char* const kUpLevel = "Select the up changing measurement input switch limit value";
const char* const kDownLevel = "Select the down changing measurement input switch limit value";
const char* const kRestricted = "Use context help to get tuning details.\n\nYour access rights";

class SetupHelp : public VariantTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(SetupHelp, PopsUpTheControlsText) {
  const HelpCase& c = GetParam();
  // Paddle and RestrictedPaddle both fall through to PaddleSetup; only the right set below
  // separates them.
  Start(c.dialog == Dialog::RestrictedPotentiometer ? GearboxSetup{}
        : c.dialog == Dialog::SpeedRatio            ? RatioSetup()
                                                    : PaddleSetup());
  // The host answers this right for the setting action, so it has to be set before BeginSetting.
  // The full paddle dialog needs 1 and the restricted ones 0.
  Rights(c.dialog == Dialog::Paddle || c.dialog == Dialog::SpeedRatio ? 1 : 0);
  Step([&c](Ui dialog) {
    ShowPage(dialog, c.page);
    // The page is brought to the front first, so that the control belongs to the page on show when
    // the key is pressed.
    EXPECT_TRUE(dialog.Item(c.control).PressF1());
  });
  BeginSetting(kAction);
  // Stops the test unless there is exactly one pop-up; going on with an empty list would make the
  // index 0 below read past its end.
  ASSERT_THAT(desktop.HelpPopups(), ::testing::SizeIs(1));
  EXPECT_THAT(desktop.HelpPopups()[0].text, ::testing::StartsWith(c.text));
}

// The row for IDC_GPD_UP_LEVEL_VALUE, for example, loads PaddleSetup with right 1, opens tab 2,
// Manage lever, and expects a text starting with kUpLevel. Explanations and notes stand for
// controls without a text of their own and expect the dialog's general one. With no name function
// given, GoogleTest numbers the tests by position, so a row put in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Controls, SetupHelp,
    ::testing::Values(
        HelpCase{Dialog::Paddle, 0, IDC_GPD_GEAR_COUNT, "Select the number of gears of your gearbox"},
        HelpCase{Dialog::Paddle, 0, IDC_GPD_HIGH_GROUP, kLimits},
        HelpCase{Dialog::Paddle, 0, IDC_GPD_RATIO_TRACK, kRatio},
        HelpCase{Dialog::Paddle, 0, IDC_GPD_GEAR_EXPLANATION, kGeneral},
        HelpCase{Dialog::Paddle, 1, IDC_GPD_WAIT_TIME, "Set the time in milliseconds below which"},
        HelpCase{Dialog::Paddle, 2, IDC_GPD_UP_LEVEL_VALUE, kUpLevel},
        HelpCase{Dialog::Paddle, 2, IDC_GPD_DOWNSHIFT_RPM, "Select the engine speed limits"},
        HelpCase{Dialog::Paddle, 3, IDC_GPD_MID_NEUTRAL, "Check this box if your gearbox needs"},
        HelpCase{Dialog::Paddle, 3, IDC_GPD_MID_UP_RETRIES, "Configure the settings for shifting from reverse"},
        HelpCase{Dialog::Paddle, 4, IDC_GPD_ALLOW_NEUTRAL_TO_REVERSE, "GEAR DOWNSHIFT PERMISSION:"},
        HelpCase{Dialog::Paddle, 4, IDC_GPD_DOWN_REPOSITION, "Specify the maximum permissible engine speed"},
        HelpCase{Dialog::Paddle, 4, IDC_GPD_DOWN_THROTTLE_BLIP, "If you request a downshift by pressing"},
        HelpCase{Dialog::Paddle, 4, IDC_GPD_DOWNSHIFT_NOTE, kGeneral},
        HelpCase{Dialog::Paddle, 5, IDC_GPD_UP_REPOSITION, "You can specify a delay for activating the Up valve"},
        HelpCase{Dialog::Paddle, 5, IDC_GPD_AUTO_UPSHIFT_RPM, "If the automatic upshift request switch exists"},
        HelpCase{Dialog::Paddle, 5, IDC_GPD_UP_WHOLE_TIME, "If you request an upshift by pressing"},
        HelpCase{Dialog::Paddle, 6, IDC_GPD_INHIBIT_TRACK, "The air pressure supplied by the compressor is required"},
        HelpCase{Dialog::Paddle, 6, IDC_GPD_STOP_VALUE, "The air pressure supplied by the compressor is needed"},
        HelpCase{Dialog::RestrictedPaddle, 0, IDC_CLI_GPD_GEAR_TABS,
                 "Select the gear to configure by clicking the corresponding tab.\nFor each gear, give"},
        HelpCase{Dialog::RestrictedPaddle, 0, IDC_CLI_GPD_LOW_SPIN, kLimits},
        HelpCase{Dialog::RestrictedPaddle, 0, IDC_CLI_GPD_RATIO_SPIN, kRatio},
        HelpCase{Dialog::RestrictedPaddle, 0, IDC_CLI_GPD_RECORD_LABEL,
                 "To fill automatically the gears positions (gearbox"},
        HelpCase{Dialog::RestrictedPaddle, 1, IDC_CLI_GPD_UP_LEVEL_GROUP, kUpLevel},
        HelpCase{Dialog::RestrictedPaddle, 1, IDC_CLI_GPD_DOWN_LEVEL_LABEL, kDownLevel},
        HelpCase{Dialog::RestrictedPaddle, 1, IDC_CLI_GPD_LEVER_EXPLANATION, kRestricted},
        HelpCase{Dialog::RestrictedPotentiometer, 0, IDC_CLI_GEAR_TABS,
                 "Select the gear to configure by clicking the corresponding tab.\nFor each gear, select the minimum"},
        HelpCase{Dialog::RestrictedPotentiometer, 0, IDC_CLI_HIGH_SPIN,
                 "Set for each gear the minimum and maximum positions\n - of gearbox pot tensions in millivolts if the "
                 "input is measured\n - of input measurement variable if the input is calculated\nby approaching"},
        HelpCase{Dialog::RestrictedPotentiometer, 0, IDC_CLI_RECORD_LABEL,
                 "To fill automatically the gears positions (gearbox"},
        HelpCase{Dialog::RestrictedPotentiometer, 1, IDC_CLI_UP_LEVEL_TRACK, kUpLevel},
        HelpCase{Dialog::RestrictedPotentiometer, 1, IDC_CLI_DOWN_LEVEL_VALUE, kDownLevel},
        HelpCase{Dialog::RestrictedPotentiometer, 1, IDC_CLI_SWITCH_EXPLANATION, kRestricted},
        HelpCase{Dialog::SpeedRatio, 0, IDC_GST_VEHICLE_SPEED,
                 "Use context help to get tuning details.\n\nFirst select"},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_GEAR_COUNT, "Select the number of gears of your gearbox"},
        HelpCase{
            Dialog::SpeedRatio, 1, IDC_GST_GEAR_TABS,
            "Select the gear to configure by clicking the corresponding tab.\nFor each gear, select its name and give"},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_GEAR_NAME_LABEL, "Set for this gear its display name."},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_RATIO_SPIN,
                 "Set for each gear the ratio between the engine speed and the gearbox tailshaft speed by approaching"},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_RECORD_GEARS, "To fill automatically the gears positions (ratio"},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_NEW_POSITION_TIME, "The delay to accept a new gear position"},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_LEAVE_GEAR_TIME_LABEL, "The delay to accept the neutral position"},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_TOLERANCE_SPIN_16, "It is the tolerance of the ratio"},
        HelpCase{Dialog::SpeedRatio, 1, IDC_GST_GEAR_EXPLANATION,
                 "Use context help to get tuning details.\n\nFirst select"}));

}  // namespace
}  // namespace gearbox_test
