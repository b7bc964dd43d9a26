// The load of a machine's bank configuration: the bank configuration table the run export names
// (32-bit elements: its size, the configuration text, the sensor, command and engine tables,
// the option word, then the first and second map of each pair), the tables and the option word
// it names, the rules of the text and the map pairs.
#pragma once

class CVekBnkContext;

// 1 when the configuration can be used.
int LoadConfiguration(CVekBnkContext& ctx, const char* name);
