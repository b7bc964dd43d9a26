#include "check/CommandAnalysis.h"

#include "check/CommandCheck.h"
#include "check/CommandDescription.h"
#include "check/Homogeneity.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "objects/CommandObjects.h"
#include "objects/LiveMachineSync.h"
#include "objects/PidObjects.h"
#include "objects/TextApplication.h"
#include "runtime/config_tables.h"
#include "runtime/host_access.h"

namespace {

constexpr std::uint32_t kSuspended = 0x1;

// Per command: its code when its check passed, else 1; its variable's identifier.
void AppendSummaryEntry(std::vector<std::uint16_t>& summary, std::uint16_t code, std::int32_t id) {
  auto bits = static_cast<std::uint32_t>(id);
  summary.insert(summary.end(), {code, static_cast<std::uint16_t>(bits & 0xFFFF), static_cast<std::uint16_t>(bits >> 16)});
}

// The last check of command i passed a whole record: a notice during one of the check's boxes may
// have had the record read again and judged in another form.
bool PassedWholeRecord(const CVekCmdContext& ctx, std::size_t i) {
  return ctx.status[i] == kValid && ctx.checkedRecords[i].size() == kRecordWords;
}

}  // namespace

int AnalyseCommands(CVekCmdContext& ctx) {
  if (ctx.suspendBits & kSuspended) return 1;
  std::uint32_t serial = ctx.Serial();
  int result = 1;
  std::vector<std::uint16_t> summary{0};
  summary.reserve(1 + CommandConfigTable::kEntryWords * ctx.CommandCount());
  for (std::size_t i = 0; i < ctx.CommandCount(); ++i) {
    bool passed = CheckCommand(ctx, i) != 0;
    if (!ctx.SameConfiguration(serial)) return 0;
    passed = passed && PassedWholeRecord(ctx, i);
    std::uint16_t code = passed ? ctx.checkedRecords[i][kRecordCode] : std::uint16_t{1};
    AppendSummaryEntry(summary, code, ctx.variableIds[i]);
    if (!passed) result = 0;
  }
  summary[0] = static_cast<std::uint16_t>(summary.size() * 2);
  WriteDataWords(ctx, ctx.summaryName, summary);
  if (!ctx.SameConfiguration(serial)) return 0;
  if (!CheckCommandsHomogeneity(ctx)) result = 0;
  UpdateThrottleFlags(ctx);
  UpdateCamshaftDelayFlags(ctx);
  for (std::size_t i = 0; i < ctx.CommandCount(); ++i) {
    DescribeCommand(ctx, i);
    if (!ctx.SameConfiguration(serial)) return 0;
    ResolveCommandObjects(ctx, i);
    if (!ctx.SameConfiguration(serial)) return 0;
  }
  for (void (*update)(CVekCmdContext&) : {ApplyCommandConfiguration, UpdateCamshaftPidObjects, UpdateMotorPidObjects}) {
    update(ctx);
    if (!ctx.SameConfiguration(serial)) return 0;
  }
  // A reconciliation that had to wait completes once the commands and the sensor table allow.
  if (ctx.liveSyncPending) SyncLiveMachine(ctx);
  return result;
}
