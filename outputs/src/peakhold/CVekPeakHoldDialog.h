// The peak-and-hold dialog (template 1014): the peak type, the peak duration and the peak and
// hold currents of one output, stepped with spin buttons within the command table's limits. It
// works on copies of the caller's nine values and, on OK, gives back the record's three words.
#pragma once

#include <array>
#include <cstdint>

#include "peakhold/PeakHoldParameters.h"
#include "platform/dialog.h"
#include "report/CColorStatic.h"

class CVekPeakHoldDialog : public CDialog {
 public:
  CVekPeakHoldDialog(PeakHoldParameters* parameters, CWnd* parent, const CString& caption);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void PostNcDestroy() override;

  void OnDurationStep100(NMHDR* notice, LRESULT* result);
  void OnDurationStep10(NMHDR* notice, LRESULT* result);
  void OnDurationStep1(NMHDR* notice, LRESULT* result);
  void OnPeakCurrentStep(NMHDR* notice, LRESULT* result);
  void OnHoldCurrentStep(NMHDR* notice, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  // One spin step of the value, the up arrow adding the step, the down arrow taking it away.
  void Step(PeakHoldValue value, std::uint32_t step, NMHDR* notice, LRESULT* result);
  void BoundValues();
  void ShowValues();

  PeakHoldParameters* parameters_;
  CString caption_;
  std::array<std::uint32_t, kPeakHoldValueCount> values_;
  kestun::CColorStatic durationText_, peakCurrentText_, holdCurrentText_;
};
