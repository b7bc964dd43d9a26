/*
 * Edits the permissions and interventions of a paddle downshift and five numeric limits. A click
 * on a box goes straight to TakeBox, while the numbers wait in values until OnKillActive has
 * checked them all. Which boxes are offered depends on the machine, as Offered decides when the
 * page opens.
 */
#include "paddle/CVekCalGpdShidn.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "paddle_resource.h"
#include "runtime/number_exchange.h"

namespace {

// The lower bound is 0 for every limit, so only the maximum is kept.
struct Limit {
  int edit;
  int maximum;
};

// Row k belongs to values[k] and to word kDownshiftMaxSpeed + k; a row put in the middle would
// shift the ones after it to other words.
constexpr std::array<Limit, 5> kLimits = {{{IDC_GPD_DOWN_MAX_RPM, cfg::kMaxEngineSpeed},
                                           {IDC_GPD_DOWN_MAX_ACCELERATOR, paddle::kMaxAccelerator},
                                           {IDC_GPD_DOWN_DELAY, paddle::kMaxTime},
                                           {IDC_GPD_DOWN_HOLD, paddle::kMaxTime},
                                           {IDC_GPD_DOWN_REPOSITION, paddle::kMaxTime}}};

constexpr std::uint16_t kFirstToNeutral = 0x04, kNeutralToReverse = 0x08;  // word 22
constexpr std::uint16_t kThrottleBlip = 0x1000, kCutIgnition = 0x2000;     // word 16

// The message map names these rows by number, so reordering them means changing the OnBoxClicked
// indices too.
constexpr std::array<BitBox, 4> kBoxes = {{{IDC_GPD_ALLOW_FIRST_TO_NEUTRAL, cfg::kPaddleOptions, kFirstToNeutral},
                                           {IDC_GPD_ALLOW_NEUTRAL_TO_REVERSE, cfg::kPaddleOptions, kNeutralToReverse},
                                           {IDC_GPD_DOWN_CUT_IGNITION, cfg::kOptions, kCutIgnition},
                                           {IDC_GPD_DOWN_THROTTLE_BLIP, cfg::kOptions, kThrottleBlip}}};

}  // namespace

// A click handler receives no control identifier, so the template argument tells which box was
// clicked.
template <std::size_t K>
void CVekCalGpdShidn::OnBoxClicked() {
  TakeBox(kBoxes[K]);
}

// The boxes by their index in kBoxes.
BEGIN_MESSAGE_MAP(CVekCalGpdShidn, PaddlePage)
ON_BN_CLICKED(IDC_GPD_ALLOW_FIRST_TO_NEUTRAL, OnBoxClicked<0>)
ON_BN_CLICKED(IDC_GPD_ALLOW_NEUTRAL_TO_REVERSE, OnBoxClicked<1>)
ON_BN_CLICKED(IDC_GPD_DOWN_CUT_IGNITION, OnBoxClicked<2>)
ON_BN_CLICKED(IDC_GPD_DOWN_THROTTLE_BLIP, OnBoxClicked<3>)
END_MESSAGE_MAP()

CVekCalGpdShidn::CVekCalGpdShidn() : PaddlePage(IDD_PADDLE_DOWNSHIFT_PAGE) {}

void CVekCalGpdShidn::DoDataExchange(CDataExchange* dx) {
  for (std::size_t k = 0; k < kLimits.size(); ++k) DDX_Number(dx, kLimits[k].edit, values[k]);
}

// Permissions follow the paddle option mask, interventions the machine's option bits; the blip
// needs a motorised throttle as well.
bool CVekCalGpdShidn::Offered(std::size_t box) const {
  const CVekGeaContext& ctx = Context();
  const BitBox& b = kBoxes[box];
  // The word decides which mask applies, because a bit has its meaning only within its own word.
  // With option bits 0x3000 and no throttle command, the ignition cut is offered and the blip is
  // not.
  if (b.word == cfg::kPaddleOptions) return (ctx.paddleOptionMask & b.bit) != 0;
  return (ctx.optionBits & b.bit) != 0 && (b.bit != kThrottleBlip || ctx.throttleCommand);
}

BOOL CVekCalGpdShidn::OnInitDialog() {
  PaddlePage::OnInitDialog();
  for (std::size_t k = 0; k < kBoxes.size(); ++k) OfferBox(kBoxes[k], Offered(k));
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = Word(cfg::kDownshiftMaxSpeed + k);
  UpdateData(FALSE);
  return TRUE;
}

BOOL CVekCalGpdShidn::OnKillActive() {
  if (!Initialized()) return TRUE;
  UpdateData(TRUE);
  // The first value out of range gets the focus, and nothing is stored until all five have passed.
  for (std::size_t k = 0; k < kLimits.size(); ++k)
    if (!InRange(values[k], 0, kLimits[k].maximum)) return RefuseWith(kLimits[k].edit, gpd_code::kDownshift);
  for (std::size_t k = 0; k < values.size(); ++k) SetWord(cfg::kDownshiftMaxSpeed + k, values[k]);
  return TRUE;
}
