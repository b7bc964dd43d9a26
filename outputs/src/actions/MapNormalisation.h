// The normalisation of a command's first map: its data limited to what the command's
// configuration can use.
#pragma once

#include <cstdint>
#include <vector>

// An on-off code (0x1000..0x1FFF) keeps data of at most 1, a PWM or later code (0x2000 and above)
// data of at most 0x8000; other codes keep any data. Only a well-formed map block is changed.
// True when a word changed.
bool LimitMapData(std::vector<std::uint16_t>& words, std::uint16_t code);
