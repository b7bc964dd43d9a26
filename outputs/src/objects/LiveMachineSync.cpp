#include "objects/LiveMachineSync.h"

#include <optional>

#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "objects/TextConditions.h"
#include "runtime/host_access.h"

namespace {

constexpr std::int32_t kVariableKind = 0;
// Items whose identifier has more in its high 16 bits are not sent to the machine.
constexpr std::uint32_t kHighestSentPage = 3;

class LiveMachineSync {
 public:
  explicit LiveMachineSync(CVekCmdContext& ctx) : ctx_(ctx), serial_(ctx.Serial()) {}

  void Run() {
    if (!EveryCommandValid(ctx_)) return Wait();
    const CommandCodes codes = CommandCodesOf(ctx_);
    bool usable = IsSensorTableUsable(ctx_);
    if (!Open()) return;
    if (!usable) return Wait();
    const SensorTypeMap sensors(ctx_.sensorHeaderWords);
    for (std::size_t e = 0; e < ctx_.configEntries.size(); ++e) {
      const CmdTextEntry& entry = *ctx_.configEntries[e];
      if (IsTextEntryActive(entry, codes, sensors, ctx_.banksHeaderValue) && !SendDataItems(entry)) return;
    }
    for (std::size_t i = 0; i < ctx_.CommandCount(); ++i)
      if (!SendCompanions(i)) return;
    ctx_.liveSyncPending = 0;
  }

 private:
  bool Open() const { return ctx_.SameConfiguration(serial_); }
  void Wait() { ctx_.liveSyncPending = 1; }

  bool SendDataItems(const CmdTextEntry& entry) {
    for (const CStringA& name : entry.datNames) {
      const CStringA item = name;  // the entry goes with a configuration closed during a box
      if (!SendIfUntransmitted(item, std::nullopt)) return false;
    }
    return true;
  }

  // The companions of the maps command i uses; their identifiers are known from the table.
  bool SendCompanions(std::size_t i) {
    if (i >= ctx_.map1CompanionIds.size() || i >= ctx_.map2CompanionIds.size()) return true;
    std::uint32_t objects = GetCommandInfo(kQueryObjects, ctx_, ctx_.RecordWord(i, kRecordCode));
    const std::int32_t id1 = ctx_.map1CompanionIds[i], id2 = ctx_.map2CompanionIds[i];
    const CStringA companion1 = ctx_.map1CompanionNames[i], companion2 = ctx_.map2CompanionNames[i];
    if (id1 != -1 && (objects & kFirstMapUsed) && !SendIfUntransmitted(companion1, id1)) return false;
    return id2 == -1 || !(objects & kSecondMapUsed) || SendIfUntransmitted(companion2, id2);
  }

  // The transmission test: a variable, of a low enough identifier, that the host has neither
  // flag 23 nor flag 24 of (an unreadable flag counts as set) is sent. False when the
  // configuration closed meanwhile.
  bool SendIfUntransmitted(const CStringA& item, std::optional<std::int32_t> knownId) {
    std::int32_t kind = -1;
    bool kindRead = ReadVariableKind(ctx_, item, kind);
    if (!Open()) return false;
    if (!kindRead || kind != kVariableKind) return true;
    std::int32_t id = knownId.value_or(0);
    if (!knownId) {
      bool idRead = ReadVariableId(ctx_, item, id);
      if (!Open()) return false;
      if (!idRead) return true;
    }
    if (static_cast<std::uint32_t>(id) >> 16 > kHighestSentPage) return true;
    std::int32_t flag23 = 1, flag24 = 1;
    ReadItemInt40023(ctx_, item, flag23);
    if (!Open()) return false;
    ReadItemInt40024(ctx_, item, flag24);
    if (!Open()) return false;
    if (flag23 == 0 && flag24 == 0) TriggerItemMode3(ctx_, item);
    return Open();
  }

  CVekCmdContext& ctx_;
  std::uint32_t serial_;
};

}  // namespace

void SyncLiveMachine(CVekCmdContext& ctx) { LiveMachineSync(ctx).Run(); }
