// The host variables the inputs configuration dialog offers, in five lists: calculation,
// replacement, activation, lines scale and communication candidates. A variable is a candidate
// of a list when it is a configuration-usable variable (not a table or map) whose list mask has
// a bit of that list's user values; one variable may be in several lists. The lists are read
// once, when the dialog opens, in the host's order.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "checks/InputsRules.h"
#include "runtime/host_access.h"

class CVekSenContext;

struct CandidateList {
  NameArray names;
  std::vector<std::int32_t> ids;        // index-aligned with the names
  std::vector<bool> guarded;            // the variable is protected (see IsProtected)
  std::set<std::int32_t> members;

  bool Has(std::int32_t id) const { return members.count(id) != 0; }
  // The place of the identifier in the list, -1 when it is none of them.
  int PositionOf(std::int32_t id) const;
};

class CandidateLists {
 public:
  // Reads the host's name list: for each variable its kind, its two usability flags, its
  // identifier and its list mask.
  void Collect(CVekSenContext& ctx);
  const CandidateList& operator[](VariablePart part) const { return lists_[static_cast<std::size_t>(part)]; }

 private:
  std::array<CandidateList, 5> lists_;
};

// A variable the user may not move a measurement away from unless the access level allows it:
// its list mask has a bit of VALUSER_LSTSXC, LSTSYC, LSTPIL or LSTPID, or cannot be read.
bool IsProtected(CVekSenContext& ctx, const char* name);
// The same for the variable of that identifier, which must resolve (a variable that does not
// resolve is not protected: there is nothing to keep).
bool IsProtectedId(CVekSenContext& ctx, std::int32_t id);

// The dialog's judge of variables: a variable fits its part when it is a candidate of the part's
// list.
class CandidateJudge : public VariableJudge {
 public:
  explicit CandidateJudge(const CandidateLists& lists) : lists_(lists) {}
  Fit Judge(VariablePart part, std::int32_t id, CStringA& name) override;

 private:
  const CandidateLists& lists_;
};
