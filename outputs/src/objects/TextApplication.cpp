#include "objects/TextApplication.h"

#include "core/CVekCmdContext.h"
#include "objects/TextConditions.h"
#include "runtime/host_access.h"

namespace {

// The answers of FindDlgEntry about a value of a dialog item.
constexpr std::int32_t kValueAbsent = -1;
constexpr std::int32_t kValueRemovable = 0;

class TextApplication {
 public:
  explicit TextApplication(CVekCmdContext& ctx) : ctx_(ctx), serial_(ctx.Serial()) {}

  bool Open() const { return ctx_.SameConfiguration(serial_); }

  void Run() {
    if (!EveryCommandChecked(ctx_)) return;
    const CommandCodes codes = CommandCodesOf(ctx_);
    // Without a usable sensor table every sensor condition holds.
    SensorTypeMap sensors;
    bool usable = IsSensorTableUsable(ctx_);
    if (!Open()) return;
    if (usable) sensors = SensorTypeMap(ctx_.sensorHeaderWords);
    for (std::size_t e = 0; e < ctx_.configEntries.size(); ++e) {
      const CmdTextEntry& entry = *ctx_.configEntries[e];
      if (!Apply(entry, IsTextEntryActive(entry, codes, sensors, ctx_.banksHeaderValue))) return;
    }
  }

 private:
  bool Apply(const CmdTextEntry& entry, std::int32_t active) {
    return SendAll(EnableFncItem, entry.fncNames, active) && SendAll(EnableSupItem, entry.supNames, active) &&
           SendAll(SetDataEnabled, entry.datNames, active) && SwitchDialogValues(entry, active);
  }

  bool SendAll(std::int32_t code, const NameArray& names, std::int32_t value) {
    for (const CStringA& name : names) {
      SendIntRequest(ctx_, code, name, value);
      if (!Open()) return false;
    }
    return true;
  }

  // The k-th dialog item takes the entry's k-th value; one the host does not know, or one
  // without a value, switches nothing.
  bool SwitchDialogValues(const CmdTextEntry& entry, std::int32_t active) {
    for (std::size_t k = 0; k < entry.dlgNames.size(); ++k) {
      std::optional<std::int32_t> value = entry.DlgValue(k);
      if (!entry.dlgKnown[k] || !value) continue;
      if (!SwitchDialogValue(entry.dlgNames[k], *value, active)) return false;
    }
    return true;
  }

  // On: the value is added unless the item has it (also when the question failed). Off: it is
  // removed when the item says it may be.
  bool SwitchDialogValue(const CStringA& item, std::int32_t value, std::int32_t active) {
    std::int32_t found = kValueAbsent;
    bool answered = ExchangeIntRequest(ctx_, FindDlgEntry, item, value, found);
    if (!Open()) return false;
    if (active && (!answered || found == kValueAbsent)) SendPairRequest(ctx_, AddDlgEntry, item, value, 0);
    if (!active && answered && found == kValueRemovable) SendIntRequest(ctx_, RemoveDlgEntry, item, value);
    return Open();
  }

  CVekCmdContext& ctx_;
  std::uint32_t serial_;
};

}  // namespace

void ApplyCommandConfiguration(CVekCmdContext& ctx) { TextApplication(ctx).Run(); }
