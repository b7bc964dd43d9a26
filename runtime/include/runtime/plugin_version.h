// The version resource every plug-in and its resource libraries carry.
#pragma once

#include "platform/resources.h"

// Product version major.minor, file version 1.0.0.0, one translation with code page 1252.
inline platform::VersionResource PluginVersion(WORD major, WORD minor, WORD language) {
  return platform::VersionResource{MAKELONG(minor, major), 0, MAKELONG(0, 1), 0, {{language, 1252}}};
}

constexpr WORD kEnglishUs = 0x0409;
constexpr WORD kFrenchFrance = 0x040C;
