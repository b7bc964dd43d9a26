// The entries the cell editor of the inputs configuration dialog offers for a measurement's cell,
// only the choices valid at that moment, each with the value its choice writes, and the entry
// of the record's current value.
#pragma once

#include <cstdint>
#include <vector>

#include "configuration/CandidateLists.h"
#include "configuration/EditedTable.h"
#include "platform/cstring.h"

class CVekSenContext;

// What the editor edits, and so which record words a choice writes.
enum class EditorKind {
  Channel = 0,      // word 2 (and word 3 when the channel mask changes)
  Variable = 1,     // words 4, 5: the calculation or communication variable
  ForcedInput = 2,  // word 3 bit 7
  SensorMode = 3,   // word 3 bits 6-7
  Teeth = 4,        // high byte of word 3
  LinesScale = 5,   // words 4, 5
};

struct Choice {
  CString text;
  std::uint32_t value;
};

struct Choices {
  std::vector<Choice> entries;
  int selected = 0;
};

// The none value of words 4, 5: low half 0, high half 0xFFFF.
constexpr std::uint32_t kNoVariable = 0xFFFF0000;

class CellChoices {
 public:
  CellChoices(CVekSenContext& ctx, const EditedTable& table, const CandidateLists& candidates)
      : ctx_(ctx), table_(table), candidates_(candidates) {}

  // The channel types the measurement may use that no other measurement's input or speed channel
  // takes; "not connected" when there is none.
  Choices Channels(std::size_t i) const;
  Choices Calculations(std::size_t i) const;
  // The communication variables no other measurement on transmission uses.
  Choices Communications(std::size_t i) const;
  Choices LinesScales(std::size_t i) const;
  Choices ForcedInputs(std::size_t i) const;
  Choices SensorModes(std::size_t i) const;
  Choices Teeth(std::size_t i) const;

 private:
  // A user of restricted access may not move the measurement away from its current variable
  // (words 4, 5) when that one is protected; its name.
  bool Locked(std::size_t i, CStringA& name) const;
  // The one entry of that variable, when it is locked.
  bool LockedVariable(std::size_t i, Choices& choices) const;
  // The candidates of the list in host order, but those of the used identifiers and, for a user
  // of restricted access, the protected ones; the entry of the current variable selected.
  void AddCandidates(std::size_t i, VariablePart part, const std::vector<std::int32_t>& used, Choices& choices) const;
  CString Label(const char* name) const;
  bool Restricted() const;

  CVekSenContext& ctx_;
  const EditedTable& table_;
  const CandidateLists& candidates_;
};
