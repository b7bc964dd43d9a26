// One entry of the command configuration text: the conditions under which its items are
// switched on, and the function, supervision, dialog and data items it names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/host_access.h"

// The condition keywords CN0 .. CN9, CNA .. CNL, in the order of an entry's conditions.
enum TextCondition : std::size_t {
  kCn0, kCn1, kCn2, kCn3, kCn4, kCn5, kCn6, kCn7, kCn8, kCn9,
  kCnA, kCnB, kCnC, kCnD, kCnE, kCnF, kCnG, kCnH, kCnI, kCnJ, kCnK, kCnL,
  kConditionCount
};

struct CmdTextEntry {
  std::array<std::int32_t, kConditionCount> cn{};  // 0 when the keyword is absent
  NameArray fncNames, supNames, datNames;          // the names the host accepted
  // Every dialog item named, in text order, and whether the host knows it: the k-th name,
  // known or not, takes the k-th bare value list, so a refused name shifts no later value.
  NameArray dlgNames;
  std::vector<bool> dlgKnown;
  std::vector<std::int32_t> values;  // the bare value lists, in text order

  // The value of dialog item k; none when the entry has fewer values than that.
  std::optional<std::int32_t> DlgValue(std::size_t k) const {
    if (k >= values.size()) return std::nullopt;
    return values[k];
  }
};

using CmdTextEntries = std::vector<std::unique_ptr<CmdTextEntry>>;
