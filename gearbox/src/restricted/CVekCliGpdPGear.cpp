/*
 * Binds the restricted paddle template to the gear and ratio handling of CVekRatioGearPage. The
 * base handlers serve sliders, arrows and tabs, while recording and leaving the page first pass
 * through CheckRestrictedGears.
 */
#include "restricted/CVekCliGpdPGear.h"

#include "paddle_resource.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/CheckErrors.h"
#include "setup_variants.h"

namespace {
// Zero for the gear count and name lists, which this page does not have.
const GearControls kGearControls{0,
                                 IDC_CLI_GPD_GEAR_TABS,
                                 0,
                                 IDC_CLI_GPD_LOW_TRACK,
                                 IDC_CLI_GPD_LOW_SPIN,
                                 IDC_CLI_GPD_LOW_VALUE,
                                 IDC_CLI_GPD_HIGH_TRACK,
                                 IDC_CLI_GPD_HIGH_SPIN,
                                 IDC_CLI_GPD_HIGH_VALUE,
                                 {}};
const RatioControls kRatioControls{IDC_CLI_GPD_RATIO_TRACK, IDC_CLI_GPD_RATIO_SPIN, IDC_CLI_GPD_RATIO_VALUE};
}  // namespace

BEGIN_MESSAGE_MAP(CVekCliGpdPGear, CVekRatioGearPage)
ON_NOTIFY(TCN_SELCHANGE, IDC_CLI_GPD_GEAR_TABS, ApplyChosenTab)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_GPD_LOW_TRACK, OnLowReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_GPD_HIGH_TRACK, OnHighReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_GPD_RATIO_TRACK, OnRatioReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_GPD_LOW_SPIN, OnLowStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_GPD_HIGH_SPIN, OnHighStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_GPD_RATIO_SPIN, OnRatioStep)
ON_BN_CLICKED(IDC_CLI_GPD_RECORD_GEARS, OnRecordGears)
END_MESSAGE_MAP()

CVekCliGpdPGear::CVekCliGpdPGear()
    : CVekRatioGearPage(IDD_RESTRICTED_PADDLE_GEAR_PAGE, kGearControls, kRatioControls) {}

BOOL CVekCliGpdPGear::OnInitDialog() {
  CVekRatioGearPage::OnInitDialog();
  SetDlgItemText(IDC_CLI_GPD_GEAR_EXPLANATION, LoadResString(strings::kRestrictedPaddleGearExplanation));
  PrepareRatioGearList();
  // Comes after the list is prepared, as the gear to show and the slider ranges must be set first.
  ShowGear();
  return TRUE;
}

int CVekCliGpdPGear::CheckRestrictedGears() {
  // The check reads the whole edited map, not just the gear on show.
  return FocusGearProblem(CheckRestrictedGearList(dialog->edited, currentGear), IDC_CLI_GPD_LOW_TRACK, 0);
}

void CVekCliGpdPGear::OnRecordGears() {
  // Code 0 is an error too, so the test is for 0 or more, not for non-zero. The recorder does not
  // start while an error stands.
  if (int code = CheckRestrictedGears(); code >= 0) return ShowGpdCheckError(code);
  if (dialog->RecordGears()) ShowGear();
}

BOOL CVekCliGpdPGear::OnKillActive() {
  // While EmbedSheet activates each page in turn, no check may hold a page back.
  if (Initialized())
    if (int code = CheckRestrictedGears(); code >= 0) {
      ShowGpdCheckError(code);
      return FALSE;
    }
  return CVekRatioGearPage::OnKillActive();
}
