/*
 * Loads the wait time into an edit and stores it when the page is left, if it is in range.
 */
#include "paddle/CVekCalGpdPShift.h"

#include "config/GearboxConfig.h"
#include "paddle_resource.h"
#include "runtime/number_exchange.h"
#include "setup_variants.h"

CVekCalGpdPShift::CVekCalGpdPShift() : PaddlePage(IDD_PADDLE_SHIFT_PAGE) {}

void CVekCalGpdPShift::DoDataExchange(CDataExchange* dx) { DDX_Number(dx, IDC_GPD_WAIT_TIME, waitTime); }

BOOL CVekCalGpdPShift::OnInitDialog() {
  PaddlePage::OnInitDialog();
  Explain(IDC_GPD_SHIFT_EXPLANATION, strings::kPaddleShiftExplanation);
  waitTime = Word(cfg::kGapTime);
  UpdateData(FALSE);
  return TRUE;
}

BOOL CVekCalGpdPShift::OnKillActive() {
  if (!Initialized()) return TRUE;
  UpdateData(TRUE);
  // Both bounds are accepted. A refusal comes before SetWord, so the stored time stays as it was.
  if (!InRange(waitTime, paddle::kMinWaitTime, paddle::kMaxTime))
    return RefuseWith(IDC_GPD_WAIT_TIME, gpd_code::kWaitTime);
  SetWord(cfg::kGapTime, waitTime);
  return TRUE;
}
