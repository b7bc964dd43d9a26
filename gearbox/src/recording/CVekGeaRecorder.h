// What the gear recorders share. A recorder walks through the gears of its set-up dialog's
// edited map in map order: for each gear the user engages it and presses "Record and Next", then
// the recorder samples a live value for 5000 ms of host time, one sample per host tick, and moves
// on. Once every gear is recorded it computes the result into the edited map and ends with IDOK;
// Cancel or an abort ends it with IDCANCEL and leaves the map as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog.h"

class CVekGeaContext;
class CVekGeaSetupDialog;

// The controls of a recorder's template.
struct RecorderControls {
  int gearName;      // the name of the gear to record
  int recordButton;  // "Record and Next"
  int value;         // "Waiting to record", then the sampled value
  int progress;      // 0..5000 ms of the sample
  int help;          // "How to use"
  UINT helpText;
};

class CVekGeaRecorder : public CDialog {
 public:
  CVekGeaRecorder(UINT templateId, const RecorderControls& controls, CWnd* parent, CVekGeaSetupDialog* setup,
                  const CString& caption);

  // One host tick: the next sample while one is taken.
  virtual void OnHostTick() = 0;

 protected:
  static constexpr std::uint32_t kSampleTime = 5000;  // ms of host time per gear

  // The set-up dialog's edited map and its context.
  std::vector<std::uint16_t>& Edited() const;
  CVekGeaContext& Context() const;
  std::uint16_t GearName(std::int32_t gear) const;

  // OnInitDialog: caption, the help text, the first gear (currentGear) waiting to be recorded.
  void ShowFirstGear();
  // "Record and Next": the sample starts now.
  void StartSample();
  // The host time the sample has run; below 5000 ms the progress bar shows it and true is returned.
  bool StillSampling();
  void ShowValue(const CString& text);
  // The gear's value is recorded; the next gear waits (the neutral one skipped when asked), or
  // with every gear recorded the result is computed and the recorder ends with IDOK.
  void FinishGear(std::uint32_t value, bool skipNeutral);
  // The recorder ends with that result.
  virtual void EndRecording(int result);
  // Writes the result of the recorded values into the edited map.
  virtual void ComputeResult() = 0;

  // OK (hidden) ends the recorder only once every gear is recorded, so Enter before does nothing.
  void OnOK() override;

  CString title;
  CVekGeaSetupDialog* setupDialog;
  std::uint32_t gearCount;
  std::int32_t currentGear = 0;
  std::int32_t done = 0;
  std::int32_t sampling = 0;
  std::int32_t startTime = 0;
  std::vector<std::uint32_t> recorded;

 private:
  void ShowWaiting();
  const RecorderControls controls_;
};
