// Templates of the paddle-shift set-up dialog, its seven pages, the two pages of its restricted
// form and the paddle-shift gear recorder.
#include "paddle_resource.h"
#include "platform/msgbox.h"
#include "setup_variants.h"
#include "template_parts.h"

namespace dralen {
namespace {

using namespace parts;

// The right edges line up at 480: the group ends at 7 + 473 and Cancel at 430 + 50, which leaves a
// margin of 7 in the width of 487. The sheet frame ends at 473 across and 294 down, so it stays
// inside the group, whose lower edge is at 300, just above the buttons at 305. Resizing the dialog
// means moving all of these together. The frame is the one control that spells out the two
// trailing fields; the others leave them at their defaults.
const platform::DialogTemplate kSetupDialog{
    IDD_PADDLE_SETUP,
    L"Paddle-shift gearbox management",
    487,
    326,
    {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 376, 305, 50, 14},
     {IDCANCEL, WC_BUTTON, L"Cancel", kPush, 430, 305, 50, 14},
     {IDC_GPD_GROUP, WC_BUTTON, L"Gearbox management", BS_GROUPBOX, 7, 3, 473, 297},
     {IDC_GPD_SHEET_FRAME, WC_STATIC, L"Property Sheet", SS_LEFT, 14, 14, 459, 280, true, false}},
    kPopup};

// The captions and labels from here to kDownLevelLabel are each used by a full page and by its
// restricted counterpart, so an edit changes both pages at once and must suit both.
const wchar_t kLowCaption[] = L"Gear measurement position low limit";
// The low and high limits together form the range by which a gear is recognised. String 25003
// requires the high limit to be above or equal to the low one, so a range of a single value is
// allowed.
const wchar_t kLowLabel[] = L"Minimum position measurement value for this gear";
const wchar_t kHighCaption[] = L"Gear measurement position high limit";
// The unit depends on the input: string 25003 gives millivolts for a measured potentiometer and
// the variable's own value for a calculated input, which is why the label names no unit.
const wchar_t kHighLabel[] = L"Maximum position measurement value for this gear";
const wchar_t kRatioCaption[] = L"Gear measurement position speed ratio";
// The direction of the division matters: 6000 rpm at the engine and 2000 rpm at the tailshaft give
// 3, not 0.33. Neutral must hold 0 and no other gear may, as messages 17506 and 17507 state.
const wchar_t kRatioLabel[] =
    L"Gearbox tailshaft speed ratio value for this gear (engine speed / gearbox tailshaft speed)";
// Strings 25005 and 26000 quote this caption word for word when they tell the user which button to
// press, so a new caption needs both of them changed too.
const wchar_t kRecordGears[] = L"Record gears";
// Recording fills in the low and high limits only; the speed ratio of each gear still has to be
// entered by hand.
const wchar_t kRecordLabel[] =
    L"Measures the input position values for all gears and calculates their mini maxi values";
// The two level captions and labels serve kLeverPage and kRestrictedLeverPage, where they sit
// above one slider for each shift direction.
const wchar_t kUpLevelCaption[] = L"Level for upshifting tuning";
// The wording is "outside of which" and not "above" because either direction may use the high
// side. With an up limit of 3000 mV and a down limit of 2000 mV, a released lever at about 2500 mV
// lies in the gap and means no shift, while 3500 mV means upshifting. The two limits may also be
// the other way round.
const wchar_t kUpLevelLabel[] = L"Limit switch value outside of which the gear state is upshifting";
const wchar_t kDownLevelCaption[] = L"Level for downshifting tuning";
// Mirrors the upshift label: with a down limit of 2000 mV and an up limit of 3000 mV, a lever
// pulled to 1500 mV lies outside the gap on the down side and means downshifting.
const wchar_t kDownLevelLabel[] = L"Limit switch value outside of which the gear state is downshifting";

// One set of name, limit and ratio controls serves all gears, and the tab row picks the gear they
// describe. SliderGroup takes its five ids as group, track, spin, value, label, which is not their
// numeric order in the header; a swapped pair still compiles but gives controls the wrong ids. The
// low slider ends at 10 + 212 = 222 and the high one starts at 228, so they share a row that ends
// at 440, like the full-width ratio slider below. The combo boxes' height of 120 includes the
// dropped list.
const platform::DialogTemplate kGearPage{
    IDD_PADDLE_GEAR_PAGE,
    L"Manage gears",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_GPD_GEAR_COUNT_LABEL, WC_STATIC, L"Total number of gears including reverse and neutral", SS_LEFT, 10,
            10, 180, 10},
           {IDC_GPD_GEAR_COUNT, WC_COMBOBOX, L"", kList, 200, 8, 50, 120},
           {IDC_GPD_GEAR_TABS, WC_TABCONTROL, L"", WS_TABSTOP, 10, 26, 430, 14},
           {IDC_GPD_GEAR_NAME_LABEL, WC_STATIC, L"Gear name", SS_LEFT, 20, 46, 60, 10},
           {IDC_GPD_GEAR_NAME, WC_COMBOBOX, L"", kList, 90, 44, 60, 120}},
          SliderGroup({IDC_GPD_LOW_GROUP, IDC_GPD_LOW_TRACK, IDC_GPD_LOW_SPIN, IDC_GPD_LOW_VALUE, IDC_GPD_LOW_LABEL},
                      kLowCaption, kLowLabel, 10, 60, 212),
          SliderGroup(
              {IDC_GPD_HIGH_GROUP, IDC_GPD_HIGH_TRACK, IDC_GPD_HIGH_SPIN, IDC_GPD_HIGH_VALUE, IDC_GPD_HIGH_LABEL},
              kHighCaption, kHighLabel, 228, 60, 212),
          SliderGroup(
              {IDC_GPD_RATIO_GROUP, IDC_GPD_RATIO_TRACK, IDC_GPD_RATIO_SPIN, IDC_GPD_RATIO_VALUE, IDC_GPD_RATIO_LABEL},
              kRatioCaption, kRatioLabel, 10, 112, 430),
          {{IDC_GPD_RECORD_GEARS, WC_BUTTON, kRecordGears, kPush, 10, 166, 70, 14},
           {IDC_GPD_RECORD_LABEL, WC_STATIC, kRecordLabel, SS_LEFT, 85, 168, 355, 10}},
          Explanation(IDC_GPD_GEAR_EXPLANATION, 184)}),
    kPage};

// NumberEdit takes the id of the edit, the id of its label, the label text, then left, top and
// width. The range of 100 to 10000 ms is repeated in strings 25006 and 26010, so a new limit has
// to be written in all three texts.
const platform::DialogTemplate kShiftPage{
    IDD_PADDLE_SHIFT_PAGE,
    L"Manage shift",
    kPageWidth,
    kPageHeight,
    Join({NumberEdit(IDC_GPD_WAIT_TIME, IDC_GPD_WAIT_TIME_LABEL,
                     L"Gap time in milliseconds after a gear shift before a new one can be allowed (from 100 to "
                     L"10000 ms)",
                     10, 10, 430),
          Explanation(IDC_GPD_SHIFT_EXPLANATION, 30)}),
    kPage};

// Rows are placed by hand: slider groups start 52 apart, at 24 and 76, and the speed group follows
// at 128. Its two edits are 14 apart and inset by 7 on each side, from 17 to 433 within 10 to 440.
// The two speeds apply only to shifts made with the gear lever, as string 25018 explains; the
// levels matter for analog and calculated switches, since a logic switch is simply on or off.
const platform::DialogTemplate kLeverPage{
    IDD_PADDLE_LEVER_PAGE,
    L"Manage lever",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_GPD_SWITCH_TYPE, WC_COMBOBOX, L"", kList, 10, 8, 150, 100},
           {IDC_GPD_SWITCH_TYPE_LABEL, WC_STATIC, L"", SS_LEFT, 170, 10, 270, 10}},
          SliderGroup({IDC_GPD_UP_LEVEL_GROUP, IDC_GPD_UP_LEVEL_TRACK, IDC_GPD_UP_LEVEL_SPIN, IDC_GPD_UP_LEVEL_VALUE,
                       IDC_GPD_UP_LEVEL_LABEL},
                      kUpLevelCaption, kUpLevelLabel, 10, 24, 430),
          SliderGroup({IDC_GPD_DOWN_LEVEL_GROUP, IDC_GPD_DOWN_LEVEL_TRACK, IDC_GPD_DOWN_LEVEL_SPIN,
                       IDC_GPD_DOWN_LEVEL_VALUE, IDC_GPD_DOWN_LEVEL_LABEL},
                      kDownLevelCaption, kDownLevelLabel, 10, 76, 430),
          {{IDC_GPD_LEVER_SPEED_GROUP, WC_BUTTON, L"Interventions limits for manual shifting (with gear lever)",
            BS_GROUPBOX, 10, 128, 430, 40}},
          NumberEdit(IDC_GPD_UPSHIFT_RPM, IDC_GPD_UPSHIFT_RPM_LABEL,
                     L"Minimum RPM value at gear manual upshifting to intervene (max 60000 rpm)", 17, 138, 416),
          NumberEdit(IDC_GPD_DOWNSHIFT_RPM, IDC_GPD_DOWNSHIFT_RPM_LABEL,
                     L"Minimum RPM value at gear manual downshifting to intervene (max 60000 rpm)", 17, 152, 416),
          Explanation(IDC_GPD_LEVER_EXPLANATION, 172)}),
    kPage};

// Each edit passes its own id + 1 as its label id, so the header must keep that number free. Each
// group is 66 high and holds four rows 14 apart, the first 10 below its top. In both groups the
// first duration may be 0, which turns that step off, while pulse, delay and retries start at 1.
// The first step differs by direction: downshifting opens both valves, upshifting the Down valve
// alone. With the defaults given in string 25013, five 8 ms pulses with four 450 ms gaps take 1840
// ms.
const platform::DialogTemplate kMidNeutralPage{
    IDD_PADDLE_MID_NEUTRAL_PAGE,
    L"Mid Neutral",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_GPD_MID_NEUTRAL, WC_BUTTON, L"Enable mid Neutral", kCheck, 10, 8, 200, 10},
           {IDC_GPD_MID_DOWN_GROUP, WC_BUTTON, L"Mid Neutral Downshifting tuning", BS_GROUPBOX, 10, 22, 430, 66}},
          NumberEdit(IDC_GPD_MID_DOWN_BOTH, IDC_GPD_MID_DOWN_BOTH + 1,
                     L"Duration in milliseconds of simultaneous activation of the Up and Down valves (max 10000 ms, 0 "
                     L"ms to disable it)",
                     17, 32, 416),
          NumberEdit(IDC_GPD_MID_DOWN_PULSE, IDC_GPD_MID_DOWN_PULSE + 1,
                     L"Duration in milliseconds of the Down valve opening pulses (min 1, max 10000 ms)", 17, 46, 416),
          NumberEdit(IDC_GPD_MID_DOWN_DELAY, IDC_GPD_MID_DOWN_DELAY + 1,
                     L"Delay in milliseconds between pulses retries, with Down valve closed (min 1, max 10000 ms)", 17,
                     60, 416),
          NumberEdit(IDC_GPD_MID_DOWN_RETRIES, IDC_GPD_MID_DOWN_RETRIES + 1,
                     L"Maximum number of retries (min 1, max 100)", 17, 74, 416),
          {{IDC_GPD_MID_UP_GROUP, WC_BUTTON, L"Mid Neutral Upshifting tuning", BS_GROUPBOX, 10, 92, 430, 66}},
          NumberEdit(IDC_GPD_MID_UP_DOWN_VALVE, IDC_GPD_MID_UP_DOWN_VALVE + 1,
                     L"Duration in milliseconds of Down valve activation (max 10000 ms, 0 ms to disable it)", 17, 102,
                     416),
          NumberEdit(IDC_GPD_MID_UP_PULSE, IDC_GPD_MID_UP_PULSE + 1,
                     L"Duration in milliseconds of the Up valve opening pulses (min 1, max 10000 ms)", 17, 116, 416),
          NumberEdit(IDC_GPD_MID_UP_DELAY, IDC_GPD_MID_UP_DELAY + 1,
                     L"Delay in milliseconds between pulses retries, with Up valve closed (min 1, max 10000 ms)", 17,
                     130, 416),
          NumberEdit(IDC_GPD_MID_UP_RETRIES, IDC_GPD_MID_UP_RETRIES + 1, L"Maximum number of retries (min 1, max 100)",
                     17, 144, 416),
          Explanation(IDC_GPD_MID_EXPLANATION, 164)}),
    kPage};

// Shared by kDownshiftPage and kUpshiftPage. The value 0 is the off switch for repositioning, so
// no check box goes with it, and the text has to stay neutral about the shift direction.
const wchar_t kRepositioning[] =
    L"Duration in milliseconds of the actuator repositioning (max 10000 ms, 0 ms for no repositioning)";
// Also shared by both shift pages, with 0 meaning no delay. On the upshift page a delay above 0
// rules out a precharge above 0, and message 17519 reports the clash; the downshift page has no
// precharge and so no such limit.
const wchar_t kCommandDelay[] =
    L"Command delay in milliseconds after the cutoff start (max 10000 ms, 0 ms to disable the delay)";

// The speed limit applies to the engine after the shift, so string 25015 scales it by the two gear
// ratios: with a limit of 8000 rpm, an engaged gear of ratio 1.5 and a target of ratio 2.0,
// downshifting is prohibited above 8000 x 1.5 / 2.0 = 6000 rpm. The valve group is 80 high because
// it holds five rows 14 apart, from 56 to 112; another row means a taller group and moving
// everything below it. The page closes with a one-line note instead of an Explanation block.
const platform::DialogTemplate kDownshiftPage{
    IDD_PADDLE_DOWNSHIFT_PAGE,
    L"Manage downshift",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_GPD_DOWN_PERMISSION_GROUP, WC_BUTTON, L"Downshift permission", BS_GROUPBOX, 10, 4, 430, 38},
           {IDC_GPD_ALLOW_FIRST_TO_NEUTRAL, WC_BUTTON,
            L"Allow downshift 1rs gear to Neutral (otherwise, it must be shifted manually with gear lever)", kCheck, 17,
            14, 416, 10},
           {IDC_GPD_ALLOW_NEUTRAL_TO_REVERSE, WC_BUTTON,
            L"Allow downshift Neutral to Reverse (otherwise, it must be shifted manually with gear lever)", kCheck, 17,
            28, 416, 10},
           {IDC_GPD_DOWN_VALVE_GROUP, WC_BUTTON, L"Down valve management", BS_GROUPBOX, 10, 46, 430, 80}},
          NumberEdit(IDC_GPD_DOWN_MAX_RPM, IDC_GPD_DOWN_MAX_RPM + 1,
                     L"Maximum engine speed after downshift (max 60000 rpm)", 17, 56, 416),
          NumberEdit(IDC_GPD_DOWN_MAX_ACCELERATOR, IDC_GPD_DOWN_MAX_ACCELERATOR + 1,
                     L"Maximum accelarator position to enable downshift (max 1000)", 17, 70, 416),
          NumberEdit(IDC_GPD_DOWN_DELAY, IDC_GPD_DOWN_DELAY + 1, kCommandDelay, 17, 84, 416),
          NumberEdit(IDC_GPD_DOWN_HOLD, IDC_GPD_DOWN_HOLD + 1,
                     L"Duration in milliseconds of the command hold after downshift (max 10000 ms, 0 ms to disable "
                     L"the hold)",
                     17, 98, 416),
          NumberEdit(IDC_GPD_DOWN_REPOSITION, IDC_GPD_DOWN_REPOSITION + 1, kRepositioning, 17, 112, 416),
          {{IDC_GPD_DOWN_INTERVENTION_GROUP, WC_BUTTON, L"Downshift interventions management", BS_GROUPBOX, 10, 130,
            430, 38},
           {IDC_GPD_DOWN_CUT_IGNITION, WC_BUTTON, L"Cut ignition off at gear downshifting", kCheck, 17, 140, 416, 10},
           {IDC_GPD_DOWN_THROTTLE_BLIP, WC_BUTTON, L"Modify motorized throttle position at gear downshifting (blip)",
            kCheck, 17, 154, 416, 10},
           {IDC_GPD_DOWNSHIFT_NOTE, WC_STATIC, L"Here is the whole tuning for gear downshift", SS_LEFT, 10, 174, 430,
            10}}}),
    kPage};

// The delay holds back the valve after the cutoff, and the precharge holds back the cutoff after
// the valve command, so only one of them may be above 0; message 17519 refuses both together. The
// auto-upshift values matter only if the request switch is enabled among the inputs, and string
// 25017 limits automatic shifts to 1st gear and upwards. Four stacked groups fill the page down to
// 158 + 66 = 224, and it has no explanation text, so a new row needs a check against kPageHeight.
const platform::DialogTemplate kUpshiftPage{
    IDD_PADDLE_UPSHIFT_PAGE,
    L"Manage upshift",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_GPD_UP_PERMISSION_GROUP, WC_BUTTON, L"Upshift permission", BS_GROUPBOX, 10, 4, 430, 38},
           {IDC_GPD_ALLOW_REVERSE_TO_NEUTRAL, WC_BUTTON,
            L"Allow upshift Reverse to Neutral (otherwise, it must be shifted manually with gear lever)", kCheck, 17,
            14, 416, 10},
           {IDC_GPD_ALLOW_NEUTRAL_TO_FIRST, WC_BUTTON,
            L"Allow upshift Neutral to 1rst gear (otherwise, it must be shifted manually with gear lever)", kCheck, 17,
            28, 416, 10},
           {IDC_GPD_UP_VALVE_GROUP, WC_BUTTON, L"Up valve management", BS_GROUPBOX, 10, 46, 430, 66}},
          NumberEdit(IDC_GPD_UP_DELAY, IDC_GPD_UP_DELAY + 1, kCommandDelay, 17, 56, 416),
          NumberEdit(IDC_GPD_UP_PRECHARGE, IDC_GPD_UP_PRECHARGE + 1,
                     L"Duration in milliseconds of the command precharge (max 10000 ms, 0 ms to disable the "
                     L"precharge)",
                     17, 70, 416),
          NumberEdit(IDC_GPD_UP_HOLD, IDC_GPD_UP_HOLD + 1,
                     L"Duration in milliseconds of the command hold after upshift (max 10000 ms, 0 ms to disable the "
                     L"hold)",
                     17, 84, 416),
          NumberEdit(IDC_GPD_UP_REPOSITION, IDC_GPD_UP_REPOSITION + 1, kRepositioning, 17, 98, 416),
          {{IDC_GPD_AUTO_UPSHIFT_GROUP, WC_BUTTON, L"Auto-upshift management (only if the request switch exists)",
            BS_GROUPBOX, 10, 116, 430, 38}},
          NumberEdit(IDC_GPD_AUTO_UPSHIFT_RPM, IDC_GPD_AUTO_UPSHIFT_RPM_LABEL,
                     L"Minimum engine speed to execute the auto-upshift (max 60000 rpm)", 17, 126, 416),
          NumberEdit(IDC_GPD_AUTO_UPSHIFT_ACCELERATOR, IDC_GPD_AUTO_UPSHIFT_ACCELERATOR_LABEL,
                     L"Minimum accelerator position to execute the auto-upshift (max 1000)", 17, 140, 416),
          {{IDC_GPD_UP_INTERVENTION_GROUP, WC_BUTTON, L"Upshift interventions management", BS_GROUPBOX, 10, 158, 430,
            66},
           {IDC_GPD_UP_CUT_IGNITION, WC_BUTTON, L"Cut ignition off at gear upshifting", kCheck, 17, 168, 416, 10},
           {IDC_GPD_UP_MODIFY_IGNITION, WC_BUTTON, L"Modify ignition at gear upshifting", kCheck, 17, 182, 416, 10},
           {IDC_GPD_UP_CUT_INJECTION, WC_BUTTON, L"Cut injection off at gear upshifting", kCheck, 17, 196, 416, 10},
           {IDC_GPD_UP_WHOLE_TIME, WC_BUTTON,
            L"Intervene at gear upshifting during all the programmed time (slower shifting)", kCheck, 17, 210, 416,
            10}}}),
    kPage};

// The start pressure must be lower than the stop pressure, or message 17515 refuses the page. With
// the example of 8.5 and 9.5 bars in string 25011, the compressor starts below 8.5 and stops above
// 9.5, and a pressure of 9 triggers neither, which prevents rapid switching around one value. The
// inhibition limit is separate from this pair: at 0 it never blocks a shift, as string 25010 says.
// The three slider groups are stacked 52 apart, at 4, 56 and 108.
const platform::DialogTemplate kCompressorPage{
    IDD_PADDLE_COMPRESSOR_PAGE,
    L"Compressor pressure",
    kPageWidth,
    kPageHeight,
    Join({SliderGroup({IDC_GPD_INHIBIT_GROUP, IDC_GPD_INHIBIT_TRACK, IDC_GPD_INHIBIT_SPIN, IDC_GPD_INHIBIT_VALUE,
                       IDC_GPD_INHIBIT_LABEL},
                      L"Compressor pressure for gear shift inhibition",
                      L"Compressor pressure value in bars below which gear shifts commands are inhibited", 10, 4, 430),
          SliderGroup(
              {IDC_GPD_START_GROUP, IDC_GPD_START_TRACK, IDC_GPD_START_SPIN, IDC_GPD_START_VALUE, IDC_GPD_START_LABEL},
              L"Compressor pressure minimum",
              L"Compressor pressure value in bars below which the compressor is started", 10, 56, 430),
          SliderGroup(
              {IDC_GPD_STOP_GROUP, IDC_GPD_STOP_TRACK, IDC_GPD_STOP_SPIN, IDC_GPD_STOP_VALUE, IDC_GPD_STOP_LABEL},
              L"Compressor pressure maximum",
              L"Compressor pressure value in bars above which the compressor is stopped", 10, 108, 430),
          Explanation(IDC_GPD_COMPRESSOR_EXPLANATION, 162)}),
    kPage};

// Has the tabs, limits, ratio and recording of kGearPage, but neither the gear count nor the gear
// name, so those two cannot be changed from this page. The slider groups sit 32 higher than on the
// full page, at 28 and 80 instead of 60 and 112. The texts are shared but the ids are the separate
// IDC_CLI_ set, so code that looks controls up by the ids of the full page will not find them
// here.
const platform::DialogTemplate kRestrictedGearPage{
    IDD_RESTRICTED_PADDLE_GEAR_PAGE,
    L"Manage gears",
    kPageWidth,
    kPageHeight,
    Join({{{IDC_CLI_GPD_GEAR_TABS, WC_TABCONTROL, L"", WS_TABSTOP, 10, 8, 430, 14}},
          SliderGroup({IDC_CLI_GPD_LOW_GROUP, IDC_CLI_GPD_LOW_TRACK, IDC_CLI_GPD_LOW_SPIN, IDC_CLI_GPD_LOW_VALUE,
                       IDC_CLI_GPD_LOW_LABEL},
                      kLowCaption, kLowLabel, 10, 28, 212),
          SliderGroup({IDC_CLI_GPD_HIGH_GROUP, IDC_CLI_GPD_HIGH_TRACK, IDC_CLI_GPD_HIGH_SPIN, IDC_CLI_GPD_HIGH_VALUE,
                       IDC_CLI_GPD_HIGH_LABEL},
                      kHighCaption, kHighLabel, 228, 28, 212),
          SliderGroup({IDC_CLI_GPD_RATIO_GROUP, IDC_CLI_GPD_RATIO_TRACK, IDC_CLI_GPD_RATIO_SPIN,
                       IDC_CLI_GPD_RATIO_VALUE, IDC_CLI_GPD_RATIO_LABEL},
                      kRatioCaption, kRatioLabel, 10, 80, 430),
          {{IDC_CLI_GPD_RECORD_GEARS, WC_BUTTON, kRecordGears, kPush, 10, 136, 70, 14},
           {IDC_CLI_GPD_RECORD_LABEL, WC_STATIC, kRecordLabel, SS_LEFT, 85, 138, 355, 10}},
          Explanation(IDC_CLI_GPD_GEAR_EXPLANATION, 156)}),
    kPage};

// Keeps only the two switch levels of kLeverPage; the switch type and the two engine speed limits
// for lever shifts cannot be changed from here. The groups are 54 apart, at 8 and 62, rather than
// the 52 used on the full page, so positions cannot be copied across unchanged.
const platform::DialogTemplate kRestrictedLeverPage{
    IDD_RESTRICTED_PADDLE_LEVER_PAGE,
    L"Manage lever",
    kPageWidth,
    kPageHeight,
    Join({SliderGroup({IDC_CLI_GPD_UP_LEVEL_GROUP, IDC_CLI_GPD_UP_LEVEL_TRACK, IDC_CLI_GPD_UP_LEVEL_SPIN,
                       IDC_CLI_GPD_UP_LEVEL_VALUE, IDC_CLI_GPD_UP_LEVEL_LABEL},
                      kUpLevelCaption, kUpLevelLabel, 10, 8, 430),
          SliderGroup({IDC_CLI_GPD_DOWN_LEVEL_GROUP, IDC_CLI_GPD_DOWN_LEVEL_TRACK, IDC_CLI_GPD_DOWN_LEVEL_SPIN,
                       IDC_CLI_GPD_DOWN_LEVEL_VALUE, IDC_CLI_GPD_DOWN_LEVEL_LABEL},
                      kDownLevelCaption, kDownLevelLabel, 10, 62, 430),
          Explanation(IDC_CLI_GPD_LEVER_EXPLANATION, 118)}),
    kPage};

// OK stays disabled until every gear is recorded; the recorder then ends itself.
const platform::DialogTemplate kRecordingDialog{
    IDD_PADDLE_RECORDING,
    L"Gears recording",
    300,
    220,
    {{IDOK, WC_BUTTON, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 190, 200, 50, 14},
     {IDCANCEL, WC_BUTTON, L"Cancel", kPush, 245, 200, 50, 14},
     {IDC_RPD_GROUP, WC_BUTTON, L"Gear to record", BS_GROUPBOX, 7, 7, 286, 105},
     {IDC_RPD_GEAR_NAME, WC_STATIC, L"", SS_LEFT, 15, 22, 80, 12},
     {IDC_RPD_GEAR_LABEL, WC_STATIC, L"Name of the gear to be recorded", SS_LEFT, 100, 22, 185, 10},
     {IDC_RPD_NEXT, WC_BUTTON, L"Record and Next", kPush, 15, 40, 80, 14},
     {IDC_RPD_NEXT_LABEL, WC_STATIC, L"Record this gear and go to the next one", SS_LEFT, 100, 42, 185, 10},
     {IDC_RPD_VALUE, WC_STATIC, L"Waiting to record", SS_LEFT, 15, 60, 80, 10},
     {IDC_RPD_VALUE_LABEL, WC_STATIC, L"Gearbox measured value", SS_LEFT, 100, 60, 185, 10},
     {IDC_RPD_PROGRESS, PROGRESS_CLASS, L"", 0, 15, 75, 270, 10},
     {IDC_RPD_UP_VALVE, WC_BUTTON, L"Activate Up valve", kPush, 15, 92, 120, 14},
     {IDC_RPD_DOWN_VALVE, WC_BUTTON, L"Activate Down valve", kPush, 165, 92, 120, 14},
     {IDC_RPD_HELP_GROUP, WC_BUTTON, L"How to use", BS_GROUPBOX, 7, 115, 286, 80},
     {IDC_RPD_HELP, WC_STATIC, L"", SS_LEFT, 15, 127, 270, 65}},
    kPopup};

}  // namespace

// The templates above have internal linkage, so this list is how other files reach them, and a new
// template has to be added here. The entries follow the template ids from 1022 to 1032, not the
// order of definition. The vector copies its elements, so it must stay below the templates:
// objects in one source file are initialised from top to bottom. Across source files that order is
// not fixed, so the initialiser of a global elsewhere should not read this list.
const std::vector<platform::DialogTemplate> kPaddleDialogs = {
    kSetupDialog, kGearPage,      kShiftPage,          kLeverPage,           kMidNeutralPage, kCompressorPage,
    kUpshiftPage, kDownshiftPage, kRestrictedGearPage, kRestrictedLeverPage, kRecordingDialog};

}  // namespace dralen
