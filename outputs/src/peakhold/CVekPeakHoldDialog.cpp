/*
 * Lets the user step a peak duration and two currents held in private 32-bit copies of the
 * caller's words. Opening splits the peak type bit from the peak current and shows it as two
 * buttons. Each spin notice then goes through Step, which changes one value, bounds all three and
 * redraws them. Only OK joins the type bit to the current again and writes to the caller's array,
 * so cancelling leaves that array as it was.
 */
#include "peakhold/CVekPeakHoldDialog.h"

#include "edit_resource.h"
#include "edit_strings.h"
#include "platform/commctrl.h"
#include "runtime/strings.h"

namespace {

// Milliamperes shown in amperes, 1500 as 1.500; no current at all as its own text.
CString CurrentText(std::uint32_t milliamperes, std::uint32_t none) {
  if (milliamperes == 0) return LoadResString(none);
  CString text;
  // The remainder is padded to three digits, so 1050 gives 1.050 and not 1.50.
  text.Format(L"%u.%0.3u", milliamperes / 1000, milliamperes % 1000);
  return text;
}

CString DurationText(std::uint32_t microseconds) {
  if (microseconds == 0) return LoadResString(strings::kNoPeak);
  CString text;
  text.Format(L"%u", microseconds);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CVekPeakHoldDialog, CDialog)
  ON_NOTIFY(UDN_DELTAPOS, IDC_DURATION_SPIN_100, OnDurationStep100)
  ON_NOTIFY(UDN_DELTAPOS, IDC_DURATION_SPIN_10, OnDurationStep10)
  ON_NOTIFY(UDN_DELTAPOS, IDC_DURATION_SPIN_1, OnDurationStep1)
  ON_NOTIFY(UDN_DELTAPOS, IDC_PEAK_CURRENT_SPIN, OnPeakCurrentStep)
  ON_NOTIFY(UDN_DELTAPOS, IDC_HOLD_CURRENT_SPIN, OnHoldCurrentStep)
END_MESSAGE_MAP()

CVekPeakHoldDialog::CVekPeakHoldDialog(PeakHoldParameters* parameters, CWnd* parent, const CString& caption)
    : CDialog(IDD_PEAK_HOLD, parent), parameters_(parameters), caption_(caption) {
  // The wider copies let a step go past 0xFFFF without wrapping: 65535 + 100 is 65635, which
  // BoundValues then brings down to the maximum.
  for (std::size_t k = 0; k < kPeakHoldValueCount; ++k) values_[k] = (*parameters)[k];
}

BOOL CVekPeakHoldDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(caption_);
  // The labels are attached before ShowValues, which writes through these objects and not by
  // control id.
  durationText_.SubclassDlgItem(IDC_DURATION_VALUE, this);
  peakCurrentText_.SubclassDlgItem(IDC_PEAK_CURRENT_VALUE, this);
  holdCurrentText_.SubclassDlgItem(IDC_HOLD_CURRENT_VALUE, this);
  const bool switchAtPeak = (values_[kPeakCurrent] & kSwitchAtPeakCurrent) != 0;
  CheckDlgButton(IDC_PEAK_UNTIL_CURRENT, switchAtPeak ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PEAK_WHOLE_DURATION, switchAtPeak ? BST_UNCHECKED : BST_CHECKED);
  // The type bit has to be read before this and removed before bounding: 1500 with bit 15 set
  // reads as 34268 and would be cut to a lower maximum.
  values_[kPeakCurrent] &= kCurrentBits;
  BoundValues();
  // With a step of 100, 1550 becomes 1500. Rounding is done only on opening; later steps are just
  // bounded.
  values_[kPeakCurrent] = RoundDownToStep(values_[kPeakCurrent], values_[kCurrentStep]);
  values_[kHoldCurrent] = RoundDownToStep(values_[kHoldCurrent], values_[kCurrentStep]);
  ShowValues();
  return TRUE;
}

// Each value within its limits; a minimum above its maximum wins.
void CVekPeakHoldDialog::BoundValues() {
  values_[kPeakDuration] = BringInto(values_[kPeakDuration], values_[kMinPeakDuration], values_[kMaxPeakDuration]);
  // Currents stay within 15 bits, which keeps bit 15 free for the type that OnOK adds.
  values_[kPeakCurrent] = BringCurrentInto(values_[kPeakCurrent], values_[kMinCurrent], values_[kMaxPeakCurrent]);
  values_[kHoldCurrent] = BringCurrentInto(values_[kHoldCurrent], values_[kMinCurrent], values_[kMaxHoldCurrent]);
}

void CVekPeakHoldDialog::ShowValues() {
  durationText_.SetWindowText(DurationText(values_[kPeakDuration]));
  peakCurrentText_.SetWindowText(CurrentText(values_[kPeakCurrent], strings::kNoPeakRegulation));
  holdCurrentText_.SetWindowText(CurrentText(values_[kHoldCurrent], strings::kNoHoldRegulation));
}

// The up arrow asks for a negative delta. The spin's own position is not used.
void CVekPeakHoldDialog::Step(PeakHoldValue value, std::uint32_t step, NMHDR* notice, LRESULT* result) {
  const int delta = reinterpret_cast<NMUPDOWN*>(notice)->iDelta;
  std::uint32_t& v = values_[value];
  // Taking away stops at 0 because v is unsigned: 5 less 10 would wrap to a huge number and be
  // bounded to the maximum.
  if (delta < 0) v += step;
  else if (delta > 0) v = v < step ? 0 : v - step;
  BoundValues();
  ShowValues();
  *result = 0;
}

void CVekPeakHoldDialog::OnDurationStep100(NMHDR* notice, LRESULT* result) {
  Step(kPeakDuration, 100, notice, result);
}
void CVekPeakHoldDialog::OnDurationStep10(NMHDR* notice, LRESULT* result) {
  Step(kPeakDuration, 10, notice, result);
}
void CVekPeakHoldDialog::OnDurationStep1(NMHDR* notice, LRESULT* result) {
  Step(kPeakDuration, 1, notice, result);
}
void CVekPeakHoldDialog::OnPeakCurrentStep(NMHDR* notice, LRESULT* result) {
  Step(kPeakCurrent, values_[kCurrentStep], notice, result);
}
void CVekPeakHoldDialog::OnHoldCurrentStep(NMHDR* notice, LRESULT* result) {
  Step(kHoldCurrent, values_[kCurrentStep], notice, result);
}

void CVekPeakHoldDialog::OnOK() {
  // The base call only ends the modal loop; the window still exists, so the button can be read
  // afterwards.
  CDialog::OnOK();
  if (IsDlgButtonChecked(IDC_PEAK_UNTIL_CURRENT)) values_[kPeakCurrent] |= kSwitchAtPeakCurrent;
  for (PeakHoldValue value : {kPeakDuration, kPeakCurrent, kHoldCurrent})
    (*parameters_)[value] = static_cast<std::uint16_t>(values_[value]);
}

void CVekPeakHoldDialog::PostNcDestroy() {
  // A label that was never attached, or is already detached, has no handle and is skipped.
  for (kestun::CColorStatic* text : {&durationText_, &peakCurrentText_, &holdCurrentText_})
    if (text->GetSafeHwnd()) text->UnsubclassWindow();
  CDialog::PostNcDestroy();
}
