/*
 * Connects the up and down level controls of the restricted paddle template to
 * CVekSwitchLevelsPage. The base class holds the level handling; this class gives it the control
 * ids and the explanation text.
 */
#include "restricted/CVekCliGpdPSwitch.h"

#include "paddle_resource.h"
#include "runtime/strings.h"
#include "setup_variants.h"

namespace {
const SwitchControls kControls{0,
                               0,
                               IDC_CLI_GPD_UP_LEVEL_TRACK,
                               IDC_CLI_GPD_UP_LEVEL_SPIN,
                               IDC_CLI_GPD_UP_LEVEL_VALUE,
                               IDC_CLI_GPD_DOWN_LEVEL_TRACK,
                               IDC_CLI_GPD_DOWN_LEVEL_SPIN,
                               IDC_CLI_GPD_DOWN_LEVEL_VALUE};
}  // namespace

// Sliders report through NM_RELEASEDCAPTURE at the end of a drag; the arrows report each step
// through UDN_DELTAPOS before their own position changes.
BEGIN_MESSAGE_MAP(CVekCliGpdPSwitch, CVekSwitchLevelsPage)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_GPD_UP_LEVEL_TRACK, OnUpLevelReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_GPD_DOWN_LEVEL_TRACK, OnDownLevelReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_GPD_UP_LEVEL_SPIN, OnUpLevelStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_GPD_DOWN_LEVEL_SPIN, OnDownLevelStep)
END_MESSAGE_MAP()

CVekCliGpdPSwitch::CVekCliGpdPSwitch() : CVekSwitchLevelsPage(IDD_RESTRICTED_PADDLE_LEVER_PAGE, kControls) {}

// The base initialisation runs first, and the levels are refreshed only after they have been
// prepared.
BOOL CVekCliGpdPSwitch::OnInitDialog() {
  CVekSwitchLevelsPage::OnInitDialog();
  SetDlgItemText(IDC_CLI_GPD_LEVER_EXPLANATION, LoadResString(strings::kRestrictedPaddleLeverExplanation));
  PrepareSwitchLevels();
  RefreshSwitchLevels();
  return TRUE;
}
