// The engine description TAB_CNFVLM: the outputs read its phase sensors (for the camshaft
// checks) and bound the pulses an engine-synchronous command may give per engine cycle by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CVekCmdContext;

// 1 when the table holds exactly bytes / 2 words and its word 0 says so.
int HasWordTableSize(const std::vector<std::uint16_t>& words, std::uint32_t bytes);

// Rereads TAB_CNFVLM and sets MAX_CMDSREL and MIN_CMDSREL from the host's values and the limit
// it gives; without a usable table the host's values stand and the words are emptied.
void UpdateSyncPulseLimit(CVekCmdContext& ctx);
