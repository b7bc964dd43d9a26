/*
 * Carries four numbers from the map to the page and back. OnInitDialog loads them into members,
 * DoDataExchange moves them between members and fields, and OnKillActive writes them to the map
 * once all four are in range.
 */
#include "potentiometer/CVekCalGeaPShift.h"

#include "config/GearboxConfig.h"
#include "runtime/number_exchange.h"
#include "runtime/strings.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {
constexpr int kMaxGapTime = 10000;  // ms
constexpr int kMaxAccelerator = 1000;
}  // namespace

CVekCalGeaPShift::CVekCalGeaPShift() : CVekGeaSetupPage(IDD_SHIFT_PAGE) {}

void CVekCalGeaPShift::DoDataExchange(CDataExchange* dx) {
  CVekGeaSetupPage::DoDataExchange(dx);
  DDX_Number(dx, IDC_GAP_TIME, gapTime);
  DDX_Number(dx, IDC_DOWNSHIFT_RPM, downshiftMinSpeed);
  DDX_Number(dx, IDC_UPSHIFT_RPM, upshiftMinSpeed);
  DDX_Number(dx, IDC_ACCELERATOR, minAccelerator);
}

BOOL CVekCalGeaPShift::OnInitDialog() {
  SetDlgItemText(IDC_SHIFT_EXPLANATION, LoadResString(strings::kShiftPageExplanation));
  // The members are loaded before the base class call because that call fills the fields from
  // them; loaded later, the fields would show zeros.
  gapTime = Word(cfg::kGapTime);
  downshiftMinSpeed = Word(cfg::kDownshiftMinSpeed);
  upshiftMinSpeed = Word(cfg::kUpshiftMinSpeed);
  minAccelerator = Word(cfg::kUpshiftMinAccelerator);
  return CVekGeaSetupPage::OnInitDialog();
}

BOOL CVekCalGeaPShift::OnKillActive() {
  // A page never opened still has zeros in its members, which must not reach the map.
  if (!Initialized()) return CVekGeaSetupPage::OnKillActive();
  if (!UpdateData(TRUE)) return FALSE;
  struct Limit {
    int value, maximum, control;
    UINT message;
  };
  // The rows are checked in this order, and the first failure decides the focus and the message: a
  // gap time of 12000 is refused before the speeds are looked at.
  const Limit limits[] = {{gapTime, kMaxGapTime, IDC_GAP_TIME, strings::kGapTimeOutOfLimits},
                          {downshiftMinSpeed, cfg::kMaxEngineSpeed, IDC_DOWNSHIFT_RPM, strings::kRpmOutOfLimits},
                          {upshiftMinSpeed, cfg::kMaxEngineSpeed, IDC_UPSHIFT_RPM, strings::kRpmOutOfLimits},
                          {minAccelerator, kMaxAccelerator, IDC_ACCELERATOR, strings::kAcceleratorOutOfLimits}};
  for (const Limit& limit : limits)
    if (!InRange(limit.value, 0, limit.maximum)) {
      Refuse(limit.control, limit.message);
      return FALSE;
    }
  // No word is written until every check has passed, so a refusal leaves the map as it was.
  Word(cfg::kGapTime) = static_cast<std::uint16_t>(gapTime);
  Word(cfg::kDownshiftMinSpeed) = static_cast<std::uint16_t>(downshiftMinSpeed);
  Word(cfg::kUpshiftMinSpeed) = static_cast<std::uint16_t>(upshiftMinSpeed);
  Word(cfg::kUpshiftMinAccelerator) = static_cast<std::uint16_t>(minAccelerator);
  return CVekGeaSetupPage::OnKillActive();
}
