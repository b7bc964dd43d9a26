/*
 * Connects the up and down level controls of the restricted template to CVekSwitchLevelsPage,
 * which supplies the handlers. Only the control ids, the explanation text and the start-up order
 * are set here.
 */
#include "restricted/CVekCliGeaPSwitch.h"

#include "restricted_resource.h"
#include "runtime/strings.h"
#include "setup_variants.h"

namespace {
const SwitchControls kControls{0,
                               0,
                               IDC_CLI_UP_LEVEL_TRACK,
                               IDC_CLI_UP_LEVEL_SPIN,
                               IDC_CLI_UP_LEVEL_VALUE,
                               IDC_CLI_DOWN_LEVEL_TRACK,
                               IDC_CLI_DOWN_LEVEL_SPIN,
                               IDC_CLI_DOWN_LEVEL_VALUE};
}  // namespace

// A slider sends NM_RELEASEDCAPTURE when the mouse lets it go, so a drag is reported once, at its
// end.
BEGIN_MESSAGE_MAP(CVekCliGeaPSwitch, CVekSwitchLevelsPage)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_UP_LEVEL_TRACK, OnUpLevelReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_CLI_DOWN_LEVEL_TRACK, OnDownLevelReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_UP_LEVEL_SPIN, OnUpLevelStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_CLI_DOWN_LEVEL_SPIN, OnDownLevelStep)
END_MESSAGE_MAP()

CVekCliGeaPSwitch::CVekCliGeaPSwitch() : CVekSwitchLevelsPage(IDD_RESTRICTED_SWITCH_PAGE, kControls) {}

BOOL CVekCliGeaPSwitch::OnInitDialog() {
  CVekSwitchLevelsPage::OnInitDialog();
  SetDlgItemText(IDC_CLI_SWITCH_EXPLANATION, LoadResString(strings::kRestrictedPotSwitchExplanation));
  PrepareSwitchLevels();
  RefreshSwitchLevels();
  // TRUE leaves the first focus to the dialog manager.
  return TRUE;
}
