/*
 * Adds two minimum engine speeds to the shared page of lever switch levels. The base class handles
 * the switch type and the levels; the speeds are loaded from the map in OnInitDialog, pass through
 * the data exchange and are checked and stored in OnKillActive.
 */
#include "paddle/CVekCalGpdPSwitch.h"

#include "config/GearboxConfig.h"
#include "paddle_resource.h"
#include "runtime/number_exchange.h"
#include "runtime/strings.h"
#include "setup/CheckCodes.h"
#include "setup/CheckErrors.h"
#include "setup_variants.h"

namespace {
// Matched by position with the members of SwitchControls: the type first, then track, spin and
// value for Up and for Down.
const SwitchControls kControls{IDC_GPD_SWITCH_TYPE,     IDC_GPD_SWITCH_TYPE_LABEL, IDC_GPD_UP_LEVEL_TRACK,
                               IDC_GPD_UP_LEVEL_SPIN,   IDC_GPD_UP_LEVEL_VALUE,    IDC_GPD_DOWN_LEVEL_TRACK,
                               IDC_GPD_DOWN_LEVEL_SPIN, IDC_GPD_DOWN_LEVEL_VALUE};
}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGpdPSwitch, CVekSwitchLevelsPage)
ON_CBN_SELENDOK(IDC_GPD_SWITCH_TYPE, OnSwitchTypeChosen)
ON_CBN_CLOSEUP(IDC_GPD_SWITCH_TYPE, OnSwitchTypeCloseUp)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_UP_LEVEL_TRACK, OnUpLevelReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_DOWN_LEVEL_TRACK, OnDownLevelReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_UP_LEVEL_SPIN, OnUpLevelStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_DOWN_LEVEL_SPIN, OnDownLevelStep)
END_MESSAGE_MAP()

CVekCalGpdPSwitch::CVekCalGpdPSwitch() : CVekSwitchLevelsPage(IDD_PADDLE_LEVER_PAGE, kControls) {}

void CVekCalGpdPSwitch::DoDataExchange(CDataExchange* dx) {
  CVekSwitchLevelsPage::DoDataExchange(dx);
  DDX_Number(dx, IDC_GPD_DOWNSHIFT_RPM, downshiftMinSpeed);
  DDX_Number(dx, IDC_GPD_UPSHIFT_RPM, upshiftMinSpeed);
}

BOOL CVekCalGpdPSwitch::OnInitDialog() {
  CVekSwitchLevelsPage::OnInitDialog();
  SetDlgItemText(IDC_GPD_LEVER_EXPLANATION, LoadResString(strings::kPaddleLeverExplanation));
  PrepareSwitchLevels();
  ShowSwitchKind();
  FillSwitchTypes();
  RefreshSwitchLevels();
  downshiftMinSpeed = Word(cfg::kDownshiftMinSpeed);
  upshiftMinSpeed = Word(cfg::kUpshiftMinSpeed);
  // The speeds have to be loaded before this call, which copies them into the edits; it also runs
  // the base class's exchange again.
  UpdateData(FALSE);
  return TRUE;
}

BOOL CVekCalGpdPSwitch::OnKillActive() {
  if (!Initialized()) return TRUE;
  UpdateData(TRUE);
  // Each speed travels with its edit so that a refusal can put the focus on the right one. The
  // downshift speed is tested first, and only the first failure is reported.
  for (auto [value, control] :
       {std::pair{downshiftMinSpeed, IDC_GPD_DOWNSHIFT_RPM}, std::pair{upshiftMinSpeed, IDC_GPD_UPSHIFT_RPM}})
    if (!InRange(value, 0, cfg::kMaxEngineSpeed)) {
      GotoDlgCtrl(GetDlgItem(control));
      ShowGpdCheckError(gpd_code::kEngineSpeed);
      return FALSE;
    }
  // Both speeds are stored only after both have passed. Negative input is already excluded, so -1
  // can't turn into 65535 in the cast.
  Word(cfg::kDownshiftMinSpeed) = static_cast<std::uint16_t>(downshiftMinSpeed);
  Word(cfg::kUpshiftMinSpeed) = static_cast<std::uint16_t>(upshiftMinSpeed);
  return TRUE;
}
