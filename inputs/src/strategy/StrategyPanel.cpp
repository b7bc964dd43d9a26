/*
 * Shows and edits the error strategy of one selected measurement directly in the dialog's table.
 * ShowReplacementStrategy selects the measurement, settles its channel mask and replacement
 * choice, then calls ShowActivationStrategy, which picks the trigger, its ranges and the limits.
 * The user's handlers write the record words and, for a new choice in a combo, rebuild the panel
 * from them. Showing is not read-only: it clears choices that no longer apply and clamps values
 * into their ranges. The handlers that take a measurement from the selection need
 * ShowReplacementStrategy to have run first.
 */
#include "strategy/StrategyPanel.h"

#include <algorithm>

#include "action_resource.h"
#include "action_strings.h"
#include "configuration/CVekCalSenDialog.h"
#include "core/CVekSenContext.h"
#include "platform/controls.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"
#include "runtime/value_range.h"

namespace {

// True when at least one of the bits is set, so a mask of several bits such as kNoOwnLimits asks
// for either kind, not for both.
bool Has(std::uint32_t bits, std::uint32_t any) { return (bits & any) != 0; }

constexpr std::uint16_t kLambda = 2;  // strategy bits of a lambda (richness) measurement
constexpr std::uint16_t kNoneHigh = 0xFFFF;
constexpr std::uint16_t kAnalogueLimit = 5000;  // millivolts
constexpr std::uint16_t kLambdaMovement = 1000;
constexpr std::uint16_t kLambdaOffset = 0x8000;
// Channels whose measurement has no limits of its own: automatic, the input channels of mask 0x100.
constexpr std::uint32_t kNoOwnLimits = 0x1100;
// Entries of the replacement combo before the replacement candidates, of the activation combo
// before the activation candidates.
constexpr int kStandardEntry = 0, kFixedValueEntry = 1, kFirstReplacement = 2, kFirstActivation = 1;

CComboBox& Combo(CWnd& dialog, int id) { return *static_cast<CComboBox*>(dialog.GetDlgItem(id)); }
CSliderCtrl& Track(CWnd& dialog, int id) { return *static_cast<CSliderCtrl*>(dialog.GetDlgItem(id)); }

CString Label(CVekSenContext& ctx, const char* name) {
  CStringA label;
  return ReadItemLabel(ctx, name, label) ? CString(label) : LoadResString(strings::kNoData);
}

// The host's range of the variable, when it gives one.
void ReadRange(CVekSenContext& ctx, const char* name, WordRange& range) {
  // An unknown or reversed range leaves the caller's range as it was.
  const ValueRange read = ReadVariableRange(ctx, name);
  if (read.known) range.Set(read.minimum, read.maximum);
}

// Saturates instead of wrapping: -5 becomes 0 and 70000 becomes 65535, where a plain cast would
// give 4464.
std::uint16_t ToWord(std::int64_t value) {
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value, 0, 0xFFFF));
}

}  // namespace

// std::clamp needs minimum <= maximum. The default range has it and Set keeps it.
std::uint16_t WordRange::Clamp(std::uint16_t value) const { return std::clamp(value, minimum, maximum); }

bool WordRange::Set(std::int64_t low, std::int64_t high) {
  // The order is tested on the 64-bit values, before saturation could hide a reversed pair: 80000
  // to 70000 is refused, although both ends would become 65535. Saturation keeps the order of an
  // accepted pair, so -40 to 70000 becomes 0 to 65535.
  if (low > high) return false;
  minimum = ToWord(low);
  maximum = ToWord(high);
  return true;
}

CVekSenContext& StrategyPanel::Context() const { return dialog_.Context(); }
EditedTable& StrategyPanel::Table() const { return dialog_.Table(); }
// A reference into the table: assigning to it edits the record at once. It needs a selected
// measurement, because Index() turns -1 into a huge index.
std::uint16_t& StrategyPanel::Word(int k) const { return Table().At(Index(), k); }
std::int32_t StrategyPanel::Variable(int k) const { return VariableOf(Table().Record(Index()), k); }

std::uint16_t StrategyPanel::Strategy() const {
  return static_cast<std::uint16_t>(Context().MeasurementRoleFlags(selected_) & role::kErrorStrategy);
}

void StrategyPanel::SetControl(int id, bool enabled) const { dialog_.GetDlgItem(id)->EnableWindow(enabled); }
void StrategyPanel::SetText(int id, const CString& text) const { dialog_.GetDlgItem(id)->SetWindowText(text); }

void StrategyPanel::ShowReplacementStrategy(int measurement) {
  // Set first, because Index(), Word() and Strategy() all read it.
  selected_ = measurement;
  CVekSenContext& ctx = Context();
  // The choice is -1 only before the first showing, so the title is widened once.
  if (replacementChoice_ == -1) {
    // The title takes the place of the line to its right.
    CWnd* line = dialog_.GetDlgItem(IDC_STRATEGY_LINE_RIGHT);
    CWnd* title = dialog_.GetDlgItem(IDC_STRATEGY_TITLE);
    CRect lineRect, titleRect;
    line->GetWindowRect(&lineRect);
    title->GetWindowRect(&titleRect);
    // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's
    // client coordinates.
    dialog_.ScreenToClient(&lineRect);
    dialog_.ScreenToClient(&titleRect);
    line->ShowWindow(SW_HIDE);
    // The title keeps its left edge, top and height and grows to the line's right end: from left
    // 10 to right 300 it gets a width of 290.
    title->MoveWindow(titleRect.left, titleRect.top, lineRect.right - titleRect.left, titleRect.Height());
  }
  SetText(IDC_STRATEGY_TITLE, FormatResString(strings::kStrategyOn, Label(ctx, dialog_.VariableName(Index()))));

  const EcuRecord e = Table().Record(Index());
  const std::uint32_t roles = ctx.MeasurementRoleFlags(selected_);
  const int channelType = ctx.ChannelOf(e);
  std::uint16_t allowed = Strategy();
  mask_ = channelType < 0 ? channel::kNotConnected : ctx.ChannelTypeMask(channelType);
  // An automatic channel on a gear position allows no strategy at all, which leaves only the
  // standard entry below.
  if (Has(mask_, channel::kAutomatic) && Has(roles, role::kGearPosition)) allowed = 0;
  const CandidateList& calculations = dialog_.Candidates()[VariablePart::Calculation];
  // A calculation whose input is not among the candidates counts as not connected. Only the
  // panel's mask changes here, but the replacement is then cleared below as for any unconnected
  // channel.
  if (Has(mask_, channel::kCalculation) && !calculations.Has(e.Pair(ecu::kInputLow))) mask_ = channel::kNotConnected;

  // The entries offered: only the standard strategy, also the fixed value, or every candidate.
  const CandidateList& replacements = dialog_.Candidates()[VariablePart::Replacement];
  // The count includes the two leading entries: with 3 candidates it is 5, the candidates taking
  // positions 2 to 4.
  int entries = kFixedValueEntry + 1 + static_cast<int>(replacements.names.size());
  const int shortList = ctx.accessOk ? entries : kFixedValueEntry + 1;
  replacementChoice_ = kStandardEntry;
  replacementEnabled_ = true;
  if (Has(mask_, channel::kNotConnected) || allowed == 0) {
    entries = kStandardEntry + 1;
    replacementEnabled_ = false;
  } else {
    // Without access, a calculation on a protected variable can be looked at but not changed.
    if (!ctx.accessOk && Has(mask_, channel::kCalculation) && IsProtectedId(ctx, Variable(ecu::kInputLow)))
      replacementEnabled_ = false;
    const bool chosen = Has(e.Flags(), ecu::kReplacementChosen);
    // The low word tells the two kinds of replacement apart: not 0, the pair is a variable's id;
    // 0, the high word is the fixed value. Low 0 and high 1500 mean the fixed value 1500.
    if (chosen && e[ecu::kReplacementLow] != 0) {
      // Without access the full list stays, so that the chosen variable can be displayed, but the
      // combo is locked.
      if (!ctx.accessOk) replacementEnabled_ = false;
      const int at = replacements.PositionOf(e.Pair(ecu::kReplacementLow));
      // An id that is no longer a candidate leaves the standard entry chosen, and the block below
      // then removes it from the record.
      if (at >= 0) replacementChoice_ = kFirstReplacement + at;
    } else {
      if (chosen) replacementChoice_ = kFixedValueEntry;
      entries = shortList;
    }
  }
  // Brings the record in line with what is shown. Merely selecting a measurement can therefore
  // change the table, when its replacement is no longer possible.
  if (replacementChoice_ == kStandardEntry) {
    Word(ecu::kFlags) &= static_cast<std::uint16_t>(~ecu::kReplacementChosen);
    Table().ClearPair(Index(), ecu::kReplacementLow);
  }

  // Rebuilt at each showing, because the number of entries depends on the measurement and the
  // access level.
  CComboBox& combo = Combo(dialog_, IDC_REPLACEMENT);
  combo.ResetContent();
  combo.InsertString(-1, LoadResString(strings::kStandardStrategy));
  if (entries > kFixedValueEntry) combo.InsertString(-1, LoadResString(strings::kFixedValueSelection));
  for (int c = kFirstReplacement; c < entries; ++c)
    combo.InsertString(-1, Label(ctx, replacements.names[static_cast<std::size_t>(c - kFirstReplacement)]));
  combo.SetCurSel(replacementChoice_);
  combo.EnableWindow(replacementEnabled_);

  // While this is false the slider and spin handlers leave the fixed value alone. It turns true
  // only after the track holds this measurement's range and value.
  fixedActive_ = false;
  if (replacementChoice_ == kFixedValueEntry) {
    ReadRange(ctx, dialog_.VariableName(Index()), fixedRange_);
    SetTrack(IDC_FIXED_TRACK, fixedRange_, Word(ecu::kReplacementHigh), replacementEnabled_);
    SetControl(IDC_FIXED_SPIN, replacementEnabled_);
    SetControl(IDC_FIXED_VALUE, replacementEnabled_);
    ShowFixedValue(Word(ecu::kReplacementHigh));
    fixedActive_ = true;
  } else {
    // Back to the full word, so that the range of one measurement is not taken over by a later one
    // whose range the host does not give.
    fixedRange_ = WordRange();
    DisableValue(IDC_FIXED_TRACK, IDC_FIXED_SPIN, IDC_FIXED_VALUE);
  }
  // Comes last: the activation half reads the mask, the enabled state and the replacement flag
  // settled above.
  ShowActivationStrategy();
}

void StrategyPanel::DisableValue(int trackId, int spinId, int valueId) const {
  CSliderCtrl& track = Track(dialog_, trackId);
  track.EnableWindow(FALSE);
  track.SetRange(0, 0xFFFF, TRUE);
  track.SetPos(0);
  SetControl(spinId, false);
  SetText(valueId, L"");
  SetControl(valueId, false);
}

void StrategyPanel::SetTrack(int trackId, const WordRange& range, std::uint16_t& word, bool enabled) const {
  // The word is the record's own, so an out-of-range value is corrected in the table too: 6000 in
  // a range of 0 to 5000 becomes 5000.
  word = range.Clamp(word);
  CSliderCtrl& track = Track(dialog_, trackId);
  track.EnableWindow(enabled);
  // The range goes before the position, because a trackbar limits a new position to the range it
  // has at that moment.
  track.SetRange(range.minimum, range.maximum, TRUE);
  track.SetPos(word);
}

void StrategyPanel::ShowActivationStrategy() {
  CVekSenContext& ctx = Context();
  const CandidateList& activations = dialog_.Candidates()[VariablePart::Activation];
  CComboBox& combo = Combo(dialog_, IDC_ACTIVATION);
  // The activation candidates do not depend on the measurement, so this list is filled once, at
  // the first showing.
  if (activationChoice_ == -1) {
    combo.ResetContent();
    combo.InsertString(-1, LoadResString(strings::kStandardTrigger));
    for (const CStringA& name : activations.names) combo.InsertString(-1, Label(ctx, name));
  }
  activationChoice_ = 0;
  activationActive_ = false;
  std::uint16_t& flags = Word(ecu::kFlags);
  // Without a replacement there is nothing to activate: the activation variable is removed, the
  // limits go to the two ends of the word, 0 and 0xFFFF, and both tracks are disabled. The return
  // leaves activationActive_ false, so the handlers ignore these tracks.
  if (!Has(flags, ecu::kReplacementChosen)) {
    flags &= static_cast<std::uint16_t>(~ecu::kActivationByVariable);
    Table().ClearPair(Index(), ecu::kActivationLow);
    Word(ecu::kBlackOut) = 0;
    Word(ecu::kShortCircuit) = kNoneHigh;
    combo.SetCurSel(0);
    combo.EnableWindow(FALSE);
    trigger_ = -1;
    DisableValue(IDC_BLACKOUT_TRACK, IDC_BLACKOUT_SPIN, IDC_BLACKOUT_VALUE);
    DisableValue(IDC_SHORT_TRACK, IDC_SHORT_SPIN, IDC_SHORT_VALUE);
    SetText(IDC_BLACKOUT_TITLE, LoadResString(strings::kBlackOutError));
    SetText(IDC_BLACKOUT_NOTE, LoadResString(strings::kCustomBlackOut));
    SetText(IDC_SHORT_TITLE, LoadResString(strings::kShortCircuitError));
    SetText(IDC_SHORT_NOTE, LoadResString(strings::kCustomShortCircuit));
    return;
  }
  bool comboEnabled = replacementEnabled_, limitsEnabled = replacementEnabled_;
  if (Has(flags, ecu::kActivationByVariable)) {
    // An activation variable that is no longer a candidate falls back to the standard trigger, and
    // the next block clears its flag and id.
    const int at = activations.PositionOf(Table().Record(Index()).Pair(ecu::kActivationLow));
    if (at >= 0) activationChoice_ = kFirstActivation + at;
  }
  if (activationChoice_ == 0) {
    flags &= static_cast<std::uint16_t>(~ecu::kActivationByVariable);
    Table().ClearPair(Index(), ecu::kActivationLow);
    // Without access the standard trigger cannot be exchanged, yet its limits may stay adjustable.
    // With an activation variable both are locked.
    if (!ctx.accessOk) comboEnabled = false;
    const std::uint32_t roles = ctx.MeasurementRoleFlags(selected_);
    if (Has(mask_, kNoOwnLimits) || (Has(mask_, channel::kSpeed) && !Has(roles, role::kNoStatusTextsA)))
      limitsEnabled = false;
  } else if (!ctx.accessOk) {
    comboEnabled = limitsEnabled = false;
  }
  // Must precede the limits and their texts, which use the ranges, the trigger and the label it
  // sets.
  ChooseTrigger();
  combo.SetCurSel(activationChoice_);
  SetLimits(limitsEnabled);
  SetLimitTexts();
  activationActive_ = true;
  combo.EnableWindow(comboEnabled);
}

void StrategyPanel::ChooseTrigger() {
  CVekSenContext& ctx = Context();
  const EcuRecord e = Table().Record(Index());
  trigger_ = -1;
  // An activation variable comes first, then the input variable of a calculation. A lambda
  // calculation is left out, so it keeps -1 and its own limits and texts.
  if (activationChoice_ != 0) trigger_ = e.Pair(ecu::kActivationLow);
  else if (e[ecu::kChannel] == ecu::kCalculationCode && Strategy() != kLambda) trigger_ = e.Pair(ecu::kInputLow);
  triggerName_.Empty();
  if (trigger_ != -1) {
    triggerText_.Empty();
    if (!ResolveVariableName(ctx, trigger_, triggerName_)) return;
    ReadRange(ctx, triggerName_, blackOutRange_);
    // Both limits are values of the same trigger variable, so they share its range.
    shortCircuitRange_ = blackOutRange_;
    triggerText_ = Label(ctx, triggerName_);
    return;
  }
  const int channelType = ctx.ChannelOf(e);
  triggerText_ = channelType < 0 ? CString() : Label(ctx, ctx.ChannelVariable(channelType));
  // Without a trigger variable the channel decides. A lambda measurement gets 0 to 1000 for the
  // movement and the full word for the second limit; other channels that are not speed get 0 to
  // 5000 mV for both. Speed channels take the input frequency bounds or, without the role flag,
  // the full word, and ShowActivationStrategy has then disabled their limits.
  if (!Has(mask_, channel::kSpeed)) {
    const bool lambda = Strategy() == kLambda;
    blackOutRange_.Set(0, lambda ? kLambdaMovement : kAnalogueLimit);
    shortCircuitRange_.Set(0, lambda ? 0xFFFF : kAnalogueLimit);
  } else if (Has(ctx.MeasurementRoleFlags(selected_), role::kNoStatusTextsA)) {
    blackOutRange_.Set(ctx.minInputFrequency, ctx.maxInputFrequency);
    shortCircuitRange_.Set(ctx.minInputFrequency, ctx.maxInputFrequency);
  } else {
    blackOutRange_ = shortCircuitRange_ = WordRange();
  }
}

void StrategyPanel::SetLimits(bool enabled) {
  SetTrack(IDC_BLACKOUT_TRACK, blackOutRange_, Word(ecu::kBlackOut), enabled);
  SetControl(IDC_BLACKOUT_SPIN, enabled);
  // The label is enabled or disabled before its value is shown, because the text functions return
  // an empty text for a disabled label.
  SetControl(IDC_BLACKOUT_VALUE, enabled);
  ShowBlackOutValue(Word(ecu::kBlackOut));
  SetTrack(IDC_SHORT_TRACK, shortCircuitRange_, Word(ecu::kShortCircuit), enabled);
  SetControl(IDC_SHORT_SPIN, enabled);
  SetControl(IDC_SHORT_VALUE, enabled);
  ShowShortCircuitValue(Word(ecu::kShortCircuit));
}

void StrategyPanel::SetLimitTexts() {
  // Only a lambda measurement judged by its own input has these texts. With an activation variable
  // its limits are values of that variable, as for the other measurements.
  if (Strategy() == kLambda && trigger_ == -1) {
    SetText(IDC_BLACKOUT_TITLE, LoadResString(strings::kLambdaBlackOutError));
    SetText(IDC_BLACKOUT_NOTE, LoadResString(strings::kRichnessMovement));
    SetText(IDC_SHORT_TITLE, LoadResString(strings::kLambdaShortCircuitError));
    SetText(IDC_SHORT_NOTE, LoadResString(strings::kMovementGapTime));
    return;
  }
  const bool byVariable = activationChoice_ != 0;
  SetText(IDC_BLACKOUT_TITLE, LoadResString(strings::kBlackOutError));
  SetText(IDC_SHORT_TITLE, LoadResString(strings::kShortCircuitError));
  SetText(IDC_BLACKOUT_NOTE,
          FormatResString(byVariable ? strings::kTriggerBlackOutLimit : strings::kInputBlackOutLimit, triggerText_));
  SetText(IDC_SHORT_NOTE, FormatResString(byVariable ? strings::kTriggerShortCircuitLimit
                                                     : strings::kInputShortCircuitLimit,
                                          triggerText_));
}

// The host formats the raw word as a value of the measured variable, since a fixed value stands in
// for that variable.
void StrategyPanel::ShowFixedValue(std::uint16_t value) const {
  CString text;
  FormatItemValue(Context(), dialog_.VariableName(Index()), value, text, 0, 0);
  SetText(IDC_FIXED_VALUE, text);
}

// A limit's text: the trigger variable's display text of the value, else the value itself.
CString StrategyPanel::LimitText(int valueId, std::uint16_t value) const {
  CString text;
  if (!dialog_.GetDlgItem(valueId)->IsWindowEnabled()) return text;
  if (trigger_ != -1) FormatItemValue(Context(), triggerName_, value, text, 0, 0);
  else text.Format(L"%u", static_cast<unsigned>(value));
  return text;
}

// A lambda measurement shows its own display text of the minimum movement, without the sign the
// host puts before it.
void StrategyPanel::ShowBlackOutValue(std::uint16_t value) const {
  // Anything but an enabled lambda limit on its own input is shown like the short-circuit limit.
  if (trigger_ != -1 || Strategy() != kLambda || !dialog_.GetDlgItem(IDC_BLACKOUT_VALUE)->IsWindowEnabled())
    return SetText(IDC_BLACKOUT_VALUE, LimitText(IDC_BLACKOUT_VALUE, value));
  CStringA lambda;
  // The offset is the middle of the word, so a movement of 250 is formatted as 33018. TrimLeft
  // comes before Mid(1) so that the sign is dropped and not a leading blank.
  FormatItemValueFlagged(1, Context(), dialog_.VariableName(Index()), value + kLambdaOffset, lambda, 0, 0);
  SetText(IDC_BLACKOUT_VALUE, CString(lambda.TrimLeft().Mid(1)));
}

void StrategyPanel::ShowShortCircuitValue(std::uint16_t value) const {
  SetText(IDC_SHORT_VALUE, LimitText(IDC_SHORT_VALUE, value));
}

void StrategyPanel::OnReplacementChoice() {
  const int s = Combo(dialog_, IDC_REPLACEMENT).GetCurSel();
  // Choosing the same entry again must not go further: it would reset an adjusted fixed value to
  // the default.
  if (s == replacementChoice_ || selected_ < 0) return;
  replacementChoice_ = s;
  std::uint16_t& flags = Word(ecu::kFlags);
  if (s == kStandardEntry) {
    flags &= static_cast<std::uint16_t>(~ecu::kReplacementChosen);
    Table().ClearPair(Index(), ecu::kReplacementLow);
  } else if (s == kFixedValueEntry) {
    flags |= ecu::kReplacementChosen;
    std::int32_t value = 0;  // a default the host cannot give: the bottom of the range
    ReadItemDefault(Context(), dialog_.VariableName(Index()), value);
    // The low word 0 marks the pair as a fixed value for ShowReplacementStrategy. The default is
    // only fitted to the word here; the rebuild clamps it into the variable's range.
    Word(ecu::kReplacementLow) = 0;
    Word(ecu::kReplacementHigh) = ToWord(value);
  } else {
    flags |= ecu::kReplacementChosen;
    const CandidateList& replacements = dialog_.Candidates()[VariablePart::Replacement];
    // Combo position 2 is the first candidate, so position 4 takes ids[2]. The ids and names must
    // keep the same order.
    const std::int32_t id = replacements.ids.at(static_cast<std::size_t>(s - kFirstReplacement));
    Table().SetPair(Index(), ecu::kReplacementLow, id);
  }
  // Runs on the changed record. The rebuild then follows from the same record and also renews the
  // activation half, which depends on the replacement flag.
  dialog_.Revalidate();
  ShowReplacementStrategy(selected_);
}

// Puts the combo back on the choice in force, whatever entry the list was left on when it closed.
void StrategyPanel::OnReplacementClosed() { Combo(dialog_, IDC_REPLACEMENT).SetCurSel(replacementChoice_); }

void StrategyPanel::OnActivationChoice() {
  const int s = Combo(dialog_, IDC_ACTIVATION).GetCurSel();
  if (s == activationChoice_ || selected_ < 0) return;
  std::uint16_t& flags = Word(ecu::kFlags);
  // Dropping the flag is enough; ShowActivationStrategy then clears the variable's id.
  if (s == 0) {
    flags &= static_cast<std::uint16_t>(~ecu::kActivationByVariable);
  } else {
    flags |= ecu::kActivationByVariable;
    const CandidateList& activations = dialog_.Candidates()[VariablePart::Activation];
    Table().SetPair(Index(), ecu::kActivationLow, activations.ids.at(static_cast<std::size_t>(s - kFirstActivation)));
  }
  ShowActivationStrategy();
}

void StrategyPanel::OnActivationClosed() { Combo(dialog_, IDC_ACTIVATION).SetCurSel(activationChoice_); }

void StrategyPanel::OnStrategySlider(int trackId) {
  // The position needs no clamping, because SetTrack gave the track the same range as the word,
  // which also lies within 16 bits.
  const auto position = static_cast<std::uint16_t>(Track(dialog_, trackId).GetPos());
  if (trackId == IDC_FIXED_TRACK && fixedActive_) {
    Word(ecu::kReplacementHigh) = position;
    ShowFixedValue(position);
  } else if (trackId == IDC_BLACKOUT_TRACK && activationActive_) {
    Word(ecu::kBlackOut) = position;
    ShowBlackOutValue(position);
  } else if (trackId == IDC_SHORT_TRACK && activationActive_) {
    Word(ecu::kShortCircuit) = position;
    ShowShortCircuitValue(position);
  }
}

void StrategyPanel::OnStrategySpin(int spinId, int delta) {
  struct Step {
    int spin, track, word;
    const WordRange& range;
    bool active;
  };
  // Ties each spin control to its track, record word and range, so that one loop serves all three.
  // The ranges are references to the members, not copies.
  const Step steps[] = {{IDC_FIXED_SPIN, IDC_FIXED_TRACK, ecu::kReplacementHigh, fixedRange_, fixedActive_},
                        {IDC_BLACKOUT_SPIN, IDC_BLACKOUT_TRACK, ecu::kBlackOut, blackOutRange_, activationActive_},
                        {IDC_SHORT_SPIN, IDC_SHORT_TRACK, ecu::kShortCircuit, shortCircuitRange_, activationActive_}};
  for (const Step& step : steps) {
    if (step.spin != spinId || !step.active) continue;
    std::uint16_t& word = Word(step.word);
    // A negative delta raises the value and a positive one lowers it, by one whatever its size. At
    // the end of the range, such as 5000 of 0 to 5000, nothing is written or redrawn.
    if (delta < 0 && word < step.range.maximum) ++word;
    else if (delta > 0 && word > step.range.minimum) --word;
    else return;
    if (step.word == ecu::kReplacementHigh) ShowFixedValue(word);
    else if (step.word == ecu::kBlackOut) ShowBlackOutValue(word);
    else ShowShortCircuitValue(word);
    // The track follows the word, so that a later drag starts from the stepped value.
    Track(dialog_, step.track).SetPos(word);
  }
}
