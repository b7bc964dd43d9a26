// Loaders of the string table, read through the module's current resource handle (so a French
// handshake switches every text), and the ids every plug-in shares.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

CString LoadResString(std::uint32_t id, std::uint32_t formatId = 0);
CString LoadResStringW(std::uint32_t id);
CString FormatResString(std::uint32_t id, const CString& text);
CStringA LoadResStringA(std::uint32_t id);

namespace strings {
constexpr std::uint32_t kActionRunning = 17010;
constexpr std::uint32_t kConnectionSwitchedOff = 17011;
constexpr std::uint32_t kFinalTransmissionError = 17012;
constexpr std::uint32_t kActionAborted = 17013;
constexpr std::uint32_t kMajorError = 17014;
constexpr std::uint32_t kResetFailed = 18100;
constexpr std::uint32_t kResetQuestion = 18101;
constexpr std::uint32_t kResetSwitchOff = 18102;
}  // namespace strings
