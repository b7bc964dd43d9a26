#include "notices/CommandNotices.h"

#include "config/CommandTable.h"
#include "config/SyncPulseLimit.h"
#include "core/CVekCmdContext.h"
#include "notices/Analysis.h"
#include "runtime/host_access.h"
#include "runtime/type_codes.h"

namespace {

constexpr std::uint32_t kSuspended = 0x1;
constexpr std::uint32_t kChangedWhileSuspended = 0x2;

// The words a record gets back from its last check: the mode and the peak-and-hold settings.
constexpr std::size_t kRestoredWords[] = {kRecordMode, kRecordPeakDuration, kRecordPeakCurrent, kRecordHoldCurrent};

// The record's mode cannot stand: a mode the output lacks, more than one mode, or no forced
// peak-and-hold on an output that forces it.
bool HasBadMode(const std::vector<std::uint16_t>& record, std::uint32_t hardware) {
  std::uint32_t mode = record[kRecordMode];
  std::uint32_t chosen = mode & ~0x1u;
  return (chosen & ~hardware) != 0 || CountBits16(static_cast<std::int32_t>(chosen)) > 1 ||
         ((hardware & 0x0400) && !(mode & 0x0400));
}

bool IsWholeRecord(const std::vector<std::uint16_t>& record) { return record.size() == kRecordWords; }

// Writes the checked mode of command i back when the record changed to a bad one; false when
// the configuration closed during the write's report.
bool RestoreMode(CVekCmdContext& ctx, std::size_t i) {
  if (i >= ctx.checkedRecords.size() || i >= ctx.descriptors.size() || ctx.descriptors[i].size() <= kDescriptorHardware)
    return true;
  std::vector<std::uint16_t>& record = ctx.records[i];
  const std::vector<std::uint16_t>& checked = ctx.checkedRecords[i];
  auto hardware = static_cast<std::uint32_t>(ctx.descriptors[i][kDescriptorHardware]);
  if (!IsWholeRecord(record) || !IsWholeRecord(checked) || !HasBadMode(record, hardware)) return true;
  for (std::size_t w : kRestoredWords) record[w] = checked[w];
  const std::vector<std::uint16_t> words = record;
  std::uint32_t serial = ctx.Serial();
  ctx.state |= CVekCmdContext::kOwnRecordWrite;
  // A write the host refuses causes no notice to swallow.
  if (!WriteDataWords(ctx, ctx.variableNames[i], words) && ctx.SameConfiguration(serial))
    ctx.state &= ~CVekCmdContext::kOwnRecordWrite;
  return ctx.SameConfiguration(serial);
}

}  // namespace

void OnCommandVariableChanged(CVekCmdContext& ctx, const char* name) {
  if (!ctx.Configured()) return;
  std::int32_t i = ctx.FindCommandByVariable(name);
  if (i == -1) return;
  if (ctx.suspendBits & kSuspended) ctx.suspendBits |= kChangedWhileSuspended;
  if (ctx.state & CVekCmdContext::kOwnRecordWrite) {
    ctx.state &= ~CVekCmdContext::kOwnRecordWrite;
    return;
  }
  const CStringA variable = name;
  std::uint32_t serial = ctx.Serial();
  std::int32_t valid = 0;
  if (!ReadItemValue(ctx, variable, valid) || valid == 0 || !ctx.SameConfiguration(serial)) return;
  std::vector<std::uint16_t> record;
  if (!ReadDataWords(ctx, variable, record) || !ctx.SameConfiguration(serial)) return;
  if (static_cast<std::size_t>(i) >= ctx.records.size()) return;
  ctx.records[static_cast<std::size_t>(i)] = std::move(record);
  AnalyseOrDefer(ctx);
}

void SuspendAnalysis(CVekCmdContext& ctx) {
  if (ctx.Configured()) ctx.suspendBits = kSuspended;
}

void ResumeAnalysis(CVekCmdContext& ctx) {
  if (!ctx.Configured() || !(ctx.suspendBits & kSuspended)) return;
  ctx.suspendBits &= ~kSuspended;
  if (ctx.suspendBits & kChangedWhileSuspended) {
    for (std::size_t i = 0; i < ctx.CommandCount(); ++i)
      if (!RestoreMode(ctx, i)) return;
  }
  AnalyseOrDefer(ctx);
}

void OnEngineTableChanged(CVekCmdContext& ctx) {
  if (!ctx.Configured()) return;
  std::uint32_t serial = ctx.Serial();
  UpdateSyncPulseLimit(ctx);
  if (ctx.SameConfiguration(serial)) AnalyseOrDefer(ctx);
}
