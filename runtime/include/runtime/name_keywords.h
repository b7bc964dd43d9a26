// The name keywords of configuration texts: "FNC" (a function item), "SUP" (a supervision item),
// "DAT" (a data item) and, in the outputs' texts, "DLG" (a dialog item), each followed by "=" and
// one whole name, not split at "|". A plug-in keeps a name only when the host accepts it for its
// keyword; a refused name is dropped without a message.
#pragma once

#include "platform/cstring.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/host_access.h"
#include "runtime/machine_context.h"

// Whether the host accepts the name after that keyword: FNC a function item the host may switch,
// SUP a supervision item likewise, DAT an item that exists and is a configuration item, DLG a
// dialog item the host knows. No other keyword accepts a name.
bool AcceptEnableName(MachineContext& ctx, const CStringA& keyword, const char* name);

// Called with a name keyword in token: reads "=" and the name after it. 0 when either is missing.
int ReadKeywordName(ConfigTokenizer& tokenizer, CStringA& token, CStringA& name);

// Called with a name keyword in token: reads "=" and the name, appends the name to names when
// the host accepts it, then reads the next token into token (empty at the end of the text).
// 0 when "=" or the name is missing.
int ParseName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, NameArray& names);
