// The host's command table (32-bit words) and the command records it points at.
//
// Table: a 12-word header, then one 16-word entry per command:
//   header  0 size in bytes, 1 configuration text, 2 command configuration table (written by the
//           analysis), 3 sensor-side header table, 4 banks-side value, 5 engine-side value,
//           6..11 the peak-and-hold limits
//   entry   0 configuration variable, 1 first map, 2 second map, 3 and 4 their companion items,
//           5 settings item, 6 hardware mode bits, 7..14 the allowed indices of families 1..8,
//           15 the twin partner's index or 0xFFFF
// Record: 20 unsigned 16-bit words, word 0 = 40 (see the record word constants).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CVekCmdContext;

// Header words.
constexpr std::size_t kHeaderWords = 12;
constexpr std::size_t kHeaderText = 1;
constexpr std::size_t kHeaderSummary = 2;
constexpr std::size_t kHeaderSensors = 3;
constexpr std::size_t kHeaderBanks = 4;
constexpr std::size_t kHeaderEngine = 5;
constexpr std::size_t kHeaderPeakHold = 6;

// Entry words.
constexpr std::size_t kEntryWords = 16;
constexpr std::size_t kEntryVariable = 0;
constexpr std::size_t kEntryMap1 = 1;
constexpr std::size_t kEntryMap2 = 2;
constexpr std::size_t kEntryMap1Companion = 3;
constexpr std::size_t kEntryMap2Companion = 4;
constexpr std::size_t kEntrySettings = 5;
constexpr std::size_t kEntryHardware = 6;
constexpr std::size_t kEntryPartner = 15;
constexpr std::uint32_t kNoPartner = 0xFFFF;

// The descriptor of a command: element 0 its byte size, elements 1..10 entry words 6..15.
constexpr std::size_t kDescriptorElements = 11;
constexpr std::size_t kDescriptorHardware = 1;
constexpr std::size_t kDescriptorPartner = 10;

// Record words.
constexpr std::size_t kRecordWords = 20;
constexpr std::size_t kRecordCode = 6;
constexpr std::size_t kRecordMode = 7;
constexpr std::size_t kRecordMap1Vertical = 8;    // each input a pair: low, high 16 bits
constexpr std::size_t kRecordMap1Horizontal = 10;
constexpr std::size_t kRecordMap2Vertical = 12;
constexpr std::size_t kRecordMap2Horizontal = 14;
constexpr std::size_t kRecordParameter = 16;
constexpr std::size_t kRecordPeakDuration = 17;
constexpr std::size_t kRecordPeakCurrent = 18;   // bit 15: switch to hold as soon as the peak is reached
constexpr std::size_t kRecordHoldCurrent = 19;

// The record words 1..5.
constexpr std::uint16_t kStructureMarks[] = {4, 7, 9, 11, 13};

// Reads the command table named by the run into the context. On failure every per-command
// vector is left empty (the header's names and values stay) and 0 is answered.
int ParseCommandsTable(CVekCmdContext& ctx, const char* name);

// The identifier of a record word pair; -1 (no input) when its low word is 0 or the pair is
// 0xFFFF/0xFFFF.
std::int32_t ScaleInputId(const std::vector<std::uint16_t>& record, std::size_t low);
