// The error strategy panel of the inputs configuration dialog: for the measurement selected in
// one of the lists, what replaces it when the ECU detects an error (the standard strategy, a
// fixed value or a replacement variable) and what detects the error (the standard trigger or an
// activation variable), with the black-out and short-circuit limits. It edits the measurement's
// record words 3 and 6 to 11 in the dialog's table; what it offers and enables follows the
// measurement's role flags, its channel, its variables and the user's access level.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

class CVekCalSenDialog;
class CVekSenContext;
class EditedTable;

// The values a record word may take between two bounds of the host's 32-bit values, brought
// into the word's 0..0xFFFF.
struct WordRange {
  std::uint16_t minimum = 0, maximum = 0xFFFF;
  std::uint16_t Clamp(std::uint16_t value) const;
  // The bounds brought into 0..0xFFFF; false (the range unchanged) when the minimum is above the
  // maximum, which is no range.
  bool Set(std::int64_t low, std::int64_t high);
};

class StrategyPanel {
 public:
  explicit StrategyPanel(CVekCalSenDialog& dialog) : dialog_(dialog) {}

  // Selects the measurement and rebuilds the whole panel.
  void ShowReplacementStrategy(int measurement);
  // Rebuilds the activation half.
  void ShowActivationStrategy();

  // The user's steps in the panel.
  void OnReplacementChoice();
  void OnReplacementClosed();
  void OnActivationChoice();
  void OnActivationClosed();
  void OnStrategySlider(int trackId);
  void OnStrategySpin(int spinId, int delta);

  int Selected() const { return selected_; }

 private:
  CVekSenContext& Context() const;
  EditedTable& Table() const;
  std::size_t Index() const { return static_cast<std::size_t>(selected_); }
  std::uint16_t& Word(int k) const;
  std::uint16_t Strategy() const;  // the role flags' error strategy bits
  std::int32_t Variable(int k) const;
  void SetControl(int id, bool enabled) const;
  void SetText(int id, const CString& text) const;

  // A value's trackbar at 0 of 0..0xFFFF, its up-down control and its empty label, all disabled.
  void DisableValue(int trackId, int spinId, int valueId) const;
  CString LimitText(int valueId, std::uint16_t value) const;
  void ShowFixedValue(std::uint16_t value) const;
  void ShowBlackOutValue(std::uint16_t value) const;
  void ShowShortCircuitValue(std::uint16_t value) const;
  // The variable that triggers the error and so whose display text the limits take; none (-1)
  // when the measurement's own input does.
  void ChooseTrigger();
  void SetLimits(bool enabled);
  void SetLimitTexts();
  // The range of the trackbar, the word clamped into it and the trackbar at its value.
  void SetTrack(int trackId, const WordRange& range, std::uint16_t& word, bool enabled) const;

  CVekCalSenDialog& dialog_;
  int selected_ = -1;
  int replacementChoice_ = -1;  // -1 until the panel was first shown
  int activationChoice_ = -1;
  WordRange fixedRange_, blackOutRange_, shortCircuitRange_;
  bool fixedActive_ = false, activationActive_ = false;
  std::uint32_t mask_ = 0;       // of the measurement's channel, as the panel sees it
  bool replacementEnabled_ = false;
  std::int32_t trigger_ = -1;    // the trigger variable, -1 for none
  CStringA triggerName_;
  CString triggerText_;          // its label, or the channel's
};
