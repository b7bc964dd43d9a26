// The commentary a row of the inputs configuration dialog shows for its measurement's check: the
// text of the rule that failed, which may differ between the measurement list and the speed list.
#pragma once

#include <cstdint>

#include "checks/InputsRules.h"

enum class InputList { Measurements, Speeds };

// The string id of the commentary; 0 when the row shows its channel's comment instead.
std::uint32_t CommentaryId(const RuleFailure& check, InputList list);
