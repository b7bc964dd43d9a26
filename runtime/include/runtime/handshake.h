// The version and language handshake behind every plug-in's version export.
#pragma once

#include "runtime/host_action.h"

// Runs inside the plug-in's module state; answers io := {8, {product version, language}}.
void VersionHandshake(ActionBlock* io, const char* moduleId);
