/*
 * Extends the shared ratio gear page with two delays, the speed tolerance and recording. The
 * delays wait in members until CheckRatioGears stores them, while each tolerance step goes
 * straight into the map and ShowTolerance displays it from there. Leaving the page and recording
 * both pass through CheckRatioGears, whose negative result means that nothing was found.
 */
#include "ratio/CVekCalGstPGear.h"

#include <algorithm>

#include "config/GearboxConfig.h"
#include "ratio_resource.h"
#include "runtime/number_exchange.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup/CheckCodes.h"
#include "setup/CheckErrors.h"
#include "setup_variants.h"

namespace {

// The six zeros take the places of the low and high limit controls: a gear here has a single
// ratio, whose controls are in kRatioControls.
const GearControls kGearControls{IDC_GST_GEAR_COUNT,
                                 IDC_GST_GEAR_TABS,
                                 IDC_GST_GEAR_NAME,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 {IDC_GST_GEAR_NAME, IDC_GST_GEAR_NAME_LABEL, IDC_GST_RATIO_GROUP, IDC_GST_RATIO_TRACK,
                                  IDC_GST_RATIO_SPIN, IDC_GST_RATIO_VALUE, IDC_GST_RATIO_LABEL}};
const RatioControls kRatioControls{IDC_GST_RATIO_TRACK, IDC_GST_RATIO_SPIN, IDC_GST_RATIO_VALUE};

constexpr int kHighestTolerance = 65535;
constexpr int kMaxDelay = 10000;  // ms

// The step of each tolerance up-down control.
int ToleranceStep(UINT_PTR control) {
  // Each control moves one hexadecimal digit of the 16-bit tolerance: a step of 4096 is 0.0625 of
  // 65536, and the last control takes the default step of 1.
  switch (control) {
    case IDC_GST_TOLERANCE_SPIN_4096:
      return 4096;
    case IDC_GST_TOLERANCE_SPIN_256:
      return 256;
    case IDC_GST_TOLERANCE_SPIN_16:
      return 16;
    default:
      return 1;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGstPGear, CVekRatioGearPage)
ON_CBN_SELENDOK(IDC_GST_GEAR_COUNT, ApplyChosenGearCount)
ON_CBN_CLOSEUP(IDC_GST_GEAR_COUNT, OnGearCountCloseUp)
ON_CBN_SELENDOK(IDC_GST_GEAR_NAME, OnGearNameChosen)
ON_CBN_CLOSEUP(IDC_GST_GEAR_NAME, OnGearNameCloseUp)
ON_NOTIFY(TCN_SELCHANGE, IDC_GST_GEAR_TABS, ApplyChosenTab)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GST_RATIO_TRACK, OnRatioReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_GST_RATIO_SPIN, OnRatioStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_GST_TOLERANCE_SPIN_4096, OnToleranceStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_GST_TOLERANCE_SPIN_256, OnToleranceStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_GST_TOLERANCE_SPIN_16, OnToleranceStep)
ON_NOTIFY(UDN_DELTAPOS, IDC_GST_TOLERANCE_SPIN_1, OnToleranceStep)
ON_BN_CLICKED(IDC_GST_RECORD_GEARS, OnRecordGears)
END_MESSAGE_MAP()

CVekCalGstPGear::CVekCalGstPGear() : CVekRatioGearPage(IDD_RATIO_GEAR_PAGE, kGearControls, kRatioControls) {}

void CVekCalGstPGear::DoDataExchange(CDataExchange* dx) {
  CVekRatioGearPage::DoDataExchange(dx);
  DDX_Number(dx, IDC_GST_NEW_POSITION_TIME, newPositionTime);
  DDX_Number(dx, IDC_GST_LEAVE_GEAR_TIME, leaveGearTime);
}

BOOL CVekCalGstPGear::OnInitDialog() {
  CVekRatioGearPage::OnInitDialog();
  SetDlgItemText(IDC_GST_GEAR_EXPLANATION, LoadResString(strings::kRatioGearExplanation));
  toleranceValue.SubclassDlgItem(IDC_GST_TOLERANCE_VALUE, this);
  PrepareRatioGearList();
  ShowTolerance();
  newPositionTime = Word(cfg::kNewPositionTime);
  leaveGearTime = Word(cfg::kLeaveGearTime);
  // Fills the two time fields, whose members were loaded only after the base class initialisation.
  UpdateData(FALSE);
  ShowGear();
  GotoDlgCtrl(GetDlgItem(IDC_GST_GEAR_COUNT));
  // FALSE keeps the focus that was just given to the gear count.
  return FALSE;
}

void CVekCalGstPGear::PostNcDestroy() {
  toleranceValue.UnsubclassWindow();
  CVekRatioGearPage::PostNcDestroy();
}

// Six decimals of the fraction, computed on 64 bits: one tenth of 65536, rounded up, reads 0.100006
// and 65535 reads 0.999984.
void CVekCalGstPGear::ShowTolerance() {
  CString text;
  // The word counts 65536ths, so the part before the point is always 0. In 32 bits the product
  // would overflow from a word of 4295 on; the shift drops the remainder instead of rounding.
  text.Format(L"%1u.%0.6u", 0u, static_cast<unsigned>((std::uint64_t{Word(cfg::kSpeedTolerance)} * 1000000u) >> 16));
  SetDlgItemText(IDC_GST_TOLERANCE_VALUE, text);
}

// The up arrow (a negative delta) raises the tolerance by the control's step, within 0..65535.
void CVekCalGstPGear::OnToleranceStep(NMHDR* notice, LRESULT* result) {
  const int step = ToleranceStep(notice->idFrom);
  const int delta = reinterpret_cast<NMUPDOWN*>(notice)->iDelta;
  // The sum is made in an int and limited before the cast, so it cannot wrap: 65000 + 4096 gives
  // 65535, and 10 - 16 gives 0.
  int tolerance = Word(cfg::kSpeedTolerance);
  if (delta < 0) tolerance = std::min(tolerance + step, kHighestTolerance);
  if (delta > 0) tolerance = std::max(tolerance - step, 0);
  Word(cfg::kSpeedTolerance) = static_cast<std::uint16_t>(tolerance);
  ShowTolerance();
  *result = 0;
}

// Each delay is stored as soon as it passes, so a valid leave-gear time is kept even when the
// new-position time is then refused. The gear list is checked last, on the edited map, with
// recording passed on to it.
int CVekCalGstPGear::CheckRatioGears(bool recording) {
  if (!InRange(leaveGearTime, 0, kMaxDelay)) return gst_code::kLeaveGearTime;
  Word(cfg::kLeaveGearTime) = static_cast<std::uint16_t>(leaveGearTime);
  if (!InRange(newPositionTime, 0, kMaxDelay)) return gst_code::kNewPositionTime;
  Word(cfg::kNewPositionTime) = static_cast<std::uint16_t>(newPositionTime);
  return CheckRatioGearList(dialog->edited, recording);
}

// The recorder needs a tailshaft speed source.
void CVekCalGstPGear::OnRecordGears() {
  // Brings in what was typed since the last transfer, so the check and the recorder work with the
  // current delays.
  UpdateData(TRUE);
  const int code = CheckRatioGears(true);
  // A code of 0 or more is an error, and the number handed on is one lower; the -1 for a missing
  // speed source is thus the number that code 0 would give.
  if (code >= 0) return ShowGstCheckError(code - 1);
  if (!(Word(cfg::kOptions) & cfg::kSpeedSources)) return ShowGstCheckError(-1);
  if (!dialog->RecordGears()) return;
  // After a successful recording the gear and the tolerance are both shown again from the map.
  ShowGear();
  ShowTolerance();
}

BOOL CVekCalGstPGear::OnKillActive() {
  // The members get the map's delays only in OnInitDialog, so before that there is nothing to
  // check or store.
  if (!Initialized()) return CVekRatioGearPage::OnKillActive();
  UpdateData(TRUE);
  // The same check as before recording, but with recording false; an error keeps the page open.
  if (int code = CheckRatioGears(false); code >= 0) {
    ShowGstCheckError(code - 1);
    return FALSE;
  }
  return TRUE;
}
