/*
 * Supplies the restricted sheet, help texts and recorder to the paddle set-up dialog. Pages and
 * recorder work on the edited map held by the base classes, and the shared OnOK writes it.
 */
#include "restricted/CVekCliGpdDialog.h"

#include "paddle_resource.h"
#include "recording/CVekCalRpdDialog.h"
#include "runtime/context_help.h"
#include "setup_strings.h"
#include "setup_variants.h"

namespace {

// The restricted dialog starts a default map without an automatic upshift accelerator threshold.
constexpr std::uint16_t kAutoUpshiftAccelerator = 0;

constexpr HelpRange kHelp[] = {
    {IDC_CLI_GPD_GEAR_TABS, IDC_CLI_GPD_GEAR_TABS, strings::kRestrictedPaddleHelpTabs},
    {IDC_CLI_GPD_LOW_GROUP, IDC_CLI_GPD_HIGH_TRACK, 25003},
    {IDC_CLI_GPD_RATIO_GROUP, IDC_CLI_GPD_RATIO_TRACK, 25004},
    {IDC_CLI_GPD_RECORD_GEARS, IDC_CLI_GPD_RECORD_LABEL, 25005},
    {IDC_CLI_GPD_UP_LEVEL_GROUP, IDC_CLI_GPD_UP_LEVEL_TRACK, 25008},
    {IDC_CLI_GPD_DOWN_LEVEL_GROUP, IDC_CLI_GPD_DOWN_LEVEL_TRACK, 25009},
};

}  // namespace

// The source words and the threshold go to the base constructor; no map is built here.
CVekCliGpdDialog::CVekCliGpdDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                                   const std::vector<std::uint16_t>& source)
    : CVekPaddleSetupDialog(parent, ctx, caption, source, kAutoUpshiftAccelerator) {}

UINT CVekCliGpdDialog::HelpText(int controlId) const {
  return FindHelpText(kHelp, controlId, strings::kRestrictedPaddleHelp);
}

int CVekCliGpdDialog::RecordGears() {
  // Only a recorder that ends with something other than IDCANCEL gives 1; an unconnected machine
  // gives 0 before any recorder is created.
  return MachineConnected() ? RunRecorder<CVekCliRpdDialog>(strings::kPositionRecordingTitle) : 0;
}
