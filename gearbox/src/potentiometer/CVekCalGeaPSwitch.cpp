/*
 * Joins the switch page's controls to CVekSwitchLevelsPage, which supplies the handlers and the
 * work on the levels. Only the control ids, their message map and the start-up sequence are set
 * here.
 */
#include "potentiometer/CVekCalGeaPSwitch.h"

#include "runtime/strings.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {
const SwitchControls kControls{IDC_SWITCH_TYPE,     IDC_SWITCH_TYPE_LABEL, IDC_UP_LEVEL_TRACK,
                               IDC_UP_LEVEL_SPIN,   IDC_UP_LEVEL_VALUE,    IDC_DOWN_LEVEL_TRACK,
                               IDC_DOWN_LEVEL_SPIN, IDC_DOWN_LEVEL_VALUE};
}  // namespace

// The handlers are inherited, but the ids belong to this page's template, so the notifications are
// bound here.
BEGIN_MESSAGE_MAP(CVekCalGeaPSwitch, CVekSwitchLevelsPage)
  ON_CBN_SELENDOK(IDC_SWITCH_TYPE, OnSwitchTypeChosen)
  ON_CBN_CLOSEUP(IDC_SWITCH_TYPE, OnSwitchTypeCloseUp)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_UP_LEVEL_TRACK, OnUpLevelReleased)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_DOWN_LEVEL_TRACK, OnDownLevelReleased)
  ON_NOTIFY(UDN_DELTAPOS, IDC_UP_LEVEL_SPIN, OnUpLevelStep)
  ON_NOTIFY(UDN_DELTAPOS, IDC_DOWN_LEVEL_SPIN, OnDownLevelStep)
END_MESSAGE_MAP()

CVekCalGeaPSwitch::CVekCalGeaPSwitch() : CVekSwitchLevelsPage(IDD_SWITCH_PAGE, kControls) {}

BOOL CVekCalGeaPSwitch::OnInitDialog() {
  CVekSwitchLevelsPage::OnInitDialog();
  SetDlgItemText(IDC_SWITCH_EXPLANATION, LoadResString(strings::kSwitchPageExplanation));
  // These calls go to the base page and work on the controls named in kControls.
  PrepareSwitchLevels();
  ShowSwitchKind();
  FillSwitchTypes();
  RefreshSwitchLevels();
  return TRUE;
}
