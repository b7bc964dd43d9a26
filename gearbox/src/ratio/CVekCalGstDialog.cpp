/*
 * Prepares the ratio set-up's private map with RatioSetupMap and applies the ratio rules to it in
 * ApplyFinalRules. Its pages edit that copy, and the gear page starts the ratio recorder through
 * RecordGears.
 */
#include "ratio/CVekCalGstDialog.h"

#include "ratio/RatioSetupMap.h"
#include "ratio_resource.h"
#include "recording/CVekCalRatDialog.h"
#include "runtime/context_help.h"
#include "setup_strings.h"
#include "setup_variants.h"

namespace {
// A row covers every id between its two ends, so the ids of a group must stay adjacent in the
// resource header.
constexpr HelpRange kHelp[] = {
    {IDC_GST_GEAR_COUNT, IDC_GST_GEAR_COUNT_LABEL, strings::kHelpGearCount},
    {IDC_GST_GEAR_TABS, IDC_GST_GEAR_TABS, strings::kRatioHelpTabs},
    {IDC_GST_GEAR_NAME, IDC_GST_GEAR_NAME_LABEL, strings::kHelpGearName},
    {IDC_GST_RATIO_GROUP, IDC_GST_RATIO_TRACK, strings::kRatioHelpRatio},
    {IDC_GST_RECORD_LABEL, IDC_GST_RECORD_GEARS, strings::kRatioHelpRecord},
    {IDC_GST_NEW_POSITION_TIME, IDC_GST_NEW_POSITION_TIME_LABEL, strings::kRatioHelpNewPositionTime},
    {IDC_GST_LEAVE_GEAR_TIME, IDC_GST_LEAVE_GEAR_TIME_LABEL, strings::kRatioHelpLeaveGearTime},
    {IDC_GST_TOLERANCE_VALUE, IDC_GST_TOLERANCE_SPIN_1, strings::kRatioHelpTolerance},
};
}  // namespace

CVekCalGstDialog::CVekCalGstDialog(CWnd* parent, CVekGeaContext* ctx, const CString& caption,
                                   const std::vector<std::uint16_t>& source, std::int32_t actionRights)
    : CVekGeaSetupDialog(IDD_RATIO_SETUP, IDC_GST_SHEET_FRAME, parent, ctx, caption), rights(actionRights) {
  // The rights play no part in preparing the map; they are only kept in the dialog.
  edited = RatioSetupMap(*context, source);
}

void CVekCalGstDialog::ApplyFinalRules() { ApplyRatioFinalRules(edited); }

UINT CVekCalGstDialog::HelpText(int controlId) const { return FindHelpText(kHelp, controlId, strings::kRatioHelp); }

// Gives 0 when no machine is connected, and the gear page then redraws nothing.
int CVekCalGstDialog::RecordGears() {
  return MachineConnected() ? RunRecorder<CVekCalRatDialog>(strings::kRatioRecordingTitle) : 0;
}
