// The inputs configuration table (an int table: 8 header words naming the other tables of the
// inputs configuration, then 11 words per measurement) and the tables it names: the ECU inputs
// table, the mirror table, the channel-type table and the two enable-configuration texts.
#pragma once

#include <cstdint>


class CVekSenContext;

// Fills the context from the named table; on failure (every refusal has been reported by the
// host-access functions or lies in the table) the context holds no measurement, channel type or
// enable entry.
bool ParseInputsTable(CVekSenContext& ctx, const char* name);

// The mask of a code of the channel-type table; 0 for a code it may not hold (below 0x100, or of
// no channel family).
std::uint32_t ChannelCodeMask(std::int32_t code);
