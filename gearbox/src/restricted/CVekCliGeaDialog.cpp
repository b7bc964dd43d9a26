/*
 * Builds the edited map from the source words and hands it to the shared set-up dialog, whose OnOK
 * applies the final rules here and writes the result. The sheet's pages edit that same copy, and
 * so does a recorder started by RecordGears.
 */
#include "restricted/CVekCliGeaDialog.h"

#include "recording/CVekCalRecDialog.h"
#include "restricted_resource.h"
#include "runtime/context_help.h"
#include "setup/SetupMap.h"
#include "setup_resource.h"
#include "setup_strings.h"
#include "setup_variants.h"

namespace {

// Where the full-rights dialog sets 1000, the restricted one clears the automatic upshift
// accelerator threshold.
constexpr std::uint16_t kAutoUpshiftAccelerator = 0;

constexpr HelpRange kHelp[] = {
    {IDC_CLI_GEAR_TABS, IDC_CLI_GEAR_TABS, strings::kRestrictedPotHelpTabs},
    {IDC_CLI_LOW_GROUP, IDC_CLI_HIGH_TRACK, strings::kHelpLimits},
    {IDC_CLI_RECORD_GEARS, IDC_CLI_RECORD_LABEL, strings::kHelpRecordGears},
    {IDC_CLI_UP_LEVEL_VALUE, IDC_CLI_UP_LEVEL_GROUP, strings::kHelpUpLevel},
    {IDC_CLI_DOWN_LEVEL_GROUP, IDC_CLI_DOWN_LEVEL_SPIN, strings::kHelpDownLevel},
};

}  // namespace

CVekCliGeaDialog::CVekCliGeaDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                                   const std::vector<std::uint16_t>& source)
    : CVekGeaSetupDialog(IDD_GEARBOX_SETUP, IDC_SHEET_FRAME, parent, ctx, caption) {
  // Assigned in the body because edited belongs to the base class; context is already set by the
  // base constructor.
  edited = PotentiometerSetupMap(*context, source, kAutoUpshiftAccelerator);
}

void CVekCliGeaDialog::ApplyFinalRules() { ApplyLeverInterventionRules(*context, edited); }

UINT CVekCliGeaDialog::HelpText(int controlId) const {
  return FindHelpText(kHelp, controlId, strings::kRestrictedPotHelp);
}

int CVekCliGeaDialog::RecordGears() {
  // MachineConnected shows its own message, so 0 needs no further report here.
  return MachineConnected() ? RunRecorder<CVekCliRecDialog>(strings::kPositionRecordingTitle) : 0;
}
