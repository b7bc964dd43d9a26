/*
 * Lays out eight dialogs as plain data, so that sizes and captions can change without touching
 * dialog logic. Each template gives an id, a title and a size, then its controls in order with
 * class, text, style and rectangle, and ends with a style shared through template_parts.h. The
 * templates are private to this file, and the vector at the end copies them into the one object
 * other code can reach. That vector must stay below the templates, because objects in one file are
 * initialised from top to bottom. Code that runs during static initialisation elsewhere may find
 * the vector not yet built.
 */
#include "setup_dialogs.h"

#include "platform/msgbox.h"
#include "setup_resource.h"
#include "template_parts.h"

namespace dralen {
namespace {

using parts::kCheck;
using parts::kList;
using parts::kNumber;
using parts::kPage;
using parts::kPopup;
using parts::kTrackbar;

// The static captioned Property Sheet marks an area of 459 by 280 and carries the same trailing
// true, false as the hidden OK button of the recorder, so it is not seen. The five pages are 450
// by 250 and fit that area with 9 to spare across and 30 down; a page that grows beyond this needs
// a larger frame, group box and dialog. The group box ends at 3 + 297 = 300, which is why the
// buttons start at 305.
const platform::DialogTemplate kSetupDialog{
    IDD_GEARBOX_SETUP, L"Gearbox management", 487, 326,
    {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 376, 305, 50, 14},
     {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 430, 305, 50, 14},
     {IDC_SETUP_GROUP, WC_BUTTON, L"Gearbox management", BS_GROUPBOX, 7, 3, 473, 297},
     {IDC_SHEET_FRAME, WC_STATIC, L"Property Sheet", SS_LEFT, 14, 14, 459, 280, true, false}},
    kPopup};

// There is a single set of name, low and high controls however many gear tabs exist, so the values
// on show belong to the selected tab. The tab control is a strip 14 high, and the controls below
// it are siblings rather than its children. Each limit is shown by a trackbar, a spin and a
// static. The spins have neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT, so the template does not link
// the three, and code has to keep them in step. The combo boxes are given a height of 120 because
// that figure includes the opened list.
const platform::DialogTemplate kGearPage{
    IDD_GEAR_PAGE, L"Gears management", 450, 250,
    {{IDC_GEAR_COUNT_LABEL, WC_STATIC, L"Total number of gears including reverse and neutral", SS_LEFT, 10, 10, 180,
      10},
     {IDC_GEAR_COUNT, WC_COMBOBOX, L"", kList, 200, 8, 50, 120},
     {IDC_GEAR_TABS, WC_TABCONTROL, L"", WS_TABSTOP, 10, 28, 430, 14},
     {IDC_GEAR_NAME_LABEL, WC_STATIC, L"Gear name", SS_LEFT, 20, 52, 60, 10},
     {IDC_GEAR_NAME, WC_COMBOBOX, L"", kList, 90, 50, 60, 120},
     {IDC_LOW_GROUP, WC_BUTTON, L"Gear measurement position low limit", BS_GROUPBOX, 15, 70, 205, 60},
     {IDC_LOW_TRACK, TRACKBAR_CLASS, L"", kTrackbar, 22, 84, 150, 15},
     {IDC_LOW_SPIN, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 176, 84, 10, 15},
     {IDC_LOW_VALUE, WC_STATIC, L"", SS_LEFT, 190, 86, 28, 10},
     {IDC_LOW_LABEL, WC_STATIC, L"Minimum position measurement value for this gear", SS_LEFT, 22, 104, 190, 20},
     {IDC_HIGH_GROUP, WC_BUTTON, L"Gear measurement position high limit", BS_GROUPBOX, 225, 70, 215, 60},
     {IDC_HIGH_TRACK, TRACKBAR_CLASS, L"", kTrackbar, 232, 84, 150, 15},
     {IDC_HIGH_SPIN, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 386, 84, 10, 15},
     {IDC_HIGH_VALUE, WC_STATIC, L"", SS_LEFT, 400, 86, 38, 10},
     {IDC_HIGH_LABEL, WC_STATIC, L"Maximum position measurement value for this gear", SS_LEFT, 232, 104, 200, 20},
     {IDC_RECORD_GEARS, WC_BUTTON, L"Record gears", WS_TABSTOP, 15, 140, 70, 14},
     {IDC_RECORD_LABEL, WC_STATIC,
      L"Measures the input position values for all gears and calculates their mini maxi values", SS_LEFT, 90, 142,
      345, 20},
     {IDC_GEAR_EXPLANATION, WC_STATIC, L"", SS_LEFT, 10, 165, 430, 80}},
    kPage};

// The maxima (60000 rpm, 1000, 10000 ms) appear here just as label text. The template does not
// enforce them, so a changed limit has to be changed in these labels as well as wherever the value
// is checked. The gap time sits inside the Down shift box, which runs from 65 to 135, although its
// label speaks of any gear shift. Zero is a meaningful gap time, not an empty setting: the note
// under the field says that it selects a robotized gearbox.
const platform::DialogTemplate kShiftPage{
    IDD_SHIFT_PAGE, L"Shift management", 450, 250,
    {{IDC_UPSHIFT_GROUP, WC_BUTTON, L"Up shift", BS_GROUPBOX, 10, 10, 430, 50},
     {IDC_UPSHIFT_RPM, WC_EDIT, L"", kNumber, 20, 24, 50, 12},
     {IDC_UPSHIFT_RPM_LABEL, WC_STATIC, L"Minimum RPM value at gear upshifting to intervene (max 60000 rpm)", SS_LEFT,
      80, 26, 350, 10},
     {IDC_ACCELERATOR, WC_EDIT, L"", kNumber, 20, 40, 50, 12},
     {IDC_ACCELERATOR_LABEL, WC_STATIC, L"Minimum accelerator value at gear upshifting to intervene (max 1000)",
      SS_LEFT, 80, 42, 350, 10},
     {IDC_DOWNSHIFT_GROUP, WC_BUTTON, L"Down shift", BS_GROUPBOX, 10, 65, 430, 70},
     {IDC_DOWNSHIFT_RPM, WC_EDIT, L"", kNumber, 20, 79, 50, 12},
     {IDC_DOWNSHIFT_RPM_LABEL, WC_STATIC, L"Minimum RPM value at gear downshifting to intervene (max 60000 rpm)",
      SS_LEFT, 80, 81, 350, 10},
     {IDC_GAP_TIME, WC_EDIT, L"", kNumber, 20, 95, 50, 12},
     {IDC_GAP_TIME_LABEL, WC_STATIC,
      L"Gap time in milliseconds after a gear shift before a new one can be allowed (max 10000 ms)", SS_LEFT, 80, 97,
      350, 10},
     {IDC_GAP_TIME_NOTE, WC_STATIC,
      L"A null gap time means a robotized gearbox and not a sequential gearbox : gears intervention times are no "
      L"more used but the selected action goes on as long as the gear switch state is 'UP or DOWN CHANGING'",
      SS_LEFT, 20, 111, 410, 20},
     {IDC_SHIFT_EXPLANATION, WC_STATIC, L"", SS_LEFT, 10, 140, 430, 100}},
    kPage};

// The downshift block repeats the upshift block 55 units lower: the group moves from 30 to 85, the
// trackbar from 44 to 99 and the label from 64 to 119. Move both blocks together to keep them
// aligned. The position on the page implies no order between the two levels, since the help texts
// allow the up state on the low limit and the down state on the high one, or the reverse. As on
// the gear page, no style ties spin, trackbar and value together.
const platform::DialogTemplate kSwitchPage{
    IDD_SWITCH_PAGE, L"Switch management", 450, 250,
    {{IDC_SWITCH_TYPE, WC_COMBOBOX, L"", kList, 10, 10, 150, 100},
     {IDC_SWITCH_TYPE_LABEL, WC_STATIC, L"", SS_LEFT, 170, 12, 270, 10},
     {IDC_UP_LEVEL_GROUP, WC_BUTTON, L"Level for upshifting tuning", BS_GROUPBOX, 10, 30, 430, 50},
     {IDC_UP_LEVEL_TRACK, TRACKBAR_CLASS, L"", kTrackbar, 20, 44, 300, 15},
     {IDC_UP_LEVEL_SPIN, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 324, 44, 10, 15},
     {IDC_UP_LEVEL_VALUE, WC_STATIC, L"", SS_LEFT, 340, 46, 90, 10},
     {IDC_UP_LEVEL_LABEL, WC_STATIC, L"Limit switch value outside of which the gear state is upshifting", SS_LEFT, 20,
      64, 400, 10},
     {IDC_DOWN_LEVEL_GROUP, WC_BUTTON, L"Level for downshifting tuning", BS_GROUPBOX, 10, 85, 430, 50},
     {IDC_DOWN_LEVEL_TRACK, TRACKBAR_CLASS, L"", kTrackbar, 20, 99, 300, 15},
     {IDC_DOWN_LEVEL_SPIN, UPDOWN_CLASS, L"", UDS_ARROWKEYS, 324, 99, 10, 15},
     {IDC_DOWN_LEVEL_VALUE, WC_STATIC, L"", SS_LEFT, 340, 101, 90, 10},
     {IDC_DOWN_LEVEL_LABEL, WC_STATIC, L"Limit switch value outside of which the gear state is downshifting", SS_LEFT,
      20, 119, 400, 10},
     {IDC_SWITCH_EXPLANATION, WC_STATIC, L"", SS_LEFT, 10, 140, 430, 100}},
    kPage};

// The choices are independent check boxes and not radio buttons, because they can be combined.
// With both ignition boxes checked, text 20030 says that the sparks stop during the shift, then
// return on the shifted advance and move back to normal at the selected slope. The rows are 15
// apart, from 10 to 55, so another row means moving the explanation down from 75 and shortening it
// to stay within the 250 height.
const platform::DialogTemplate kUpshiftPage{
    IDD_UPSHIFT_PAGE, L"Upshift intervention", 450, 250,
    {{IDC_UP_CUT_IGNITION, WC_BUTTON, L"Cut ignition off at gear upshifting", kCheck, 10, 10, 400, 10},
     {IDC_UP_MODIFY_IGNITION, WC_BUTTON, L"Modify ignition at gear upshifting", kCheck, 10, 25, 400, 10},
     {IDC_UP_CUT_INJECTION, WC_BUTTON, L"Cut injection off at gear upshifting", kCheck, 10, 40, 400, 10},
     {IDC_UP_WHOLE_TIME, WC_BUTTON,
      L"Intervene at gear upshifting during all the programmed time (slower shifting)", kCheck, 10, 55, 400, 10},
     {IDC_UPSHIFT_EXPLANATION, WC_STATIC, L"", SS_LEFT, 10, 75, 430, 170}},
    kPage};

// Both boxes may be checked at once. Text 20040 says that the throttle action needs a motorized
// throttle, but nothing in the template makes the check box depend on one. With two rows in place
// of four, the explanation starts at 45 and is 200 high, ending at 245 as on the upshift page.
const platform::DialogTemplate kDownshiftPage{
    IDD_DOWNSHIFT_PAGE, L"Downshift intervention", 450, 250,
    {{IDC_DOWN_CUT_IGNITION, WC_BUTTON, L"Cut ignition off at gear downshifting", kCheck, 10, 10, 400, 10},
     {IDC_DOWN_THROTTLE_BLIP, WC_BUTTON, L"Modify motorized throttle position at gear downshifting (autoblip)", kCheck,
      10, 25, 400, 10},
     {IDC_DOWNSHIFT_EXPLANATION, WC_STATIC, L"", SS_LEFT, 10, 45, 430, 200}},
    kPage};

// This is a dialog in its own right, with its own OK and Cancel and the popup style, and not a
// page of the set-up sheet. IDOK and IDCANCEL are the standard ids that the Windows dialog manager
// sends for Enter and Escape. The first combo box runs from 20 to 140 on paper, past the second
// one at 45 and past the dialog's height of 110. That does no harm for a drop-down combo box, as
// the extra height is used when its list opens.
const platform::DialogTemplate kMapScaleDialog{
    IDD_MAP_SCALE, L"Map scale input data selection", 260, 110,
    {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 90, 50, 14},
     {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 205, 90, 50, 14},
     {IDC_MAP_GROUP, WC_BUTTON, L"Map scale input data selection", BS_GROUPBOX, 7, 7, 246, 75},
     {IDC_VERTICAL_INPUT, WC_COMBOBOX, L"", kList, 100, 20, 145, 120},
     {IDC_VERTICAL_LABEL, WC_STATIC, L"Map vertical data", SS_LEFT, 15, 22, 80, 10},
     {IDC_HORIZONTAL_INPUT, WC_COMBOBOX, L"", kList, 100, 45, 145, 120},
     {IDC_HORIZONTAL_LABEL, WC_STATIC, L"Map horizontal data", SS_LEFT, 15, 47, 80, 10}},
    kPopup};

// The OK button stays hidden: the recorder ends itself once every gear is recorded.
const platform::DialogTemplate kRecordingDialog{
    IDD_GEAR_RECORDING, L"Gears recording", 300, 200,
    {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 190, 180, 50, 14, true, false},
     {IDCANCEL, WC_BUTTON, L"Cancel", WS_TABSTOP, 245, 180, 50, 14},
     {IDC_REC_GROUP, WC_BUTTON, L"Gear to record", BS_GROUPBOX, 7, 7, 286, 85},
     {IDC_REC_GEAR_NAME, WC_STATIC, L"", SS_LEFT, 15, 22, 80, 12},
     {IDC_REC_GEAR_LABEL, WC_STATIC, L"Name of the gear to be recorded", SS_LEFT, 100, 22, 185, 10},
     {IDC_REC_NEXT, WC_BUTTON, L"Record and Next", WS_TABSTOP, 15, 40, 80, 14},
     {IDC_REC_NEXT_LABEL, WC_STATIC, L"Record this gear and go to the next one", SS_LEFT, 100, 42, 185, 10},
     {IDC_REC_VALUE, WC_STATIC, L"Waiting to record", SS_LEFT, 15, 60, 80, 10},
     {IDC_REC_VALUE_LABEL, WC_STATIC, L"Gearbox measured value", SS_LEFT, 100, 60, 185, 10},
     {IDC_REC_PROGRESS, PROGRESS_CLASS, L"", 0, 15, 75, 270, 10},
     {IDC_REC_HELP_GROUP, WC_BUTTON, L"How to use", BS_GROUPBOX, 7, 95, 286, 80},
     {IDC_REC_HELP, WC_STATIC, L"", SS_LEFT, 15, 107, 270, 65}},
    kPopup};

}  // namespace

// A template that is not listed here cannot be reached from outside, since the others have
// internal linkage. The entries are in ascending order of id, from 1008 to 1016. A const object at
// namespace scope would be internal too; the extern declaration in setup_dialogs.h is what exports
// this one, so that include has to stay. The vector holds copies, made once when it is
// initialised.
const std::vector<platform::DialogTemplate> kSetupDialogs = {kGearPage,      kMapScaleDialog, kShiftPage,
                                                              kSwitchPage,    kUpshiftPage,    kDownshiftPage,
                                                              kSetupDialog,   kRecordingDialog};

}  // namespace dralen
