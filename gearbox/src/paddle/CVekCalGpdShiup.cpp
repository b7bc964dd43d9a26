/*
 * Edits the upshift part of the gearbox map: six numbers wait in values until the page is left,
 * while six check boxes write their map bit at the click. OnInitDialog disables what the machine
 * does not offer and loads the numbers; OnKillActive checks them and then stores all of them, or
 * refuses and keeps the page. kEdits, values and the map words from cfg::kUpValveDelay on share
 * one order, so a single index serves all three.
 */
#include "paddle/CVekCalGpdShiup.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "paddle_resource.h"
#include "runtime/number_exchange.h"

namespace {

constexpr std::array<int, 6> kEdits = {IDC_GPD_UP_DELAY,         IDC_GPD_UP_PRECHARGE,
                                       IDC_GPD_UP_HOLD,          IDC_GPD_UP_REPOSITION,
                                       IDC_GPD_AUTO_UPSHIFT_RPM, IDC_GPD_AUTO_UPSHIFT_ACCELERATOR};
// kValveTimes is a count and the others are indices: the valve times are entries 0 to 3, so the
// speed that follows them has index 4 as well.
constexpr std::size_t kDelay = 0, kPrecharge = 1, kValveTimes = 4, kAutoSpeed = 4, kAutoAccelerator = 5;
// Without the request switch the ECU never shifts up by itself.
constexpr int kNoAutoSpeed = 60000, kNoAutoAccelerator = 1000;

constexpr std::uint16_t kReverseToNeutral = 0x01, kNeutralToFirst = 0x02;  // word 22
// A box's position here is the template argument of its message map entry, so reordering this
// array means renumbering those entries.
constexpr std::array<BitBox, 6> kBoxes = {{{IDC_GPD_UP_CUT_IGNITION, cfg::kOptions, 0x0800},
                                           {IDC_GPD_UP_MODIFY_IGNITION, cfg::kOptions, 0x0400},
                                           {IDC_GPD_UP_CUT_INJECTION, cfg::kOptions, 0x8000},
                                           {IDC_GPD_UP_WHOLE_TIME, cfg::kOptions, 0x4000},
                                           {IDC_GPD_ALLOW_REVERSE_TO_NEUTRAL, cfg::kPaddleOptions, kReverseToNeutral},
                                           {IDC_GPD_ALLOW_NEUTRAL_TO_FIRST, cfg::kPaddleOptions, kNeutralToFirst}}};

constexpr int kAutoUpshiftControls[] = {IDC_GPD_AUTO_UPSHIFT_RPM, IDC_GPD_AUTO_UPSHIFT_RPM_LABEL,
                                        IDC_GPD_AUTO_UPSHIFT_ACCELERATOR, IDC_GPD_AUTO_UPSHIFT_ACCELERATOR_LABEL};

}  // namespace

template <std::size_t K>
void CVekCalGpdShiup::OnBoxClicked() {
  TakeBox(kBoxes[K]);
}

// The boxes by their index in kBoxes.
BEGIN_MESSAGE_MAP(CVekCalGpdShiup, PaddlePage)
ON_BN_CLICKED(IDC_GPD_UP_CUT_IGNITION, OnBoxClicked<0>)
ON_BN_CLICKED(IDC_GPD_UP_MODIFY_IGNITION, OnBoxClicked<1>)
ON_BN_CLICKED(IDC_GPD_UP_CUT_INJECTION, OnBoxClicked<2>)
ON_BN_CLICKED(IDC_GPD_UP_WHOLE_TIME, OnBoxClicked<3>)
ON_BN_CLICKED(IDC_GPD_ALLOW_REVERSE_TO_NEUTRAL, OnBoxClicked<4>)
ON_BN_CLICKED(IDC_GPD_ALLOW_NEUTRAL_TO_FIRST, OnBoxClicked<5>)
END_MESSAGE_MAP()

CVekCalGpdShiup::CVekCalGpdShiup() : PaddlePage(IDD_PADDLE_UPSHIFT_PAGE) {}

void CVekCalGpdShiup::DoDataExchange(CDataExchange* dx) {
  for (std::size_t k = 0; k < kEdits.size(); ++k) DDX_Number(dx, kEdits[k], values[k]);
}

bool CVekCalGpdShiup::AutoUpshift() const { return Context().roleActive[kUpshiftRequest] != 0; }

BOOL CVekCalGpdShiup::OnInitDialog() {
  PaddlePage::OnInitDialog();
  const CVekGeaContext& ctx = Context();
  for (const BitBox& box : kBoxes) {
    // Intervention bits are looked up in optionBits and permission bits in paddleOptionMask, with
    // the same masks as in the map words.
    const std::uint32_t offer = box.word == cfg::kOptions ? ctx.optionBits : ctx.paddleOptionMask;
    OfferBox(box, (offer & box.bit) != 0);
  }
  for (int control : kAutoUpshiftControls) Enable(control, AutoUpshift());
  for (std::size_t k = 0; k < kValveTimes; ++k) values[k] = Word(cfg::kUpValveDelay + k);
  values[kAutoSpeed] = AutoUpshift() ? Word(cfg::kAutoUpshiftSpeed) : kNoAutoSpeed;
  values[kAutoAccelerator] = AutoUpshift() ? Word(cfg::kAutoUpshiftAccelerator) : kNoAutoAccelerator;
  // values is filled after the base class initialisation, so the numbers need this transfer to
  // appear in the fields.
  UpdateData(FALSE);
  return TRUE;
}

// The valve command delay after the cutoff and the precharge exclude each other; a text that is
// no number counts as neither and is refused by its range below.
BOOL CVekCalGpdShiup::OnKillActive() {
  // Before initialisation values still holds zeros, and storing them would overwrite the map's
  // settings.
  if (!Initialized()) return TRUE;
  UpdateData(TRUE);
  if (values[kDelay] > 0 && values[kPrecharge] > 0) return RefuseWith(IDC_GPD_UP_DELAY, gpd_code::kDelayAndPrecharge);
  for (std::size_t k = 0; k < kValveTimes; ++k)
    if (!InRange(values[k], 0, paddle::kMaxTime)) return RefuseWith(kEdits[k], gpd_code::kUpshift);
  if (AutoUpshift()) {
    if (!InRange(values[kAutoSpeed], 0, cfg::kMaxEngineSpeed))
      return RefuseWith(kEdits[kAutoSpeed], gpd_code::kUpshift);
    if (!InRange(values[kAutoAccelerator], 0, paddle::kMaxAccelerator))
      return RefuseWith(kEdits[kAutoAccelerator], gpd_code::kUpshift);
  } else {
    // The disabled thresholds skip the range check and take the constants, whatever the map held
    // before.
    values[kAutoSpeed] = kNoAutoSpeed;
    values[kAutoAccelerator] = kNoAutoAccelerator;
  }
  // Reached only after the checks, so a refusal changes none of these words. SetWord keeps 16
  // bits, which is enough for 60000.
  for (std::size_t k = 0; k < values.size(); ++k) SetWord(cfg::kUpValveDelay + k, values[k]);
  return TRUE;
}
