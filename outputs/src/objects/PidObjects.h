// The PID objects of the camshafts, electric motors, motorized throttles and valve lift loops.
//
// Each configuration that drives a PID loop sets the horizontal scale inputs of its differential
// and integral maps from its record (words 12/13 and 14/15); an input that is none takes the
// identifier of the loop's default variable. The camshaft and electric-motor objects are
// refreshed after every analysis, whatever the configuration.
#pragma once

#include <cstdint>

// The PID maps of one object bit of the catalogue.
struct PidMapRow {
  std::uint32_t objectBit;
  const char* differentialMap;
  const char* integralMap;
};

// The row of an object bit; none for a bit without PID maps.
const PidMapRow* FindPidMapRow(std::uint32_t objectBit);

// Which throttle and motor outputs the last analysis found (see the throttle flags).
struct PidInputFlags {
  bool throttlePair = false;  // both motorized throttles are configured
  bool negAsync1 = false;     // bank 1 / motor 1 has a negative asynchronous output
  bool negAsync2 = false;
};

// The variable whose identifier replaces a PID map input that is none; "" for a bit without PID maps.
const char* DefaultPidInput(std::uint32_t objectBit, const PidInputFlags& flags);

class CVekCmdContext;

// Refreshes every object of the table that the host has; one it lacks is passed over.
void UpdateCamshaftPidObjects(CVekCmdContext& ctx);
void UpdateMotorPidObjects(CVekCmdContext& ctx);
