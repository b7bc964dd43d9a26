/*
 * Fits the shared paddle set-up dialog to this variant: it passes the base a fixed auto-upshift
 * accelerator value, looks up help by control and starts the position recorder. The gear page
 * calls RecordGears through its dialog pointer and redraws the gear when the result is not zero.
 */
#include "paddle/CVekCalGpdDialog.h"

#include "paddle_resource.h"
#include "recording/CVekCalRpdDialog.h"
#include "runtime/context_help.h"
#include "setup_strings.h"
#include "setup_variants.h"

namespace {

constexpr std::uint16_t kAutoUpshiftAccelerator = 1000;

// Each row gives the two ends of a range of control identifiers and its help number; a lone
// control such as IDC_GPD_GEAR_TABS is both ends. Renumbering controls in the resource header can
// therefore move them out of their range.
constexpr HelpRange kHelp[] = {
    {IDC_GPD_GEAR_COUNT, IDC_GPD_GEAR_COUNT_LABEL, 25000},
    {IDC_GPD_GEAR_TABS, IDC_GPD_GEAR_TABS, 25001},
    {IDC_GPD_GEAR_NAME, IDC_GPD_GEAR_NAME_LABEL, 25002},
    {IDC_GPD_LOW_VALUE, IDC_GPD_HIGH_GROUP, 25003},
    {IDC_GPD_RATIO_VALUE, IDC_GPD_RATIO_GROUP, 25004},
    {IDC_GPD_RECORD_GEARS, IDC_GPD_RECORD_LABEL, 25005},
    {IDC_GPD_WAIT_TIME, IDC_GPD_WAIT_TIME_LABEL, 25006},
    {IDC_GPD_SWITCH_TYPE, IDC_GPD_SWITCH_TYPE_LABEL, 25007},
    {IDC_GPD_UP_LEVEL_GROUP, IDC_GPD_UP_LEVEL_TRACK, 25008},
    {IDC_GPD_DOWN_LEVEL_GROUP, IDC_GPD_DOWN_LEVEL_TRACK, 25009},
    {IDC_GPD_LEVER_SPEED_GROUP, IDC_GPD_DOWNSHIFT_RPM_LABEL, 25018},
    {IDC_GPD_MID_NEUTRAL, IDC_GPD_MID_NEUTRAL, 25012},
    {IDC_GPD_MID_DOWN_GROUP, IDC_GPD_MID_DOWN_RETRIES + 1, 25013},
    {IDC_GPD_MID_UP_GROUP, IDC_GPD_MID_UP_RETRIES + 1, 25014},
    {IDC_GPD_INHIBIT_GROUP, IDC_GPD_INHIBIT_TRACK, 25010},
    {IDC_GPD_START_GROUP, IDC_GPD_STOP_TRACK, 25011},
    {IDC_GPD_UP_PERMISSION_GROUP, IDC_GPD_ALLOW_NEUTRAL_TO_FIRST, 25020},
    {IDC_GPD_UP_VALVE_GROUP, IDC_GPD_UP_REPOSITION + 1, 25016},
    {IDC_GPD_AUTO_UPSHIFT_GROUP, IDC_GPD_AUTO_UPSHIFT_ACCELERATOR_LABEL, 25017},
    {IDC_GPD_UP_INTERVENTION_GROUP, IDC_GPD_UP_WHOLE_TIME, 25022},
    {IDC_GPD_DOWN_PERMISSION_GROUP, IDC_GPD_ALLOW_NEUTRAL_TO_REVERSE, 25019},
    {IDC_GPD_DOWN_VALVE_GROUP, IDC_GPD_DOWN_REPOSITION + 1, 25015},
    {IDC_GPD_DOWN_INTERVENTION_GROUP, IDC_GPD_DOWN_THROTTLE_BLIP, 25021},
};

}  // namespace

// The sheet member is constructed after the base constructor has run, so Sheet() must not be used
// during that constructor.
CVekCalGpdDialog::CVekCalGpdDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                                   const std::vector<std::uint16_t>& source)
    : CVekPaddleSetupDialog(parent, ctx, caption, source, kAutoUpshiftAccelerator) {}

UINT CVekCalGpdDialog::HelpText(int controlId) const { return FindHelpText(kHelp, controlId, strings::kPaddleHelp); }

// Without a connected machine no recorder opens, and the 0 tells the caller that there is nothing
// to redraw.
int CVekCalGpdDialog::RecordGears() {
  return MachineConnected() ? RunRecorder<CVekCalRpdDialog>(strings::kPositionRecordingTitle) : 0;
}
