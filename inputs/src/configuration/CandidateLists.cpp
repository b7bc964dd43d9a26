/*
 * Sorts the host's variables into one list per VariablePart by comparing each variable's list mask
 * with the lists of that part. CandidateJudge then answers from those collected lists without
 * asking the host again, while the two protection checks read the host on every call.
 */
#include "configuration/CandidateLists.h"

#include <algorithm>

#include "core/CVekSenContext.h"
#include "runtime/scale_candidates.h"

namespace {

constexpr VariablePart kParts[] = {VariablePart::Calculation, VariablePart::Communication, VariablePart::Replacement,
                                   VariablePart::Activation, VariablePart::LinesScale};

}  // namespace

int CandidateList::PositionOf(std::int32_t id) const {
  auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void CandidateLists::Collect(CVekSenContext& ctx) {
  // Emptying the lists first means a failed name read leaves five empty lists, not old candidates.
  for (CandidateList& list : lists_) list = CandidateList();
  NameArray names;
  if (!ReadNameList(ctx, names)) return;
  const std::uint32_t guardedLists = RestrictedLists(ctx);
  for (const CStringA& name : names) {
    if (!IsUsableVariable(ctx, name)) continue;
    std::int32_t id = -1, read = 0;
    // A variable whose identifier or mask cannot be read enters no list at all.
    if (!ReadVariableId(ctx, name, id) || !ReadItemListMask(ctx, name, read)) continue;
    const auto mask = static_cast<std::uint32_t>(read);
    for (VariablePart part : kParts) {
      if (!(mask & PartLists(ctx, part))) continue;
      CandidateList& list = lists_[static_cast<std::size_t>(part)];
      // Names, ids and guarded grow together, because a position found in ids also indexes the
      // other two.
      list.names.push_back(name);
      list.ids.push_back(id);
      list.guarded.push_back((mask & guardedLists) != 0);
      list.members.insert(id);
    }
  }
}

bool IsProtected(CVekSenContext& ctx, const char* name) {
  std::int32_t mask = 0;
  return !ReadItemListMask(ctx, name, mask) || (static_cast<std::uint32_t>(mask) & RestrictedLists(ctx)) != 0;
}

bool IsProtectedId(CVekSenContext& ctx, std::int32_t id) {
  CStringA name;
  return ResolveVariableName(ctx, id, name) && IsProtected(ctx, name);
}

Fit CandidateJudge::Judge(VariablePart part, std::int32_t id, CStringA& name) {
  const CandidateList& list = lists_[part];
  int at = list.PositionOf(id);
  // On WrongList the caller's name is left untouched.
  if (at < 0) return Fit::WrongList;
  name = list.names[static_cast<std::size_t>(at)];
  return Fit::Fits;
}
