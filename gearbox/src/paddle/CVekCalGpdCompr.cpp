/*
 * Edits three pressures, each with a slider, a spin control and a text. OnInitDialog loads them
 * from the map words into pressures; the slider and spin handlers change only that array and
 * redraw through Show. The words are written back when the page is left, once the start pressure
 * is below the stop pressure. Without a compressor command, start and stop are fixed to limits
 * that pass this test.
 */
#include "paddle/CVekCalGpdCompr.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "paddle_resource.h"
#include "setup_variants.h"

namespace {

// One row per pressure: its map word and the identifiers of its controls.
struct Pressure {
  std::size_t word;
  int track, spin, value, label;
};

constexpr std::size_t kShiftInhibitionPressure = 25;  // word of the pressure below which no shift is made
// These index kPressures, pressures and labels alike, so they have to follow the order of the rows
// below.
constexpr std::size_t kInhibition = 0, kStart = 1, kStop = 2;
constexpr std::array<Pressure, 3> kPressures = {
    {{kShiftInhibitionPressure, IDC_GPD_INHIBIT_TRACK, IDC_GPD_INHIBIT_SPIN, IDC_GPD_INHIBIT_VALUE,
      IDC_GPD_INHIBIT_LABEL},
     {cfg::kCompressorStart, IDC_GPD_START_TRACK, IDC_GPD_START_SPIN, IDC_GPD_START_VALUE, IDC_GPD_START_LABEL},
     {cfg::kCompressorStop, IDC_GPD_STOP_TRACK, IDC_GPD_STOP_SPIN, IDC_GPD_STOP_VALUE, IDC_GPD_STOP_LABEL}}};

// Without a compressor command the ECU never starts the compressor.
constexpr std::uint16_t kNeverStart = 0, kNeverStop = 65535;

// Finds the row whose control in the given role, track or spin, sent the message. Without a match
// it returns the row count, which callers must test before indexing.
std::size_t PressureOf(UINT_PTR control, int Pressure::*role) {
  for (std::size_t k = 0; k < kPressures.size(); ++k)
    if (static_cast<UINT_PTR>(kPressures[k].*role) == control) return k;
  return kPressures.size();
}

// Bar with three decimals, right-aligned: 8500 reads "   8.500".
CString PressureText(std::uint16_t millibar) {
  CString text;
  // The precision of 3 keeps the zeros of the fraction: 8050 ends in ".050", not ".50".
  text.Format(L"% 4u.%0.3u", static_cast<unsigned>(millibar / 1000), static_cast<unsigned>(millibar % 1000));
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CVekCalGpdCompr, PaddlePage)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_INHIBIT_TRACK, OnTrackReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_START_TRACK, OnTrackReleased)
ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_GPD_STOP_TRACK, OnTrackReleased)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_INHIBIT_SPIN, OnSpinDelta)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_START_SPIN, OnSpinDelta)
ON_NOTIFY(UDN_DELTAPOS, IDC_GPD_STOP_SPIN, OnSpinDelta)
END_MESSAGE_MAP()

CVekCalGpdCompr::CVekCalGpdCompr() : PaddlePage(IDD_PADDLE_COMPRESSOR_PAGE) {}

BOOL CVekCalGpdCompr::OnInitDialog() {
  PaddlePage::OnInitDialog();
  Explain(IDC_GPD_COMPRESSOR_EXPLANATION, strings::kPaddleCompressorExplanation);
  for (std::size_t k = 0; k < kPressures.size(); ++k) labels[k].SubclassDlgItem(kPressures[k].value, this);
  // This comes before the words are loaded, so that pressures picks up 0 and 65535 and
  // OnKillActive writes the same values back.
  if (!Context().compressorCommand) {
    SetWord(cfg::kCompressorStart, kNeverStart);
    SetWord(cfg::kCompressorStop, kNeverStop);
  }
  for (std::size_t k = 0; k < kPressures.size(); ++k) pressures[k] = Word(kPressures[k].word);
  Refresh();
  return TRUE;
}

// Releases any label that still holds a window, since a label object has to be free before it can
// be attached to a control again.
void CVekCalGpdCompr::PostNcDestroy() {
  for (CColorStatic& label : labels)
    if (label.GetSafeHwnd()) label.UnsubclassWindow();
  PaddlePage::PostNcDestroy();
}

// Without a compressor command only the inhibition can be set; the start and stop controls keep
// their positions but are disabled and show no value.
void CVekCalGpdCompr::Refresh() {
  const bool compressor = Context().compressorCommand != 0;
  for (std::size_t k = 0; k < kPressures.size(); ++k) {
    const Pressure& p = kPressures[k];
    // The range has to be set before Show, because a slider clamps its position to the current
    // range.
    static_cast<CSliderCtrl*>(GetDlgItem(p.track))->SetRange(0, paddle::kMaxPressure);
    const bool shown = k == kInhibition || compressor;
    for (int control : {p.track, p.spin, p.value, p.label}) Enable(control, shown);
    Show(k);
    // Show has just written the number, so the text can only be blanked after it.
    if (!shown) SetDlgItemText(p.value, L"");
  }
}

void CVekCalGpdCompr::Show(std::size_t k) {
  static_cast<CSliderCtrl*>(GetDlgItem(kPressures[k].track))->SetPos(pressures[k]);
  SetDlgItemText(kPressures[k].value, PressureText(pressures[k]));
}

void CVekCalGpdCompr::OnTrackReleased(NMHDR* header, LRESULT* result) {
  *result = 0;
  std::size_t k = PressureOf(header->idFrom, &Pressure::track);
  if (k == kPressures.size()) return;
  // The value is taken when the slider is let go; the text doesn't follow the drag.
  pressures[k] = static_cast<std::uint16_t>(static_cast<CSliderCtrl*>(GetDlgItem(kPressures[k].track))->GetPos());
  Show(k);
}

// The up arrow (a negative delta) raises the pressure.
void CVekCalGpdCompr::OnSpinDelta(NMHDR* header, LRESULT* result) {
  *result = 0;
  std::size_t k = PressureOf(header->idFrom, &Pressure::spin);
  if (k == kPressures.size()) return;
  const int delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
  // Each message moves the value by 1 mbar whatever the size of the delta, and the tests stop it
  // at kMaxPressure and at 0 so that the unsigned value can't wrap.
  if (delta < 0 && pressures[k] < paddle::kMaxPressure) ++pressures[k];
  if (delta > 0 && pressures[k] > 0) --pressures[k];
  Show(k);
}

BOOL CVekCalGpdCompr::OnKillActive() {
  if (!Initialized()) return TRUE;
  // Equal pressures are refused too: start 8000 with stop 8000 fails. The test precedes the
  // writes, so a refusal leaves the words as they were.
  if (pressures[kStart] >= pressures[kStop]) return RefuseWith(IDC_GPD_START_TRACK, gpd_code::kCompressorPressures);
  for (std::size_t k = 0; k < kPressures.size(); ++k) SetWord(kPressures[k].word, pressures[k]);
  return TRUE;
}
