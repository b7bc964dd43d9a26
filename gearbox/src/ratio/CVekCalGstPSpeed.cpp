#include "ratio/CVekCalGstPSpeed.h"

#include <array>
#include <bit>

#include "config/GearboxConfig.h"
#include "ratio/CVekCalGstDialog.h"
#include "ratio_resource.h"
#include "runtime/strings.h"
#include "setup/CheckErrors.h"
#include "setup_variants.h"

namespace {
// In the order of the speed inputs and of their bits 0x04 .. 0x40 in word 16.
constexpr std::array<int, kSpeedCount> kButtons = {IDC_GST_VEHICLE_SPEED, IDC_GST_LEFT_FRONT_SPEED,
                                                   IDC_GST_RIGHT_FRONT_SPEED, IDC_GST_LEFT_REAR_SPEED,
                                                   IDC_GST_RIGHT_REAR_SPEED};
constexpr std::uint16_t SourceBit(std::size_t s) { return static_cast<std::uint16_t>(cfg::kFirstSpeedSource << s); }
}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGstPSpeed, CVekGeaSetupPage)
ON_BN_CLICKED(IDC_GST_VEHICLE_SPEED, OnSourceClicked<kVehicleSpeed>)
ON_BN_CLICKED(IDC_GST_LEFT_FRONT_SPEED, OnSourceClicked<kLeftFront>)
ON_BN_CLICKED(IDC_GST_RIGHT_FRONT_SPEED, OnSourceClicked<kRightFront>)
ON_BN_CLICKED(IDC_GST_LEFT_REAR_SPEED, OnSourceClicked<kLeftRear>)
ON_BN_CLICKED(IDC_GST_RIGHT_REAR_SPEED, OnSourceClicked<kRightRear>)
END_MESSAGE_MAP()

CVekCalGstPSpeed::CVekCalGstPSpeed() : CVekGeaSetupPage(IDD_RATIO_SPEED_PAGE) {}

bool CVekCalGstPSpeed::MayChoose() const { return static_cast<CVekCalGstDialog*>(dialog)->rights != 0; }

BOOL CVekCalGstPSpeed::OnInitDialog() {
  CVekGeaSetupPage::OnInitDialog();
  SetDlgItemText(IDC_GST_SPEED_EXPLANATION, LoadResString(strings::kRatioSpeedExplanation));
  Refresh();
  return TRUE;
}

// Two sources at once are none; a source whose input is not active is never shown chosen.
void CVekCalGstPSpeed::Refresh() {
  std::uint16_t& options = Word(cfg::kOptions);
  if (std::popcount(static_cast<unsigned>(options & cfg::kSpeedSources)) > 1) options &= ~cfg::kSpeedSources;
  for (std::size_t s = 0; s < kButtons.size(); ++s) {
    const bool active = Context().speedActive[s] != 0;
    if (!active) options &= static_cast<std::uint16_t>(~SourceBit(s));
    GetDlgItem(kButtons[s])->EnableWindow(active && MayChoose());
    SetChecked(kButtons[s], (options & SourceBit(s)) != 0);
  }
}

void CVekCalGstPSpeed::Choose(std::size_t source) {
  std::uint16_t& options = Word(cfg::kOptions);
  options = static_cast<std::uint16_t>((options & ~cfg::kSpeedSources) | SourceBit(source));
  for (std::size_t s = 0; s < kButtons.size(); ++s) SetChecked(kButtons[s], s == source);
}

// Without the action right nobody can choose a source here, so the page does not demand one.
BOOL CVekCalGstPSpeed::OnKillActive() {
  if (Initialized() && MayChoose() && !(Word(cfg::kOptions) & cfg::kSpeedSources)) {
    ShowGstCheckError(-1);
    return FALSE;
  }
  return CVekGeaSetupPage::OnKillActive();
}
