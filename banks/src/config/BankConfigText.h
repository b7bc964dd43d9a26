// The configuration text of the banks: elements CN0..CN3 (value lists, ORed) that open a rule
// and DAT names that fill the last rule, the map first. A CN keyword after a DAT starts the
// next rule. A DAT name the host does not know, or does not let configuration texts name, is
// left out of its rule.
#pragma once

#include "runtime/host_action.h"

class CVekBnkContext;

// 1 when the text is valid: the context's entries then hold its rules. The text block (a
// reply of ReadDataRaw) is freed. A text that fails leaves no entry.
int ParseBankConfigText(CVekBnkContext& ctx, ActionBlock& block);
