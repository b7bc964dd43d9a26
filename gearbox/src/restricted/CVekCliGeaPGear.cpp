/*
 * Binds the restricted template's controls to the gear handling of CVekGearListPage. Slider, arrow
 * and tab notices go straight to the base handlers, which change the dialog's edited map.
 */
#include "restricted/CVekCliGeaPGear.h"

#include "restricted_resource.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup_variants.h"

namespace {
// The two zeros stand for the gear count and name lists; the base skips filling a list whose id is
// 0.
const GearControls kControls{0,
                             IDC_CLI_GEAR_TABS,
                             0,
                             IDC_CLI_LOW_TRACK,
                             IDC_CLI_LOW_SPIN,
                             IDC_CLI_LOW_VALUE,
                             IDC_CLI_HIGH_TRACK,
                             IDC_CLI_HIGH_SPIN,
                             IDC_CLI_HIGH_VALUE,
                             {}};
}  // namespace

BEGIN_MESSAGE_MAP(CVekCliGeaPGear, CVekGearListPage)
ON_NOTIFY(TCN_SELCHANGE, IDC_CLI_GEAR_TABS, OnGearTabChanged)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_LOW_TRACK, OnLowReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_HIGH_TRACK, OnHighReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_LOW_SPIN, OnLowStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_HIGH_SPIN, OnHighStep)
ON_BN_CLICKED(IDC_CLI_RECORD_GEARS, OnRecordGears)
END_MESSAGE_MAP()

CVekCliGeaPGear::CVekCliGeaPGear() : CVekGearListPage(IDD_RESTRICTED_GEAR_PAGE, kControls) {}

BOOL CVekCliGeaPGear::OnInitDialog() {
  CVekGearListPage::OnInitDialog();
  SetDlgItemText(IDC_CLI_GEAR_EXPLANATION, LoadResString(strings::kRestrictedPotGearExplanation));
  PrepareGearList();
  ShowGear();
  return TRUE;
}

void CVekCliGeaPGear::OnRecordGears() {
  // After a cancelled recording or without a machine the result is 0 and the display stays.
  if (dialog->RecordGears()) ShowGear();
}

BOOL CVekCliGeaPGear::OnKillActive() {
  // Equal limits pass. Until the sheet is embedded nothing is checked, or the page switching in
  // EmbedSheet could be refused.
  if (Initialized() && CurrentGearInverted()) {
    RefuseInvertedGear();
    return FALSE;
  }
  return CVekGearListPage::OnKillActive();
}
