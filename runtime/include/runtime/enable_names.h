// The names an element of an enable text switches: function items (FNC), supervision items (SUP)
// and data items (DAT). Each is given as "= name" after its keyword, the name taken whole (not
// split at "|"), and kept only when the host accepts it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/cstring.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/host_access.h"
#include "runtime/host_action.h"
#include "runtime/machine_context.h"

struct EnableNames {
  NameArray fncNames, supNames, datNames;
};

// FNC, SUP or DAT.
bool IsEnableNameKeyword(const CStringA& token);
// Called with a name keyword in token: reads "=" and the name, keeps the name when the host may
// switch that function or supervision item, or knows that data item as a configuration item, then
// reads the next token into token (empty at the end of the text). 0 when "=" or the name is missing.
int ParseEnableName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, EnableNames& names);
// Sends the value to every name: EnableFncItem, EnableSupItem, then SetDataEnabled, in array order;
// a failed request is reported and the next name handled.
void SwitchEnableNames(MachineContext& ctx, const EnableNames& names, std::int32_t value);
// A tokenizer over a text read whole from the host; the block is freed here. None when the text is
// empty or does not end with its NUL.
std::optional<ConfigTokenizer> TokenizeHostText(ActionBlock& text);
