// The names an entry of an enable text switches: function items (FNC), supervision items (SUP)
// and data items (DAT), read with the name keywords' parse (runtime/name_keywords.h), and sent
// the entry's on or off.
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
// Called with a name keyword in token: its "= name" into the keyword's array when the host
// accepts the name, then the next token into token. 0 when "=" or the name is missing.
int ParseEnableName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, EnableNames& names);
// Sends the value to every name: EnableFncItem, EnableSupItem, then SetDataEnabled, in array order;
// a failed request is reported and the next name handled.
void SwitchEnableNames(MachineContext& ctx, const EnableNames& names, std::int32_t value);
// A tokenizer over a text read whole from the host; the block is freed here. None when the text is
// empty or does not end with its NUL.
std::optional<ConfigTokenizer> TokenizeHostText(ActionBlock& text);
