// The map pairs of the two cylinder banks kept in step: a change of one map's data, titles or
// help texts is copied to its partner, and a first map's state to its second map; at every run
// the first maps are copied to the second maps. An own-write guard per pair and kind drops the
// notice that the plug-in's own copy causes.
#pragma once

#include "platform/cstring.h"

class CVekBnkContext;

// The change notices (VALDATBNK, TITDATBNK, HLPDATBNK, STADATBNK).
void OnPairDataChanged(CVekBnkContext& ctx, const char* name);
void OnPairTitlesChanged(CVekBnkContext& ctx, const char* name);
void OnPairHelpChanged(CVekBnkContext& ctx, const char* name);
void OnPairStateChanged(CVekBnkContext& ctx, const char* name);

void SyncAllPairs(CVekBnkContext& ctx);

// A pair the load reads from the bank configuration table, its guards clear.
void AddPair(CVekBnkContext& ctx, const CStringA& first, const CStringA& second);
