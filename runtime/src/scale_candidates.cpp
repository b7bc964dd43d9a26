/*
 * Filters the context's name list down to usable variables whose list mask meets the wanted bits,
 * and looks up variable ids. The shorter CollectScaleCandidates passes the context's own masks to
 * the longer one.
 */
#include "runtime/scale_candidates.h"

namespace {

bool IsCandidate(MachineContext& ctx, const char* name, std::uint32_t keep, std::uint32_t protectedLists) {
  if (!IsUsableVariable(ctx, name)) return false;
  std::int32_t read = 0;
  if (!ReadItemListMask(ctx, name, read)) return false;
  auto mask = static_cast<std::uint32_t>(read);
  // One bit shared with keep is enough. With keep 1 and protectedLists 2, a mask of 3 passes only
  // when accessOk is set.
  return (mask & keep) != 0 && (ctx.accessOk || (mask & protectedLists) == 0);
}

}  // namespace

bool IsUsableVariable(MachineContext& ctx, const char* name) {
  std::int32_t kind = -1;
  if (!ReadVariableKind(ctx, name, kind) || kind != 0) return false;
  std::int32_t flag = 0;
  if (!ReadItemInt40012(ctx, name, flag) || flag == 0) return false;
  return ReadItemInt40010(ctx, name, flag) && flag != 0;
}

std::uint32_t RestrictedLists(const MachineContext& ctx) { return ctx.listSxc | ctx.listSyc | ctx.listPil | ctx.listPid; }

void CollectScaleCandidates(MachineContext& ctx, NameArray& candidates, std::uint32_t keep,
                            std::uint32_t protectedLists) {
  // Cleared before the names are read, so a failed read leaves an empty list, not the previous
  // one.
  candidates.clear();
  NameArray names;
  if (!ReadNameList(ctx, names)) return;
  for (const CStringA& name : names)
    if (IsCandidate(ctx, name, keep, protectedLists)) candidates.push_back(name);
}

void CollectScaleCandidates(MachineContext& ctx, NameArray& candidates) {
  CollectScaleCandidates(ctx, candidates, ctx.listSel, RestrictedLists(ctx));
}

// Gives -1 for a variable that does not exist, as no id is read then.
std::int32_t FindVariableIndex(MachineContext& ctx, const char* name) {
  std::int32_t id = -1;
  if (VariableExists(ctx, name)) ReadVariableId(ctx, name, id);
  return id;
}
