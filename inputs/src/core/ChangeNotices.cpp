#include "core/ChangeNotices.h"

#include "checks/HomogeneityCheck.h"
#include "checks/MapChecks.h"
#include "core/CVekSenContext.h"
#include "inputs_strings.h"
#include "core/ConnectionSends.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

bool Named(const CStringA& item, const char* name) { return name && item == name; }

// The host says that the notice is to be acted on.
bool Valid(CVekSenContext& ctx, const char* name) {
  std::int32_t valid = 0;
  return ReadItemValue(ctx, name, valid) && valid != 0;
}

// Clears the own-write bit; true when it was set.
bool SwallowEcho(CVekSenContext& ctx, std::uint32_t bit) {
  if (!(ctx.stateWord & bit)) return false;
  ctx.stateWord &= ~bit;
  return true;
}

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void OnInputsTableChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured() || !Named(ctx.ecuTableName, name) || SwallowEcho(ctx, state::kOwnEcuWrite)) return;
  if (!Valid(ctx, name) || !ctx.RereadInputsTable()) return;
  if (ctx.actionRunning) ctx.stateWord |= state::kCheckDeferred;
  else CheckInputsConfiguration(ctx);
}

void OnMirrorTableChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured() || !Named(ctx.mirrorTableName, name) || SwallowEcho(ctx, state::kOwnMirrorWrite)) return;
  if (Valid(ctx, name) && ctx.RereadMirrorTable()) WriteBackTable(ctx);
}

// A map being edited is checked once its editing ends.
void OnConversionMapChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured()) return;
  int i = ctx.IndexOfConversionMap(name);
  if (i < 0 || !Valid(ctx, name) || ctx.measurements[Index(i)].mapEditing != 0) return;
  if (ctx.RereadConversionMap(Index(i))) CheckConversionMap(ctx, Index(i));
}

// While the map has an edit copy, the live texts read the copy.
void OnMapEditChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured()) return;
  int i = ctx.IndexOfConversionMap(name);
  if (i < 0) return;
  std::int32_t editing = 0;
  if (ReadMapEditing(ctx, name, editing) && editing != 0) {
    Words copy;
    if (ReadMapEditWords(ctx, name, copy) && Index(i) < ctx.Count()) {
      ctx.measurements[Index(i)].mapData = std::move(copy);
      ctx.measurements[Index(i)].mapEditing = 1;
    }
    return;
  }
  if (Index(i) >= ctx.Count() || ctx.measurements[Index(i)].mapEditing != 1) return;
  ctx.measurements[Index(i)].mapEditing = 0;
  if (ctx.RereadConversionMap(Index(i))) CheckConversionMap(ctx, Index(i));
}

// The block of the running average map action is checked when that action is cancelled.
void OnAverageBlockChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured()) return;
  int i = ctx.IndexOfAverageBlock(name);
  if (i < 0 || !Valid(ctx, name) || !ctx.RereadAverageBlock(Index(i))) return;
  if (i == ctx.modMeasurement) ctx.stateWord |= state::kModCheckDeferred;
  else CheckAverageMap(ctx, Index(i));
}

// The measurement variable's state goes to its partner variable.
void OnMeasurementStateChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured()) return;
  int k = ctx.IndexOfMeasurementName(name);
  if (k < 0) return;
  const CStringA partner = ctx.measurements[Index(k)].partnerName;
  std::int32_t value = 0;
  if (ReadItemStateFlag(ctx, name, value)) WriteItemState(ctx, partner, value);
}

// The label of a calculation or transmission variable is the text of the measurement it feeds.
void OnTitleChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured() || !name) return;
  auto found = ctx.textVariables.find(CStringA(name));
  if (found == ctx.textVariables.end() || Index(found->second) >= ctx.Count()) return;
  std::size_t k = Index(found->second);
  int j = ctx.ChannelOf(ctx.Record(k));
  if (j < 0) return;
  std::uint32_t use = ctx.measurements[k].allowedTypes & ctx.ChannelTypeMask(j);
  std::uint32_t comment = 0;
  if (use & channel::kCalculation) comment = strings::kFromCalculation;
  else if (use & channel::kTransmission) comment = strings::kFromTransmission;
  else return;
  const CStringA textVariable = ctx.measurements[k].textName;
  CStringA label;
  ReadItemLabel(ctx, name, label);
  WriteItemComment(ctx, textVariable, LoadResStringA(comment));
  WriteDataText(ctx, textVariable, label);
}

void OnReferenceChanged(CVekSenContext& ctx, const char* name) {
  if (ctx.Configured() && Valid(ctx, name)) ApplyEnableConfiguration(ctx);
}

// While the check writes the summary table, the option word's send only waits.
void OnOptionWordChanged(CVekSenContext& ctx, const char* name) {
  if (!ctx.Configured() || !Named(ctx.optionWordName, name) || !Valid(ctx, name)) return;
  bool mayPend = ctx.RealMachine() && !ctx.connectionSendPending;
  if (ctx.stateWord & state::kWritingSummary) {
    if (mayPend) ctx.optionSendPending = 1;
    return;
  }
  if (mayPend) {
    if (ctx.tableState == kConsistent) SendOptionData(ctx);
    else ctx.optionSendPending = 1;
  }
  ApplyEnableConfiguration(ctx);
}

// A connection waits for a consistent configuration.
void OnConnected(CVekSenContext& ctx) {
  if (!ctx.Configured() || !ctx.RealMachine()) return;
  if (ctx.tableState == kConsistent) SendConnectedData(ctx);
  else ctx.connectionSendPending = 1;
}

void OnDisconnected(CVekSenContext& ctx) {
  if (ctx.Configured()) SendDisconnectData(ctx);
}
