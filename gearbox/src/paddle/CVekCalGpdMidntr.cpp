/*
 * Edits the mid neutral switch and the eight words from cfg::kMidNeutralDown on. A click changes
 * the option bit at once, while the numbers stay in values until the page is left. Refresh derives
 * what the edits show and whether they are enabled from that bit.
 */
#include "paddle/CVekCalGpdMidntr.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "paddle_resource.h"
#include "runtime/number_exchange.h"
#include "setup_variants.h"

namespace {

struct MidNeutralValue {
  int edit;
  int minimum, maximum;
  int whenDisabled;  // what the word holds while mid neutral is off
};

// Row k describes values[k] and word kMidNeutralDown + k, so the order of the rows is the order of
// the words. The first value of each direction may be 0; pulses, delays and retries start at 1.
constexpr std::array<MidNeutralValue, 8> kValues = {{
    {IDC_GPD_MID_DOWN_BOTH, 0, paddle::kMaxTime, 0},
    {IDC_GPD_MID_DOWN_PULSE, 1, paddle::kMaxTime, 8},
    {IDC_GPD_MID_DOWN_DELAY, 1, paddle::kMaxTime, 450},
    {IDC_GPD_MID_DOWN_RETRIES, 1, paddle::kMaxRetries, 5},
    {IDC_GPD_MID_UP_DOWN_VALVE, 0, paddle::kMaxTime, 0},
    {IDC_GPD_MID_UP_PULSE, 1, paddle::kMaxTime, 8},
    {IDC_GPD_MID_UP_DELAY, 1, paddle::kMaxTime, 450},
    {IDC_GPD_MID_UP_RETRIES, 1, paddle::kMaxRetries, 5},
}};

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGpdMidntr, PaddlePage)
ON_BN_CLICKED(IDC_GPD_MID_NEUTRAL, OnEnableClicked)
END_MESSAGE_MAP()

CVekCalGpdMidntr::CVekCalGpdMidntr() : PaddlePage(IDD_PADDLE_MID_NEUTRAL_PAGE) {}

void CVekCalGpdMidntr::DoDataExchange(CDataExchange* dx) {
  for (std::size_t k = 0; k < kValues.size(); ++k) DDX_Number(dx, kValues[k].edit, values[k]);
}

bool CVekCalGpdMidntr::Enabled() const { return HasBit(cfg::kPaddleOptions, cfg::kMidNeutral); }

// A machine that does not offer mid neutral never gets it switched on here.
BOOL CVekCalGpdMidntr::OnInitDialog() {
  PaddlePage::OnInitDialog();
  Explain(IDC_GPD_MID_EXPLANATION, strings::kPaddleMidNeutralExplanation);
  OfferBox({IDC_GPD_MID_NEUTRAL, cfg::kPaddleOptions, cfg::kMidNeutral},
           (Context().paddleOptionMask & cfg::kMidNeutral) != 0);
  Refresh();
  return TRUE;
}

void CVekCalGpdMidntr::OnEnableClicked() {
  // The bit has to be set before Refresh, which reads it from the map and not from the box.
  SetBit(cfg::kPaddleOptions, cfg::kMidNeutral, IsDlgButtonChecked(IDC_GPD_MID_NEUTRAL) == BST_CHECKED);
  Refresh();
}

void CVekCalGpdMidntr::Refresh() {
  const bool enabled = Enabled();
  for (std::size_t k = 0; k < kValues.size(); ++k) {
    Enable(kValues[k].edit, enabled);
    // Switching off shows the fixed values without storing them. A stored delay of 300 shows as
    // 450 while off and as 300 again when switched back on, but numbers typed and not yet stored
    // are lost.
    values[k] = enabled ? Word(cfg::kMidNeutralDown + k) : kValues[k].whenDisabled;
  }
  UpdateData(FALSE);
}

BOOL CVekCalGpdMidntr::OnKillActive() {
  if (!Initialized()) return TRUE;
  UpdateData(TRUE);
  // Ranges matter only while mid neutral is on; otherwise the loop below stores the fixed values
  // instead. All eight are checked before the first is written.
  if (Enabled())
    for (std::size_t k = 0; k < kValues.size(); ++k)
      if (!InRange(values[k], kValues[k].minimum, kValues[k].maximum))
        return RefuseWith(kValues[k].edit, gpd_code::kMidNeutral);
  for (std::size_t k = 0; k < kValues.size(); ++k)
    SetWord(cfg::kMidNeutralDown + k, Enabled() ? values[k] : kValues[k].whenDisabled);
  return TRUE;
}
