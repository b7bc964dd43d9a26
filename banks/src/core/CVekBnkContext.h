// The Hoskel plug-in's state for one machine: the names of the tables and variables its bank
// configuration table gives, the tables last read, the rules of the configuration text, the map
// pairs with their own-write guards, and the state of the scale-input edit.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "config/BnkEntry.h"
#include "platform/cstring.h"
#include "runtime/host_access.h"
#include "runtime/machine_context.h"

class CVekCalMapDialog;

// Bits of the context's flags.
namespace bank_flags {
constexpr std::int32_t kConfigured = 0x01;
constexpr std::int32_t kLoading = 0x02;       // run and close, while they work
constexpr std::int32_t kApplyPending = 0x08;  // an option-word notice came during the edit
constexpr std::int32_t kEditRunning = 0x10;   // from the begin of the edit to the host's cancel
constexpr std::int32_t kResetWanted = 0x20;   // no edit of this plug-in asks for a machine reset
constexpr std::int32_t kOptionWritten = 0x40; // the edit wrote the option word since the run
}  // namespace bank_flags

class CVekBnkContext : public MachineContext {
 public:
  // Machines numbered below 8 send nothing to the machine after an own write.
  static constexpr std::int32_t kFirstRealMachine = 8;

  using MachineContext::MachineContext;

  // Only the machine title is asked when the context is created.
  bool ReadsGeneration() const override { return false; }

  void RunConfiguration(const char* name);
  void CloseConfiguration(const char* name);

  bool Has(std::int32_t bits) const { return (flags & bits) != 0; }
  bool Configured() const { return Has(bank_flags::kConfigured); }

  std::int32_t flags = 0;
  std::int32_t editInProgress = 0;  // from the begin of an edit until its dialog decided on the option word
  std::int32_t mapKind = -1;        // 1, 2, 256 or 512 while an edit runs
  CStringA runName;
  CStringA& editName = actionName;  // the name of the running edit
  CStringA sensorTableName, commandTableName, engineTableName, optionWordName;
  CVekCalMapDialog* editDialog = nullptr;  // the edit dialog whose modal loop runs innermost
  // The edits whose option word is being sent, in the order of their sends: the host reports the
  // transfers in that order.
  std::deque<CStringA> transfers;
  std::uint16_t optionWord = 0;            // the bank option word last read

  // One own-write guard per map pair and kind: set before the copy to the partner, taken by the
  // notice that copy causes.
  std::vector<std::int32_t> valGuards, titleGuards, helpGuards;
  NameArray firstMaps, secondMaps;  // the maps of each pair, same index
  // The first pair that names each map as its first or its second map, so that a notice finds
  // its pair at once however many pairs the table has.
  std::map<CStringA, std::size_t> firstIndex, secondIndex;

  std::vector<std::uint16_t> sensorTable, commandTable, engineTable;
  std::set<std::int32_t> sensorSet;  // identifiers of the measured sensors of sensorTable
  std::vector<std::unique_ptr<BnkEntry>> entries;

 private:
  void FailRun();
  // The rules and the pairs are dropped; the tables and their names stay.
  void DropConfiguration();
};
