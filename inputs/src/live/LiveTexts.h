// The texts of live values the host's displays ask for: a channel's raw value, the on-off value
// of a measurement or of a hysteresis map, and time values in the resolution the second enable
// text chooses. Each text is eight characters wide, a wider number is given whole; a key that
// names nothing the context knows gives eight blanks.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

class CVekSenContext;

// Numbers: the raw value less 0x8000 signed (AUX), or the raw value unsigned (SPE).
enum class NumberForm { Signed, Unsigned };

CStringA ChannelValueText(CVekSenContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t flag);
CStringA MeasurementValueText(CVekSenContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t flag,
                              NumberForm form);
CStringA MapValueText(CVekSenContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t flag, NumberForm form);
// With the flag, the value less 0x8000 signed.
CStringA TimeText(const CVekSenContext& ctx, std::int32_t value, std::int32_t flag);
CStringA SignedTimeText(const CVekSenContext& ctx, std::int32_t value);
// The value 0 is "NOT USED".
CStringA ReferenceTimeText(const CVekSenContext& ctx, std::int32_t value, std::int32_t flag);

// The measurement a map's scale input belongs to, for a key that names a map with one scale
// input selected: the measurement whose raw value variable (or, without `byRawValue`, whose
// measurement variable) is that input. -1 for none.
int MeasurementOfMapKey(CVekSenContext& ctx, std::int32_t key, bool byRawValue);
