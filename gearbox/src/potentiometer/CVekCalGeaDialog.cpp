/*
 * Prepares the potentiometer set-up's private map and serves its pages. The constructor derives
 * edited from the source map, and ApplyFinalRules puts the lever intervention rules on that same
 * copy. The gear page calls RecordGears to measure positions, and HelpText picks the help for a
 * control.
 */
#include "potentiometer/CVekCalGeaDialog.h"

#include "recording/CVekCalRecDialog.h"
#include "runtime/context_help.h"
#include "setup/SetupMap.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {

constexpr std::uint16_t kAutoUpshiftAccelerator = 1000;

// Each row gives one text to a span of control ids, first to last, so it depends on their
// numbering in the resource header. A new id placed inside a span takes over that span's text.
constexpr HelpRange kHelp[] = {
    {IDC_GEAR_TABS, IDC_GEAR_TABS, strings::kHelpGearTabs},
    {IDC_GEAR_COUNT, IDC_GEAR_COUNT, strings::kHelpGearCount},
    {IDC_GEAR_COUNT_LABEL, IDC_GEAR_COUNT_LABEL, strings::kHelpGearCount},
    {IDC_GEAR_NAME, IDC_GEAR_NAME, strings::kHelpGearName},
    {IDC_GEAR_NAME_LABEL, IDC_GEAR_NAME_LABEL, strings::kHelpGearName},
    {IDC_LOW_VALUE, IDC_HIGH_VALUE, strings::kHelpLimits},
    {IDC_LOW_LABEL, IDC_LOW_LABEL, strings::kHelpLimits},
    {IDC_HIGH_LABEL, IDC_HIGH_LABEL, strings::kHelpLimits},
    {IDC_LOW_SPIN, IDC_LOW_SPIN, strings::kHelpLimits},
    {IDC_LOW_TRACK, IDC_HIGH_SPIN, strings::kHelpLimits},
    {IDC_UPSHIFT_RPM, IDC_UPSHIFT_RPM, strings::kHelpUpshiftRpm},
    {IDC_UPSHIFT_RPM_LABEL, IDC_UPSHIFT_RPM_LABEL, strings::kHelpUpshiftRpm},
    {IDC_DOWNSHIFT_RPM, IDC_DOWNSHIFT_RPM, strings::kHelpDownshiftRpm},
    {IDC_DOWNSHIFT_RPM_LABEL, IDC_DOWNSHIFT_RPM_LABEL, strings::kHelpDownshiftRpm},
    {IDC_ACCELERATOR, IDC_ACCELERATOR, strings::kHelpAccelerator},
    {IDC_ACCELERATOR_LABEL, IDC_ACCELERATOR_LABEL, strings::kHelpAccelerator},
    {IDC_GAP_TIME, IDC_GAP_TIME_LABEL, strings::kHelpGapTime},
    {IDC_SWITCH_TYPE, IDC_SWITCH_TYPE_LABEL, strings::kHelpSwitchType},
    {IDC_UP_LEVEL_GROUP, IDC_UP_LEVEL_LABEL, strings::kHelpUpLevel},
    {IDC_DOWN_LEVEL_GROUP, IDC_DOWN_LEVEL_LABEL, strings::kHelpDownLevel},
    {IDC_RECORD_GEARS, IDC_RECORD_LABEL, strings::kHelpRecordGears},
};

}  // namespace

CVekCalGeaDialog::CVekCalGeaDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                                   const std::vector<std::uint16_t>& source)
    : CVekGeaSetupDialog(IDD_GEARBOX_SETUP, IDC_SHEET_FRAME, parent, ctx, caption) {
  // The base class is already constructed here, so its context can be used to build the map.
  edited = PotentiometerSetupMap(*context, source, kAutoUpshiftAccelerator);
}

void CVekCalGeaDialog::ApplyFinalRules() { ApplyLeverInterventionRules(*context, edited); }

UINT CVekCalGeaDialog::HelpText(int controlId) const { return FindHelpText(kHelp, controlId, strings::kHelpSetup); }

// A missing machine connection gives 0 without opening the recorder; the gear page then leaves its
// display as it is.
int CVekCalGeaDialog::RecordGears() {
  return MachineConnected() ? RunRecorder<CVekCalRecDialog>(strings::kPositionRecordingTitle) : 0;
}
