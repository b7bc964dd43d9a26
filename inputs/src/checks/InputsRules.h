// The rules of the homogeneity check on one ECU inputs table: whether each measurement's channel
// suits it and the measurements it depends on, how it uses its channel, and its error strategy.
// The walk keeps the sets the rules fill as it goes (active measurements, used channels, used
// communication and replacement variables), so measurements are looked at in index order.
//
// The rules are stated once, here; the homogeneity check lists every failure of a measurement
// and describes its channel use, the inputs dialog shows only the first failure per measurement
// and judges variables by its own candidate lists.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "config/EcuRecord.h"
#include "platform/cstring.h"

class CVekSenContext;

// A failed rule: the measurement's check code (one per measurement in the inputs dialog) and the
// message the report lists.
struct RuleFailure {
  std::uint16_t code;
  std::uint32_t message;
  friend bool operator==(const RuleFailure&, const RuleFailure&) = default;
};
using RuleFailures = std::vector<RuleFailure>;

// Check codes.
namespace check {
constexpr std::uint16_t kNotConnected = 0, kConnected = 1;
constexpr std::uint16_t kUnknownChannel = 2, kTypeNotAllowed = 3, kMainNotActive = 4, kMainNotAutomatic = 5,
                        kMainAutomatic = 6, kGearBySpeed = 7, kPaddlesApart = 8, kWithoutPaddles = 9,
                        kNotForcedAnalogic = 10, kCalculationVariable = 11, kCommunicationVariable = 12,
                        kCommunicationUsed = 13, kSpeedChannelUsed = 14, kSensorMode = 15, kTeeth = 16,
                        kInputChannelUsed = 17, kReplacementVariable = 18, kReplacementUsed = 19,
                        kActivationVariable = 20, kLinesScale = 21, kReplacementNotAllowed = 22,
                        kGearBySpeedReplacement = 23;
}  // namespace check

// The part a variable named by a record plays, and how it fits that part.
enum class VariablePart { Calculation, Communication, Replacement, Activation, LinesScale };
enum class Fit { Missing, WrongList, Fits };

// The user values of the lists a variable of that part must be in.
std::uint32_t PartLists(const CVekSenContext& ctx, VariablePart part);

class VariableJudge {
 public:
  virtual ~VariableJudge() = default;
  // How the variable of that identifier fits the part; its name when it exists.
  virtual Fit Judge(VariablePart part, std::int32_t id, CStringA& name) = 0;
};

// The check's judge: the variable resolves and is in the part's lists.
class ListJudge : public VariableJudge {
 public:
  explicit ListJudge(CVekSenContext& ctx) : ctx_(ctx) {}
  Fit Judge(VariablePart part, std::int32_t id, CStringA& name) override;

 private:
  CVekSenContext& ctx_;
};

// One measurement as the rules see it.
struct RuleSubject {
  std::size_t index;
  EcuRecord e;
  int channel;         // index in the channel-type table, -1 when unknown
  std::uint32_t mask;  // of that channel type, 0 when unknown
  std::uint32_t allowed, roles;
  std::int32_t main;   // identifier of the main measure, -1 when none
};

// How a measurement uses its channel (the first of rows 11 to 16 that matches).
enum class ChannelUse { Calculation, Transmission, Frequency, SpeedSensor, Automatic, NotConnected, Input };

struct ChannelUseResult {
  ChannelUse use;
  RuleFailures failures;
  CStringA variable;  // the calculation or communication variable, when it fits
};

// A measurement of those roles may be forced to analogic on a channel of that mask.
bool MayForceAnalogic(std::uint32_t roles, std::uint32_t mask);

// The summary words of a measurement (16 per measurement in the summary table).
using SummaryWords = std::array<std::uint16_t, 16>;

class InputsRules {
 public:
  InputsRules(CVekSenContext& ctx, Words table, VariableJudge& judge);

  std::size_t Count() const { return count_; }
  RuleSubject Subject(std::size_t i) const;

  // Row 1: the channel code is in the channel-type table.
  std::optional<RuleFailure> UnknownChannel(const RuleSubject& s) const;
  // Rows 2 to 10: the channel type, the main measure, the gearbox position, the paddle and the
  // automatic references. Row 5 (no replacement for a gear position measured by speed) is tested
  // only when asked.
  std::optional<RuleFailure> Dependencies(const RuleSubject& s, bool gearReplacementRule);
  // Rows 11 to 16. The sensor mode and teeth rules of a speed channel apply unless `frequency`
  // says the measurement is a frequency measurement.
  ChannelUseResult Use(const RuleSubject& s, bool frequency);
  // The measurement passed and is connected.
  void Activate(const RuleSubject& s);

  // The summary words of a measurement that is not used: its identifiers, neutral words.
  SummaryWords NeutralSummary(const RuleSubject& s) const;
  // J2: the lines scale input; its summary words 8 and 9.
  std::optional<RuleFailure> Scale(const RuleSubject& s, SummaryWords& words);
  // J3: the error replacement; words 10 to 15. False when the strategy ends here (no activation).
  bool Replacement(const RuleSubject& s, SummaryWords& words, RuleFailures& failures);
  // J4 and J5: the error activation and the error limits; words 12 to 15.
  std::optional<RuleFailure> Activation(const RuleSubject& s, SummaryWords& words);

  // The first measurement carrying the role is on a channel type with a bit of `mask`.
  bool ReferenceOn(std::uint32_t referenceRole, std::uint32_t mask) const;
  // The mask of measurement k's channel type; not connected when k or its code is unknown.
  std::uint32_t MeasurementChannelMask(int k) const;

 private:
  std::optional<RuleFailure> ByList(const RuleSubject& s, std::uint16_t code, std::uint32_t fallback,
                                    std::initializer_list<std::pair<std::size_t, std::uint32_t>> lists);
  bool StrategyApplies(const RuleSubject& s) const;

  CVekSenContext& ctx_;
  Words table_;
  std::size_t count_;
  VariableJudge& judge_;
  std::set<std::int32_t> active_, communication_, replacement_;
  std::set<int> inputChannels_, speedChannels_;
};
