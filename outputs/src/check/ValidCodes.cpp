/*
 * Copies the codes of the valid commands once, at construction, and answers every search from that
 * copy; later changes to the context do not show in it.
 */
#include "check/ValidCodes.h"

#include <algorithm>

#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"

ValidCodes::ValidCodes(const CVekCmdContext& ctx) : count_(ctx.CommandCount()), allValid_(true) {
  for (std::size_t i = 0; i < count_; ++i) {
    if (ctx.IsValidCommand(i)) commands_.emplace_back(i, ctx.RecordWord(i, kRecordCode));
    else allValid_ = false;
  }
}

bool ValidCodes::Has(std::uint16_t code) const { return FirstWith(code) != count_; }

bool ValidCodes::HasAny(std::initializer_list<std::uint16_t> codes) const {
  return std::any_of(codes.begin(), codes.end(), [this](std::uint16_t code) { return Has(code); });
}

// The command count can stand for "not found" because it is one past the last index. Check with
// Has before indexing with the result.
std::size_t ValidCodes::FirstWith(std::uint16_t code) const {
  auto it = std::find_if(commands_.begin(), commands_.end(), [code](const auto& c) { return c.second == code; });
  return it == commands_.end() ? count_ : it->first;
}
