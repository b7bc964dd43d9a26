// The enable list: host functions, supervision items and data named by a configuration text,
// switched on only while the gearbox is usable as a shift-controlled gearbox.
//   CN0 = value list   starts the item (later CN0 reread its value)
//   FNC = name         a function item, kept when the host may switch it
//   SUP = name         a supervision item, likewise
//   DAT = name         a data item, kept when it exists and is a configuration item
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/enable_names.h"
#include "runtime/host_action.h"

class CVekGeaContext;

struct EnableItem : EnableNames {
  std::int32_t value = 0;  // the CN0 value list; the gearbox does not use it
};

using EnableList = std::vector<std::unique_ptr<EnableItem>>;

// Parses the text of a raw host reply, which it frees. On failure the list is left empty.
int ParseEnableList(MachineContext& ctx, ActionBlock& text, EnableList& list);
// Switches every listed item on when the configuration is valid and shift-controlled, else off.
void ApplyEnableList(CVekGeaContext& ctx);
// The value ApplyEnableList sends.
std::int32_t EnableValue(const CVekGeaContext& ctx);
