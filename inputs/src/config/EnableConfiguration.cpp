#include "config/EnableConfiguration.h"

#include "core/CVekSenContext.h"
#include "runtime/host_access.h"
#include "runtime/value_list.h"

namespace {

// CN0 to CN9: the index of the keyword, or -1.
int ConditionKey(const CStringA& token) {
  if (token.GetLength() != 3 || token.Left(2) != CStringA("CN")) return -1;
  char digit = token[2];
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

int ParseEntries(MachineContext& ctx, ConfigTokenizer& tokenizer, EnableEntries& entries) {
  CStringA token;
  tokenizer.GetToken(0, token);
  bool entryOpen = false;
  while (!token.IsEmpty()) {
    if (int key = ConditionKey(token); key >= 0) {
      if (!entryOpen) entries.emplace_back();
      entryOpen = true;
      if (!ParseValueList(tokenizer, token, ctx, entries.back().cn[static_cast<std::size_t>(key)])) return 0;
    } else if (IsEnableNameKeyword(token)) {
      entryOpen = false;
      if (entries.empty() || !ParseEnableName(ctx, tokenizer, token, entries.back())) return 0;
    } else {
      return 0;
    }
  }
  return 1;
}

// Both present conditions of a group hold; a group without a present condition is absent.
enum class Group { Absent, Holds, Fails };

Group Evaluate(CVekSenContext& ctx, const EnableEntry& entry, int first) {
  Group group = Group::Absent;
  for (int k = first; k < first + 2; ++k) {
    if (entry.ConditionMeasurement(k) == 0) continue;
    if (!ConditionHolds(ctx, entry, k)) return Group::Fails;
    group = Group::Holds;
  }
  return group;
}

bool RequiredVariableSet(CVekSenContext& ctx, std::int32_t id) {
  CStringA name;
  std::int32_t value = 0;
  return ResolveVariableName(ctx, id, name) && ReadDataInt(ctx, name, value) && value != 0;
}

}  // namespace

int ParseEnableConfiguration(MachineContext& ctx, ActionBlock& text, EnableEntries& entries) {
  entries.clear();
  std::optional<ConfigTokenizer> tokenizer = TokenizeHostText(text);
  if (!tokenizer) return 0;
  if (ParseEntries(ctx, *tokenizer, entries)) return 1;
  entries.clear();
  return 0;
}

bool ConditionHolds(CVekSenContext& ctx, const EnableEntry& entry, int k) {
  std::int32_t id = entry.ConditionMeasurement(k);
  int i = id == 0 ? -1 : ctx.IndexOfMeasurementId(id);
  if (i < 0) return false;
  std::uint32_t mask = ctx.ChannelMaskOf(ctx.Record(static_cast<std::size_t>(i)));
  return (mask & ctx.measurements[static_cast<std::size_t>(i)].allowedTypes) != 0 &&
         (mask & static_cast<std::uint32_t>(entry.ConditionMask(k))) != 0;
}

bool EntrySatisfied(CVekSenContext& ctx, const EnableEntry& entry) {
  Group a = Evaluate(ctx, entry, 0), b = Evaluate(ctx, entry, 2);
  bool holds = a == Group::Holds || b == Group::Holds || (a == Group::Absent && b == Group::Absent);
  if (holds && entry.RequiredVariable() != 0) holds = RequiredVariableSet(ctx, entry.RequiredVariable());
  if (!holds) return false;
  std::int32_t option = 0;
  ReadDataInt(ctx, ctx.optionWordName, option);
  auto bits = static_cast<std::uint32_t>(entry.RequiredOptionBits());
  return (static_cast<std::uint32_t>(option) & bits) == bits;
}

void ApplyEnableConfiguration(CVekSenContext& ctx) {
  if (ctx.tableState < 0) return;
  // An entry's host requests may let the host close the configuration; walk by index.
  for (std::size_t k = 0; k < ctx.enableEntries.size(); ++k) {
    EnableEntry entry = ctx.enableEntries[k];
    SwitchEnableNames(ctx, entry, EntrySatisfied(ctx, entry) ? 1 : 0);
  }
}

void ApplyResolutionConfiguration(CVekSenContext& ctx) {
  if (ctx.resolutionEntries.empty()) return;
  EnableEntry entry = ctx.resolutionEntries.front();
  ctx.timeResolution = -1;
  if (ctx.tableState == kErrorsRemain || ctx.tableState == kConsistent) {
    if (ConditionHolds(ctx, entry, 0)) ctx.timeResolution = 1;
    else if (ConditionHolds(ctx, entry, 1)) ctx.timeResolution = 0;
  }
  for (const CStringA& name : entry.datNames) {
    RefreshItem(ctx, name);
    std::int32_t kind = -1;
    if (ReadVariableKind(ctx, name, kind) && kind == 0) RefreshItemVariable(ctx, name);
  }
}
