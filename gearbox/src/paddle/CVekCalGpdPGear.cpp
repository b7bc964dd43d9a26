/*
 * Binds the shared ratio gear page to this sheet's controls and guards it with a check of the gear
 * list. Apart from OnRecordGears, the message map leads to inherited handlers. CheckGears stands
 * before both ways onward, a recording and leaving the page, and a problem stops either one.
 */
#include "paddle/CVekCalGpdPGear.h"

#include "paddle_resource.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/CheckErrors.h"
#include "setup_variants.h"

namespace {
// The identifiers are matched by position, so their order has to follow the members of
// GearControls.
const GearControls kGearControls{
    IDC_GPD_GEAR_COUNT,
    IDC_GPD_GEAR_TABS,
    IDC_GPD_GEAR_NAME,
    IDC_GPD_LOW_TRACK,
    IDC_GPD_LOW_SPIN,
    IDC_GPD_LOW_VALUE,
    IDC_GPD_HIGH_TRACK,
    IDC_GPD_HIGH_SPIN,
    IDC_GPD_HIGH_VALUE,
    {IDC_GPD_GEAR_NAME, IDC_GPD_GEAR_NAME_LABEL, IDC_GPD_LOW_GROUP, IDC_GPD_LOW_TRACK, IDC_GPD_LOW_SPIN,
     IDC_GPD_LOW_VALUE, IDC_GPD_LOW_LABEL, IDC_GPD_HIGH_GROUP, IDC_GPD_HIGH_TRACK, IDC_GPD_HIGH_SPIN,
     IDC_GPD_HIGH_VALUE, IDC_GPD_HIGH_LABEL, IDC_GPD_RATIO_GROUP, IDC_GPD_RATIO_TRACK, IDC_GPD_RATIO_SPIN,
     IDC_GPD_RATIO_VALUE, IDC_GPD_RATIO_LABEL}};
const RatioControls kRatioControls{IDC_GPD_RATIO_TRACK, IDC_GPD_RATIO_SPIN, IDC_GPD_RATIO_VALUE};
}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGpdPGear, CVekRatioGearPage)
ON_CBN_SELENDOK(IDC_GPD_GEAR_COUNT, ApplyChosenGearCount)
ON_CBN_CLOSEUP(IDC_GPD_GEAR_COUNT, OnGearCountCloseUp)
ON_CBN_SELENDOK(IDC_GPD_GEAR_NAME, OnGearNameChosen)
ON_CBN_CLOSEUP(IDC_GPD_GEAR_NAME, OnGearNameCloseUp)
ON_NOTIFY(TCN_SELCHANGE, IDC_GPD_GEAR_TABS, ApplyChosenTab)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_LOW_TRACK, OnLowReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_HIGH_TRACK, OnHighReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_RATIO_TRACK, OnRatioReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_LOW_SPIN, OnLowStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_HIGH_SPIN, OnHighStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_RATIO_SPIN, OnRatioStep)
ON_BN_CLICKED(IDC_GPD_RECORD_GEARS, OnRecordGears)
END_MESSAGE_MAP()

CVekCalGpdPGear::CVekCalGpdPGear() : CVekRatioGearPage(IDD_PADDLE_GEAR_PAGE, kGearControls, kRatioControls) {}

BOOL CVekCalGpdPGear::OnInitDialog() {
  CVekRatioGearPage::OnInitDialog();
  SetDlgItemText(IDC_GPD_GEAR_EXPLANATION, LoadResString(strings::kPaddleGearExplanation));
  PrepareRatioGearList();
  ShowGear();
  GotoDlgCtrl(GetDlgItem(IDC_GPD_GEAR_COUNT));
  // FALSE tells the dialog manager that the focus is already set; TRUE would move it away from the
  // gear count.
  return FALSE;
}

int CVekCalGpdPGear::CheckGears() {
  // The check reads the words in dialog->edited, so a change counts only once it has reached that
  // copy.
  return FocusGearProblem(CheckPaddleGearList(dialog->edited, currentGear), IDC_GPD_LOW_TRACK, IDC_GPD_GEAR_NAME);
}

void CVekCalGpdPGear::OnRecordGears() {
  // Only a negative code means that the gears are consistent; 0 counts as an error code, so the
  // result can't be tested as a plain true or false.
  if (int code = CheckGears(); code >= 0) return ShowGpdCheckError(code);
  if (dialog->RecordGears()) ShowGear();
}

BOOL CVekCalGpdPGear::OnKillActive() {
  // A page that was never initialised skips the check and goes straight to the base class.
  if (Initialized())
    if (int code = CheckGears(); code >= 0) {
      ShowGpdCheckError(code);
      return FALSE;
    }
  return CVekRatioGearPage::OnKillActive();
}
