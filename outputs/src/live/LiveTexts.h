// The texts of the live values the host shows for the auxiliary outputs and for the camshaft and
// electric-motor control loops. Raw values are decoded as unsigned, signed, Q15 or offset Q14
// fixed point, or as on-off states; decimals are truncated, never rounded. Q15 is raw / 32768
// with six decimals ("-" before a negative raw value); signed Q15 the distance from 32768 in
// steps of 32768, offset Q14 the distance from 16384 or 32768 in steps of 16384, each with its
// sign and five decimals. A text is as wide as its number needs, eight characters at least for
// the plain and signed numbers.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

class CVekCmdContext;

// The value of the output whose first map has the identifier `key`.
CStringA FormatAuxValue(CVekCmdContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t sign);
// The value of the output whose first map's companion has the identifier `key`, or whose
// companion is the scale input a map of that identifier shows.
CStringA FormatAuxMapValue(CVekCmdContext& ctx, std::int32_t key, std::int32_t raw, std::int32_t sign);
// A camshaft command, shown as a delay when either camshaft of the pair has a delaying command.
CStringA FormatCamshaftValue(bool delaying, std::int32_t raw, std::int32_t sign);
// A control loop's output and its correction, by the loop's flag.
CStringA FormatRcoValue(bool flag, std::int32_t raw, std::int32_t sign);
CStringA FormatPidValue(bool flag, std::int32_t raw);
