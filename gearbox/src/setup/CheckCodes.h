// The codes of the paddle-shift and speed-ratio error tables: what the gear checks and the pages
// answer, and what ShowGpdCheckError and ShowGstCheckError show for them.
#pragma once

// The paddle-shift table.
namespace gpd_code {
constexpr int kLowAboveHigh = 0;
constexpr int kOnePosition = 1;
constexpr int kSameName = 2;
constexpr int kTwoNeutrals = 3;
constexpr int kNeutralRatio = 4;
constexpr int kZeroRatio = 5;
constexpr int kNoNeutral = 6;
constexpr int kNamesNotSuccessive = 7;
constexpr int kCompressorPressures = 8;
constexpr int kMidNeutral = 9;
constexpr int kDownshift = 10;
constexpr int kUpshift = 11;
constexpr int kDelayAndPrecharge = 12;
constexpr int kEngineSpeed = 13;
// Any code above the table shows the wait time's refusal.
constexpr int kWaitTime = 14;
}  // namespace gpd_code

// The speed-ratio check's codes: the speed-ratio table's index + 1.
namespace gst_code {
constexpr int kNoNeutral = 1;
constexpr int kTwoNeutrals = 2;
constexpr int kNeutralRatio = 3;
constexpr int kZeroRatio = 4;
constexpr int kOnePosition = 5;
constexpr int kSameName = 6;
constexpr int kNewPositionTime = 7;
constexpr int kLeaveGearTime = 8;
}  // namespace gst_code
