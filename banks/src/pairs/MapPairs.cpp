#include "pairs/MapPairs.h"

#include <optional>

#include "core/CVekBnkContext.h"
#include "runtime/map_block.h"

namespace {

using Guards = std::vector<std::int32_t> CVekBnkContext::*;
using ListReader = int (*)(MachineContext&, const char*, NameArray&);
using ListWriter = int (*)(MachineContext&, const char*, const NameArray&);

// The pair of a notified map, and whether the notified map is its second map.
struct PairSide {
  std::size_t index;
  bool second;
};

std::optional<std::size_t> IndexOf(const std::map<CStringA, std::size_t>& index, const char* name) {
  auto found = index.find(name);
  return found == index.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

// A map named in both arrays counts as a second map.
std::optional<PairSide> FindPair(const CVekBnkContext& ctx, const char* name) {
  if (!ctx.Configured() || !name) return std::nullopt;
  if (auto k = IndexOf(ctx.secondIndex, name)) return PairSide{*k, true};
  if (auto k = IndexOf(ctx.firstIndex, name)) return PairSide{*k, false};
  return std::nullopt;
}

CStringA Partner(const CVekBnkContext& ctx, const PairSide& pair) {
  return pair.second ? ctx.firstMaps[pair.index] : ctx.secondMaps[pair.index];
}

// A close during a reported failure drops the pairs and their guards.
void SetGuard(CVekBnkContext& ctx, Guards guards, std::size_t index, std::int32_t value) {
  if (index < (ctx.*guards).size()) (ctx.*guards)[index] = value;
}

// The notice that the plug-in's own copy causes only takes the guard.
bool TakeEcho(CVekBnkContext& ctx, Guards guards, std::size_t index) {
  if ((ctx.*guards)[index] != 1) return false;
  (ctx.*guards)[index] = 0;
  return true;
}

// The guard is set before the write, so that the notice the write causes finds it, inside the
// write or after it; a failed write causes none.
template <class Block>
int GuardedCopy(CVekBnkContext& ctx, Guards guards, std::size_t index, const CStringA& partner, const Block& block,
                int (*write)(MachineContext&, const char*, const Block&)) {
  SetGuard(ctx, guards, index, 1);
  if (write(ctx, partner, block)) return 1;
  SetGuard(ctx, guards, index, 0);
  return 0;
}

int ReadMapWords(CVekBnkContext& ctx, const char* name, std::vector<std::uint16_t>& words) {
  return ReadDataWords(ctx, name, words) && CheckMapBlock(words);
}

// The banks ask the titles sending 0.
int ReadTitles(MachineContext& ctx, const char* name, NameArray& titles) { return ReadItemTitles(ctx, name, titles, 0); }

// A list that cannot be read is not copied: the partner keeps its own.
void CopyList(CVekBnkContext& ctx, const char* name, Guards guards, ListReader read, ListWriter write) {
  const std::optional<PairSide> pair = FindPair(ctx, name);
  if (!pair || TakeEcho(ctx, guards, pair->index)) return;
  const CStringA partner = Partner(ctx, *pair);
  NameArray list;
  if (read(ctx, name, list)) GuardedCopy(ctx, guards, pair->index, partner, list, write);
}

}  // namespace

// Only a copy to a first map goes on to the machine, and only on a real machine.
void OnPairDataChanged(CVekBnkContext& ctx, const char* name) {
  const std::optional<PairSide> pair = FindPair(ctx, name);
  if (!pair || TakeEcho(ctx, &CVekBnkContext::valGuards, pair->index)) return;
  const CStringA partner = Partner(ctx, *pair);
  std::int32_t valid = 0;
  std::vector<std::uint16_t> words;
  if (!ReadItemValue(ctx, name, valid) || valid == 0 || !ReadMapWords(ctx, name, words)) return;
  if (!GuardedCopy(ctx, &CVekBnkContext::valGuards, pair->index, partner, words, &WriteDataWords)) return;
  if (pair->second && ctx.machine >= CVekBnkContext::kFirstRealMachine) TriggerItem(ctx, partner);
}

void OnPairTitlesChanged(CVekBnkContext& ctx, const char* name) {
  CopyList(ctx, name, &CVekBnkContext::titleGuards, &ReadTitles, &WriteItemTitles);
}

void OnPairHelpChanged(CVekBnkContext& ctx, const char* name) {
  CopyList(ctx, name, &CVekBnkContext::helpGuards, &ReadItemHelp, &WriteItemHelp);
}

// The state flows from the first map to the second only.
void OnPairStateChanged(CVekBnkContext& ctx, const char* name) {
  if (!ctx.Configured() || !name) return;
  const std::optional<std::size_t> pair = IndexOf(ctx.firstIndex, name);
  if (!pair) return;
  const CStringA second = ctx.secondMaps[*pair];
  std::int32_t state = 0;
  if (ReadItemState(ctx, name, state)) WriteItemState(ctx, second, state);
}

void SyncAllPairs(CVekBnkContext& ctx) {
  for (std::size_t k = 0; ctx.Configured() && k < ctx.firstMaps.size(); ++k) {
    const CStringA first = ctx.firstMaps[k], second = ctx.secondMaps[k];
    std::vector<std::uint16_t> words;
    if (ReadMapWords(ctx, first, words)) GuardedCopy(ctx, &CVekBnkContext::valGuards, k, second, words, &WriteDataWords);
    NameArray titles, help;
    if (ReadTitles(ctx, first, titles)) GuardedCopy(ctx, &CVekBnkContext::titleGuards, k, second, titles, &WriteItemTitles);
    if (ReadItemHelp(ctx, first, help)) GuardedCopy(ctx, &CVekBnkContext::helpGuards, k, second, help, &WriteItemHelp);
  }
}

void AddPair(CVekBnkContext& ctx, const CStringA& first, const CStringA& second) {
  ctx.firstIndex.emplace(first, ctx.firstMaps.size());
  ctx.secondIndex.emplace(second, ctx.secondMaps.size());
  ctx.firstMaps.push_back(first);
  ctx.secondMaps.push_back(second);
  ctx.valGuards.push_back(0);
  ctx.titleGuards.push_back(0);
  ctx.helpGuards.push_back(0);
}
