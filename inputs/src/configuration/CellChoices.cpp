/*
 * Builds the entries a cell editor offers for one measurement, each a label with its 32-bit value,
 * and marks the entry that matches the record. The table is only read, and each call looks at its
 * current records, so another measurement's channel or variable can shorten the list. The three
 * variable lists share one path: a locked variable becomes the sole entry, otherwise AddCandidates
 * filters the collected candidates.
 */
#include "configuration/CellChoices.h"

#include <algorithm>

#include "action_strings.h"
#include "core/CVekSenContext.h"
#include "inputs_strings.h"
#include "runtime/strings.h"

namespace {

bool Has(std::uint32_t bits, std::uint32_t any) { return (bits & any) != 0; }

// Teeth are the high byte of the flag word.
constexpr std::int32_t kMostTeeth = 0xFF;

// An index beyond the context's measurements allows no type, so Channels ends up with only its not
// connected entry.
std::uint32_t AllowedTypes(const CVekSenContext& ctx, std::size_t i) {
  return i < ctx.Count() ? ctx.measurements[i].allowedTypes : 0;
}

}  // namespace

CString CellChoices::Label(const char* name) const {
  CStringA label;
  ReadItemLabel(ctx_, name, label);
  return CString(label);
}

bool CellChoices::Restricted() const { return !ctx_.accessOk; }

bool CellChoices::Locked(std::size_t i, CStringA& name) const {
  // The order matters: resolving fills the name that IsProtected then checks. With access granted
  // neither call is made and the name stays unfilled.
  return Restricted() && ResolveVariableName(ctx_, VariableOf(table_.Record(i), ecu::kInputLow), name) &&
         IsProtected(ctx_, name);
}

bool CellChoices::LockedVariable(std::size_t i, Choices& choices) const {
  CStringA name;
  if (!Locked(i, name)) return false;
  choices.entries.push_back({Label(name), static_cast<std::uint32_t>(table_.Record(i).Pair(ecu::kInputLow))});
  return true;
}

// Appends to whatever the list already holds. Under restricted access guarded candidates are left
// out; a guarded current variable has already been handled by LockedVariable in the callers.
void CellChoices::AddCandidates(std::size_t i, VariablePart part, const std::vector<std::int32_t>& used,
                                Choices& choices) const {
  const std::int32_t current = table_.Record(i).Pair(ecu::kInputLow);
  const CandidateList& list = candidates_[part];
  for (std::size_t c = 0; c < list.names.size(); ++c) {
    const std::int32_t id = list.ids[c];
    if (std::count(used.begin(), used.end(), id) || (Restricted() && list.guarded[c])) continue;
    // The position is taken before the push and counts entries, not candidates: if the current
    // variable is candidate 2 and one earlier candidate was skipped, selected becomes 1.
    if (id == current) choices.selected = static_cast<int>(choices.entries.size());
    choices.entries.push_back({Label(list.names[c]), static_cast<std::uint32_t>(id)});
  }
}

Choices CellChoices::Channels(std::size_t i) const {
  Choices choices;
  const EcuRecord e = table_.Record(i);
  const std::uint32_t allowed = AllowedTypes(ctx_, i);
  const int current = ctx_.ChannelOf(e);
  // Only type bits that the channel has and the measurement allows remain. The test below is for
  // equality, so a mix of several bits does not lock the channel.
  const std::uint32_t use = ctx_.ChannelTypeMask(current) & allowed;
  // A measurement on calculation or transmission keeps a protected variable's channel.
  CStringA locked;
  if ((use == channel::kCalculation || use == channel::kTransmission) && Locked(i, locked)) {
    choices.entries.push_back({Label(ctx_.ChannelVariable(current)), e[ecu::kChannel]});
    return choices;
  }
  // Holds channel indexes, not codes, to match j in the loop below. A channel taken elsewhere is
  // withheld only if its type has a kInputsAndSpeed bit; others can be shared. The measurement's
  // own record is skipped so that its present channel stays on offer.
  std::vector<int> used;
  for (std::size_t k = 0; k < table_.Count(); ++k) {
    if (k == i) continue;
    const int j = ctx_.ChannelOf(table_.Record(k));
    const std::uint32_t mask = ctx_.ChannelTypeMask(j);
    if (Has(mask, allowed) && Has(mask, channel::kInputsAndSpeed)) used.push_back(j);
  }
  for (std::size_t j = 0; j < ctx_.channelTypes.size(); ++j) {
    const ChannelType& type = ctx_.channelTypes[j];
    if (!Has(type.mask, allowed) || std::count(used.begin(), used.end(), static_cast<int>(j))) continue;
    if (type.code == e[ecu::kChannel]) choices.selected = static_cast<int>(choices.entries.size());
    choices.entries.push_back({Label(type.variableName), type.code});
  }
  // Keeps the list from being empty. If no channel has the not connected code, the entry is still
  // offered, with an empty label.
  if (choices.entries.empty()) {
    const int none = ctx_.IndexOfChannelCode(ecu::kNotConnectedCode);
    CString text = none < 0 ? CString() : Label(ctx_.ChannelVariable(none));
    choices.entries.push_back({text, ecu::kNotConnectedCode});
  }
  return choices;
}

Choices CellChoices::Calculations(std::size_t i) const {
  Choices choices;
  if (LockedVariable(i, choices)) return choices;
  // Nothing is passed as used, so several measurements may take the same calculation variable.
  AddCandidates(i, VariablePart::Calculation, {}, choices);
  if (choices.entries.empty()) choices.entries.push_back({LoadResString(strings::kNoAvailableData), kNoVariable});
  return choices;
}

Choices CellChoices::Communications(std::size_t i) const {
  Choices choices;
  if (LockedVariable(i, choices)) return choices;
  std::vector<std::int32_t> used;
  const CandidateList& list = candidates_[VariablePart::Communication];
  for (std::size_t k = 0; k < table_.Count(); ++k) {
    const EcuRecord other = table_.Record(k);
    // Only a record on the transmission channel blocks its variable; an identifier left in a
    // record on another channel does not. Each communication candidate can thus serve one
    // measurement at a time.
    if (k != i && other[ecu::kChannel] == ecu::kTransmissionCode && list.Has(other.Pair(ecu::kInputLow)))
      used.push_back(other.Pair(ecu::kInputLow));
  }
  AddCandidates(i, VariablePart::Communication, used, choices);
  if (choices.entries.empty()) choices.entries.push_back({LoadResString(strings::kNoAvailableData), kNoVariable});
  return choices;
}

Choices CellChoices::LinesScales(std::size_t i) const {
  Choices choices;
  if (LockedVariable(i, choices)) return choices;
  // Comes first so that the scale can be removed, and candidates start at position 1. A locked
  // scale has returned above and is not offered this entry.
  choices.entries.push_back({LoadResString(strings::kNoLinesScaleData), kNoVariable});
  AddCandidates(i, VariablePart::LinesScale, {}, choices);
  return choices;
}

Choices CellChoices::ForcedInputs(std::size_t i) const {
  Choices choices;
  choices.entries = {{LoadResString(strings::kResistiveMeasurement), 0},
                     {LoadResString(strings::kAnalogicMeasurement), ecu::kForcedAnalogic}};
  // The positions follow the order of the two entries above: 1 is the analogic one.
  choices.selected = Has(table_.Record(i).Flags(), ecu::kForcedAnalogic) ? 1 : 0;
  return choices;
}

Choices CellChoices::SensorModes(std::size_t i) const {
  Choices choices;
  const EcuRecord e = table_.Record(i);
  const std::uint32_t mask = ctx_.ChannelMaskOf(e);
  const std::uint16_t mode = e.Flags() & ecu::kSensorMode;
  // The same constants are tested against the channel's mask here and the record's flags below. A
  // channel with neither bit gives an empty list, as there is no fallback entry.
  if (Has(mask, ecu::kHall)) choices.entries.push_back({LoadResString(strings::kHall), ecu::kHall});
  if (Has(mask, ecu::kInductive)) choices.entries.push_back({LoadResString(strings::kInductive), ecu::kInductive});
  for (std::size_t k = 0; k < choices.entries.size(); ++k)
    if (Has(mode, choices.entries[k].value)) choices.selected = static_cast<int>(k);  // both bits: inductive
  return choices;
}

Choices CellChoices::Teeth(std::size_t i) const {
  Choices choices;
  const std::uint16_t current = table_.Record(i).Teeth();
  // A limit of 300 is cut to 255, the most one byte holds; a limit of 0 gives an empty list.
  const std::int32_t most = std::min(ctx_.teethLimit, kMostTeeth);
  for (std::int32_t teeth = 1; teeth <= most; ++teeth) {
    CString text;
    text.Format(L"%u", static_cast<unsigned>(teeth));
    // Entries start at 1 tooth, so a count of 58 sits at position 57. A stored count of 0 or above
    // the limit matches no entry and leaves selected as it was.
    if (teeth == current) choices.selected = teeth - 1;
    choices.entries.push_back({text, static_cast<std::uint32_t>(teeth)});
  }
  return choices;
}
