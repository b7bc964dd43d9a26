// Templates of the speed-ratio set-up dialog and its two pages.
#include "platform/msgbox.h"
#include "ratio_resource.h"
#include "setup_variants.h"
#include "template_parts.h"

namespace dralen {
namespace {

using namespace parts;

// Describes as constant data an outer dialog with OK and Cancel and two pages: one picks the speed
// that stands for the gearbox tailshaft speed, the other sets a ratio per gear, plus a tolerance
// and two delays common to the gears. Join merges literal control lists with the lists returned by
// helpers such as SliderGroup and Explanation. Rows are placed by hand, so making one taller means
// moving those below it. The finished templates are then copied into one vector for use outside.
const platform::DialogTemplate kSetupDialog{
    IDD_RATIO_SETUP,
    L"Gearbox management",
    487,
    331,
    {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 376, 310, 50, 14},
     {IDCANCEL, WC_BUTTON, L"Cancel", kPush, 430, 310, 50, 14},
     {IDC_GST_GROUP, WC_BUTTON, L"Gearbox management", BS_GROUPBOX, 7, 3, 473, 302},
     {IDC_GST_SHEET_FRAME, WC_STATIC, L"Property Sheet", SS_LEFT, 14, 14, 459, 285, true, false}},
    kPopup};

// Not the auto variant: Windows neither checks a clicked button nor clears its neighbours, so the
// code that handles the click must do both.
constexpr DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;

// WS_GROUP on the first button alone keeps the five in one arrow-key group. Their ids run without
// a gap from 1158 to 1162 in display order, as a range call such as CheckRadioButton needs. The
// template checks none of them, so the initial choice has to be set at run time.
const platform::DialogTemplate kSpeedPage{
    IDD_RATIO_SPEED_PAGE,
    L"Speeds management",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_GST_VEHICLE_SPEED, WC_BUTTON, L"Gearbox tailshaft speed is measured from vehicle speed",
            kRadio | WS_GROUP, 10, 10, 430, 10},
           {IDC_GST_LEFT_FRONT_SPEED, WC_BUTTON, L"Gearbox tailshaft speed is measured from left front wheel speed",
            kRadio, 10, 25, 430, 10},
           {IDC_GST_RIGHT_FRONT_SPEED, WC_BUTTON, L"Gearbox tailshaft speed is measured from right front wheel speed",
            kRadio, 10, 40, 430, 10},
           {IDC_GST_LEFT_REAR_SPEED, WC_BUTTON, L"Gearbox tailshaft speed is measured from left rear wheel speed",
            kRadio, 10, 55, 430, 10},
           {IDC_GST_RIGHT_REAR_SPEED, WC_BUTTON, L"Gearbox tailshaft speed is measured from right rear wheel speed",
            kRadio, 10, 70, 430, 10}},
          Explanation(IDC_GST_SPEED_EXPLANATION, 90)}),
    kPage};

// A single set of name and ratio controls serves whichever gear tab is selected, so its contents
// must be exchanged when the tab changes. The ids given to SliderGroup go by role (group, track,
// spin, value, label), not by number: here 1149, 1153, 1152, 1150, 1151. The tolerance spins carry
// no buddy style, so Windows does not update the value text for them. Their steps act on one
// hexadecimal digit each: two clicks on the first and three on the second add 2 * 4096 + 3 * 256 =
// 8960.
const platform::DialogTemplate kGearPage{
    IDD_RATIO_GEAR_PAGE,
    L"Gears management",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_GST_GEAR_COUNT_LABEL, WC_STATIC, L"Total number of gears including reverse and neutral", SS_LEFT, 10,
            10, 180, 10},
           {IDC_GST_GEAR_COUNT, WC_COMBOBOX, L"", kList, 200, 8, 50, 120},
           {IDC_GST_GEAR_TABS, WC_TABCONTROL, L"", WS_TABSTOP, 10, 26, 430, 14},
           {IDC_GST_GEAR_NAME_LABEL, WC_STATIC, L"Gear name", SS_LEFT, 20, 46, 60, 10},
           {IDC_GST_GEAR_NAME, WC_COMBOBOX, L"", kList, 90, 44, 60, 120}},
          SliderGroup(
              {IDC_GST_RATIO_GROUP, IDC_GST_RATIO_TRACK, IDC_GST_RATIO_SPIN, IDC_GST_RATIO_VALUE, IDC_GST_RATIO_LABEL},
              L"Gear measurement position speed ratio",
              L"Gearbox tailshaft speed ratio value for this gear (engine speed / gearbox tailshaft speed)", 10, 60,
              430),
          {{IDC_GST_TOLERANCE_VALUE, WC_STATIC, L"", SS_LEFT, 10, 116, 40, 10},
           {IDC_GST_TOLERANCE_SPIN_4096, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 52, 114, 10, 14},
           {IDC_GST_TOLERANCE_SPIN_256, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 64, 114, 10, 14},
           {IDC_GST_TOLERANCE_SPIN_16, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 76, 114, 10, 14},
           {IDC_GST_TOLERANCE_SPIN_1, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 88, 114, 10, 14},
           {IDC_GST_TOLERANCE_LABEL, WC_STATIC,
            L"Ratio of tolerance for the gearbox tailshaft speed ratios (between 0.0000 and 1.0000)", SS_LEFT, 104, 116,
            336, 10}},
          NumberEdit(IDC_GST_NEW_POSITION_TIME, IDC_GST_NEW_POSITION_TIME_LABEL,
                     L"Minimum time to accept a new gear position (max 10000 milliseconds)", 10, 132, 430),
          NumberEdit(IDC_GST_LEAVE_GEAR_TIME, IDC_GST_LEAVE_GEAR_TIME_LABEL,
                     L"Minimum time to leave a gear to shift into neutral (max 10000 milliseconds)", 10, 148, 430),
          {{IDC_GST_RECORD_GEARS, WC_BUTTON, L"Record gears", kPush, 10, 166, 70, 14},
           {IDC_GST_RECORD_LABEL, WC_STATIC,
            L"Measures the input speeds values for all gears and calculates their speed ratio values", SS_LEFT, 85, 168,
            355, 10}},
          Explanation(IDC_GST_GEAR_EXPLANATION, 184)}),
    kPage};

}  // namespace

// The vector holds copies, so the templates must be defined above it in this file to be built
// first. Static initialisers in other source files must not read it, as their order relative to
// this one is not fixed.
const std::vector<platform::DialogTemplate> kRatioDialogs = {kSetupDialog, kGearPage, kSpeedPage};

}  // namespace dralen
