// Value lists of configuration texts: after a condition keyword, "=" and one word of items
// separated by "|", each a number (hexadecimal after 0x), a user value or an item identifier,
// ORed together.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/machine_context.h"

// Called with the keyword in token: reads "=" and the value list into target. Returns 1 when the
// list was read and a further token follows (token then holds it), 0 otherwise; a list with an
// item that does not resolve leaves target 0.
int ParseValueList(ConfigTokenizer& tokenizer, CStringA& token, MachineContext& ctx, std::int32_t& target);

// 1 and the item's value: a number, else a user value of that name, else the identifier of the
// host item of that name; 0 and value 0 when it is none of these.
int ResolveValueToken(MachineContext& ctx, const CStringA& item, std::int32_t& value);

// 1 and the OR of the items of a word split at each "|" (none for an empty word); 0 and value 0
// when an item does not resolve.
int ResolveValueWord(MachineContext& ctx, const CStringA& word, std::int32_t& value);
