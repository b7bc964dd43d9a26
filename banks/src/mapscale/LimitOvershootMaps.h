// The four "limit overshoot" maps whose horizontal scale input the edit chooses: the measured
// quantity (choice 0) or its deviation (choice 1), stored as one bit of the bank option word.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

class CVekBnkContext;

struct LimitOvershootMap {
  const char* name;
  std::int32_t kind;
  std::uint16_t bit;
  const char* measured;   // choice 0
  const char* deviation;  // choice 1
};

// By the map's name, or by the kind of its edit; none for any other.
const LimitOvershootMap* FindLimitOvershootMap(const CStringA& name);
const LimitOvershootMap* LimitOvershootMapOfKind(std::int32_t kind);

// The variable of choice 0. The turbo map of bank 0 takes the bank's own pressure when that is a
// measured sensor, else the intake pressure.
CStringA MeasuredChoice(CVekBnkContext& ctx, const LimitOvershootMap& map);
