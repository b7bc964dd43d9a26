/*
 * Binds the gear page's controls to the shared gear list page and adds start-up, the choice of the
 * gear count and recording. CurrentGearInverted guards both a change of count and leaving the
 * page, so an inverted gear has to be corrected first.
 */
#include "potentiometer/CVekCalGeaPGear.h"

#include "platform/controls.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {
// The ids are matched by position, so a swapped pair would still compile and drive the wrong
// control.
const GearControls kControls{IDC_GEAR_COUNT,
                             IDC_GEAR_TABS,
                             IDC_GEAR_NAME,
                             IDC_LOW_TRACK,
                             IDC_LOW_SPIN,
                             IDC_LOW_VALUE,
                             IDC_HIGH_TRACK,
                             IDC_HIGH_SPIN,
                             IDC_HIGH_VALUE,
                             {IDC_GEAR_NAME, IDC_GEAR_NAME_LABEL, IDC_LOW_GROUP, IDC_LOW_TRACK, IDC_LOW_SPIN,
                              IDC_LOW_VALUE, IDC_LOW_LABEL, IDC_HIGH_GROUP, IDC_HIGH_TRACK, IDC_HIGH_SPIN,
                              IDC_HIGH_VALUE, IDC_HIGH_LABEL}};
}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGeaPGear, CVekGearListPage)
  ON_CBN_SELENDOK(IDC_GEAR_COUNT, OnGearCountChosen)
  ON_CBN_CLOSEUP(IDC_GEAR_COUNT, OnGearCountCloseUp)
  ON_CBN_SELENDOK(IDC_GEAR_NAME, OnGearNameChosen)
  ON_CBN_CLOSEUP(IDC_GEAR_NAME, OnGearNameCloseUp)
  ON_NOTIFY(TCN_SELCHANGE, IDC_GEAR_TABS, OnGearTabChanged)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_LOW_TRACK, OnLowReleased)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_HIGH_TRACK, OnHighReleased)
  ON_NOTIFY(UDN_DELTAPOS, IDC_LOW_SPIN, OnLowStep)
  ON_NOTIFY(UDN_DELTAPOS, IDC_HIGH_SPIN, OnHighStep)
  ON_BN_CLICKED(IDC_RECORD_GEARS, OnRecordGears)
END_MESSAGE_MAP()

CVekCalGeaPGear::CVekCalGeaPGear() : CVekGearListPage(IDD_GEAR_PAGE, kControls) {}

BOOL CVekCalGeaPGear::OnInitDialog() {
  CVekGearListPage::OnInitDialog();
  SetDlgItemText(IDC_GEAR_EXPLANATION, LoadResString(strings::kGearPageExplanation));
  PrepareGearList();
  ShowGear();
  // The focus is set here, so the method returns FALSE; TRUE would let Windows set the default
  // focus instead.
  GotoDlgCtrl(GetDlgItem(IDC_GEAR_COUNT));
  return FALSE;
}

void CVekCalGeaPGear::OnGearCountChosen() {
  auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_GEAR_COUNT));
  // The list already shows the new choice, so a refusal must put the old one back: a gearCount of
  // 5 selects index 4.
  if (CurrentGearInverted()) {
    list->SetCurSel(gearCount - 1);
    return RefuseInvertedGear();
  }
  // Without a selection GetCurSel gives -1, which becomes a huge index, and at() throws.
  gearCount = gearCounts.at(static_cast<std::size_t>(list->GetCurSel()));
  ApplyGearCount();
}

void CVekCalGeaPGear::OnRecordGears() {
  // A nonzero result means the recorder may have changed the limits, so the gear is read again.
  if (dialog->RecordGears()) ShowGear();
}

BOOL CVekCalGeaPGear::OnKillActive() {
  if (Initialized() && CurrentGearInverted()) {
    RefuseInvertedGear();
    return FALSE;
  }
  return CVekGearListPage::OnKillActive();
}
