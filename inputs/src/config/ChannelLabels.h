// The channel prefixes the plug-in gives the ECU's channel variables, so that the host shows
// each element with the channel that carries it: "(WS27) " for the network channel 0x1A, "(AN4) "
// for the analogue input 03 and so on (the number read in hexadecimal, plus one).
#pragma once

class CVekSenContext;

// Network channels: the variables of list VALUSER_LSTSIC, numbered after the first "_" of their
// name. False when such a name holds no "_".
bool LabelNetworkChannels(CVekSenContext& ctx);
// Input channels: the variables of the analogue, resistive and speed input lists, numbered after
// the last "_" of their name. False when such a name holds no "_".
bool LabelInputChannels(CVekSenContext& ctx);
