/*
 * Keeps the upshift boxes in step with word 16 of the edited map. A click writes its bit at once
 * and the boxes are then redrawn from the map, so nothing is left to store when the page is left.
 * The whole-time bit also depends on the gap time, which the shift page edits, so OnSetActive
 * checks it again at each activation.
 */
#include "potentiometer/CVekCalGeaPAll.h"

#include "config/GearboxConfig.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {

// Bits of word 16, each offered when the machine's option bits have it.
constexpr std::uint16_t kCutIgnition = 0x0800, kModifyIgnition = 0x0400, kCutInjection = 0x8000;
constexpr std::uint16_t kUpshiftInterventions = kCutIgnition | kModifyIgnition | kCutInjection;

struct Intervention {
  int box;
  std::uint16_t bit;
};
constexpr Intervention kInterventions[] = {{IDC_UP_CUT_IGNITION, kCutIgnition},
                                           {IDC_UP_CUT_INJECTION, kCutInjection},
                                           {IDC_UP_MODIFY_IGNITION, kModifyIgnition}};
constexpr std::uint16_t kWholeProgrammedTime = 0x4000;

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGeaPAll, CVekGeaSetupPage)
  ON_BN_CLICKED(IDC_UP_CUT_IGNITION, OnCutIgnitionClicked)
  ON_BN_CLICKED(IDC_UP_MODIFY_IGNITION, OnModifyIgnitionClicked)
  ON_BN_CLICKED(IDC_UP_CUT_INJECTION, OnCutInjectionClicked)
  ON_BN_CLICKED(IDC_UP_WHOLE_TIME, OnWholeTimeClicked)
END_MESSAGE_MAP()

CVekCalGeaPAll::CVekCalGeaPAll() : CVekGeaSetupPage(IDD_UPSHIFT_PAGE) {}

BOOL CVekCalGeaPAll::OnInitDialog() {
  CVekGeaSetupPage::OnInitDialog();
  SetDlgItemText(IDC_UPSHIFT_EXPLANATION, LoadResString(strings::kUpshiftPageExplanation));
  RefreshUpshiftInterventions();
  return TRUE;
}

// Redraws the boxes from the map and writes nothing to it; a caller that must drop the whole-time
// bit does so before the call.
void CVekCalGeaPAll::RefreshUpshiftInterventions() {
  const std::uint32_t offered = Context().optionBits;
  bool anyTicked = false;
  for (const Intervention& i : kInterventions) {
    if (offered & i.bit) SetChecked(i.box, (Word(cfg::kOptions) & i.bit) != 0);
    else GetDlgItem(i.box)->EnableWindow(FALSE);
    // Must follow SetChecked, since it reads the tick just taken from the map.
    anyTicked = anyTicked || Checked(i.box);
  }
  // All three conditions are needed: with cut ignition ticked but a gap time of 0, the box is
  // disabled and clear.
  const bool wholeTime = (offered & kWholeProgrammedTime) && Word(cfg::kGapTime) != 0 && anyTicked;
  GetDlgItem(IDC_UP_WHOLE_TIME)->EnableWindow(wholeTime);
  SetChecked(IDC_UP_WHOLE_TIME, wholeTime && (Word(cfg::kOptions) & kWholeProgrammedTime));
}

void CVekCalGeaPAll::OnCutIgnitionClicked() { InterventionClicked(IDC_UP_CUT_IGNITION, kCutIgnition); }
void CVekCalGeaPAll::OnModifyIgnitionClicked() { InterventionClicked(IDC_UP_MODIFY_IGNITION, kModifyIgnition); }
void CVekCalGeaPAll::OnCutInjectionClicked() { InterventionClicked(IDC_UP_CUT_INJECTION, kCutInjection); }

// The box has already changed its tick; the last upshift intervention cleared takes "during all
// the programmed time" with it.
void CVekCalGeaPAll::InterventionClicked(int box, std::uint16_t bit) {
  // A reference into the map, so the test below already sees the bit changed by SetBit.
  std::uint16_t& options = Word(cfg::kOptions);
  SetBit(options, bit, Checked(box));
  // For example, 0x4800 without cut ignition becomes 0x4000; no bit of the mask 0x8C00 is left, so
  // 0x4000 goes too. From 0xC800 the result is 0xC000, because cut injection still holds it.
  if (!(options & kUpshiftInterventions)) SetBit(options, kWholeProgrammedTime, false);
  RefreshUpshiftInterventions();
}

void CVekCalGeaPAll::OnWholeTimeClicked() {
  SetBit(Word(cfg::kOptions), kWholeProgrammedTime, Checked(IDC_UP_WHOLE_TIME));
}

BOOL CVekCalGeaPAll::OnSetActive() {
  // The gap time may have become 0 since the page was last shown. The bit is cleared in the map
  // itself, so a later gap time does not bring the tick back.
  if (!(Word(cfg::kOptions) & kUpshiftInterventions) || Word(cfg::kGapTime) == 0)
    SetBit(Word(cfg::kOptions), kWholeProgrammedTime, false);
  RefreshUpshiftInterventions();
  return CVekGeaSetupPage::OnSetActive();
}
