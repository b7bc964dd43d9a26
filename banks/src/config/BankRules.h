// The scale inputs the rules of the configuration text set. A rule names its map first, then
// the variables that may become its scale inputs; the number of names selects the rule:
//   3 names: horizontal input by the CN0 sensor;
//   5 names: horizontal and vertical inputs by the CN0 sensor;
//   7 names: horizontal input by the CN0 sensor and the option word (CN3), vertical by the sensor;
//   4 names: horizontal input by the CN0 and CN1 sensors and word 7 of a 34-word engine table (CN2).
// Any other count sets nothing. The horizontal input is written first.
#pragma once

class CVekBnkContext;

void ApplyEntries(CVekBnkContext& ctx);
