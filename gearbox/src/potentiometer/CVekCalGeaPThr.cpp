/*
 * Shows and stores the two downshift bits of word 16. Whether their boxes are offered depends on
 * the machine's options and on the analog switch bit of that same word, so it is worked out again
 * each time the page comes up.
 */
#include "potentiometer/CVekCalGeaPThr.h"

#include "config/GearboxConfig.h"
#include "runtime/strings.h"
#include "setup/CVekGeaSetupDialog.h"
#include "setup_resource.h"
#include "setup_strings.h"

namespace {
// The downshift's ignition cut has a bit of its own; the constant of the same name on the upshift
// page is 0x0800.
constexpr std::uint16_t kThrottleBlip = 0x1000, kCutIgnition = 0x2000;  // bits of word 16
}

BEGIN_MESSAGE_MAP(CVekCalGeaPThr, CVekGeaSetupPage)
  ON_BN_CLICKED(IDC_DOWN_CUT_IGNITION, OnCutIgnitionClicked)
  ON_BN_CLICKED(IDC_DOWN_THROTTLE_BLIP, OnThrottleBlipClicked)
END_MESSAGE_MAP()

CVekCalGeaPThr::CVekCalGeaPThr() : CVekGeaSetupPage(IDD_DOWNSHIFT_PAGE) {}

BOOL CVekCalGeaPThr::OnInitDialog() {
  CVekGeaSetupPage::OnInitDialog();
  SetDlgItemText(IDC_DOWNSHIFT_EXPLANATION, LoadResString(strings::kDownshiftPageExplanation));
  RefreshDownshiftInterventions();
  return TRUE;
}

void CVekCalGeaPThr::RefreshDownshiftInterventions() {
  const std::uint16_t options = Word(cfg::kOptions);
  const bool analog = (options & cfg::kAnalogSwitch) != 0;
  // Without an analog switch both boxes are disabled and shown clear, even if their bits are set;
  // this method does not change the map.
  const bool blip = (Context().optionBits & kThrottleBlip) && Context().throttleCommand && analog;
  const bool cut = (Context().optionBits & kCutIgnition) && analog;
  GetDlgItem(IDC_DOWN_THROTTLE_BLIP)->EnableWindow(blip);
  SetChecked(IDC_DOWN_THROTTLE_BLIP, blip && (options & kThrottleBlip));
  GetDlgItem(IDC_DOWN_CUT_IGNITION)->EnableWindow(cut);
  SetChecked(IDC_DOWN_CUT_IGNITION, cut && (options & kCutIgnition));
}

void CVekCalGeaPThr::OnCutIgnitionClicked() {
  SetBit(Word(cfg::kOptions), kCutIgnition, Checked(IDC_DOWN_CUT_IGNITION));
}

void CVekCalGeaPThr::OnThrottleBlipClicked() {
  SetBit(Word(cfg::kOptions), kThrottleBlip, Checked(IDC_DOWN_THROTTLE_BLIP));
}

BOOL CVekCalGeaPThr::OnSetActive() {
  // The refresh needs the page's controls, so it waits for initialisation; OnInitDialog does the
  // first one.
  if (Initialized()) RefreshDownshiftInterventions();
  return CVekGeaSetupPage::OnSetActive();
}
