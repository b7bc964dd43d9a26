// The catalogue of command configurations: for each configuration code the modes it accepts,
// its twin pairing, the range of its parameter, its texts and the maps and host objects it uses.
// A code is ((family + 1) << 11) | index; code 1 is the unused output.
#pragma once

#include <cstdint>
#include <vector>

class CVekCmdContext;

enum CatalogueQuery : std::int32_t {
  kQueryModes = 0,            // mode bits as in the record's mode word (see the mode constants)
  kQueryTwinKind = 1,         // kSingle, kPositivePart or kNegativePart
  kQueryPartnerCode = 2,      // the code the twin partner must carry, 1 when the partner is free
  kQueryReusable = 3,         // nonzero: several outputs may carry the code
  kQueryParameterMin = 4,     // range of record word 16
  kQueryParameterMax = 5,
  kQueryShortName = 6,        // string ids
  kQueryNegativeShortName = 7,
  kQueryHelp = 8,
  kQueryNegativeHelp = 9,
  kQueryLongName = 10,
  kQueryPartnerLongName = 11,
  kQueryObjects = 12,         // map and object bits (see the object constants)
};

// Twin kinds.
constexpr std::uint32_t kSingle = 0;
constexpr std::uint32_t kPositivePart = 1;
constexpr std::uint32_t kNegativePart = 3;

// Mode bits of the record's mode word and of the output's hardware word.
constexpr std::uint32_t kModeInverted = 0x0001;
constexpr std::uint32_t kModePushPull = 0x8000;
constexpr std::uint32_t kModePeakHold = 0x4000;
constexpr std::uint32_t kModeForcedPushPull = 0x0800;
constexpr std::uint32_t kModeForcedPeakHold = 0x0400;

// Object bits.
constexpr std::uint32_t kFirstMapUsed = 0x1;
constexpr std::uint32_t kSecondMapUsed = 0x2;
constexpr std::uint32_t kThrottleBank1 = 0x10000;
constexpr std::uint32_t kThrottleBank2 = 0x20000;
constexpr std::uint32_t kValveLift1 = 0x40000;
constexpr std::uint32_t kValveLift2 = 0x80000;
constexpr std::uint32_t kPhaseMapMpcPilot = 0x100000;
constexpr std::uint32_t kPhaseMapMpdPilot = 0x200000;
constexpr std::uint32_t kElectricMotor1 = 0x1000000;
constexpr std::uint32_t kElectricMotor2 = 0x2000000;

constexpr std::uint16_t kUnusedCode = 1;
constexpr int kFamilyCount = 8;

// The answer of the query for the code; 0 for an unknown code or query. The parameter limits
// of most codes are the context's.
std::uint32_t GetCommandInfo(std::int32_t query, const CVekCmdContext& ctx, std::uint32_t code);

// Every configuration code of the catalogue, code 1 first, then by family and index.
const std::vector<std::uint16_t>& CatalogueCodes();

// Code 1, then for families 1..8 each index whose bit the descriptor allows (elements 2..9).
void BuildAllowedCodes(const std::vector<std::int32_t>& descriptor, std::vector<std::uint16_t>& codes);
// The code of command i becomes its entry in the map of valid commands' codes.
void CountCodeUse(CVekCmdContext& ctx, std::size_t i);
// A reusable code always; another one while fewer than two valid commands carry it.
int IsCodeUseAllowed(const CVekCmdContext& ctx, std::uint32_t code);
