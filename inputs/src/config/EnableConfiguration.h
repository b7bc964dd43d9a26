// The enable-configuration texts of the inputs. Each is a list of entries:
//   CN0..CN7 = value list   up to four conditions: a measurement (even keys) and the channel
//                           mask bits its channel must show (odd keys)
//   CN8 = value list        a host variable whose value must be non-zero
//   CN9 = value list        bits that must all be set in the option word
//   FNC, SUP, DAT = name    the items the entry switches, sends or refreshes
// A run of CN keywords opens an entry; its name keywords follow, and the next CN keyword after a
// name starts a new entry. The first text switches its items by their conditions and names the
// data sent on connection; the second chooses the resolution of the time texts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/enable_names.h"

class CVekSenContext;

struct EnableEntry : EnableNames {
  static constexpr int kConditions = 4;
  static constexpr int kRequiredVariable = 8;
  static constexpr int kRequiredOptionBits = 9;

  std::array<std::int32_t, 10> cn{};  // the value of each CN keyword, 0 when absent

  std::int32_t ConditionMeasurement(int k) const { return cn[static_cast<std::size_t>(2 * k)]; }
  std::int32_t ConditionMask(int k) const { return cn[static_cast<std::size_t>(2 * k + 1)]; }
  std::int32_t RequiredVariable() const { return cn[kRequiredVariable]; }
  std::int32_t RequiredOptionBits() const { return cn[kRequiredOptionBits]; }
};

using EnableEntries = std::vector<EnableEntry>;

// Replaces the entries by those of the text (read whole from the host; its block is freed here).
// On failure the list is left empty.
int ParseEnableConfiguration(MachineContext& ctx, ActionBlock& text, EnableEntries& entries);
// Condition k (0..3) of the entry holds: a measurement of that identifier is on a channel type
// its allowed types admit, whose mask has a bit of the condition's mask.
bool ConditionHolds(CVekSenContext& ctx, const EnableEntry& entry, int k);
// The entry's conditions, its required variable and its option bits are all met.
bool EntrySatisfied(CVekSenContext& ctx, const EnableEntry& entry);
// Switches the items of the first text on or off by their entries; only on a checked table.
void ApplyEnableConfiguration(CVekSenContext& ctx);
// The time resolution selector and the refresh of the data the second text names.
void ApplyResolutionConfiguration(CVekSenContext& ctx);
