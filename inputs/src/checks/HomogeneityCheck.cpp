/*
 * Checks the ECU inputs table and publishes the verdict. A table is first either accepted by its
 * format or merged into the reference table; then each measurement is judged by one shared set of
 * rules, which yields its message, its description and its words of the summary table. The outcome
 * gathers in the context's tableState, which decides whether pending data is sent and status texts
 * are set. Host requests made on the way can change the context's lists, so names are copied
 * before use.
 */
#include "checks/HomogeneityCheck.h"

#include "checks/InputsRules.h"
#include "checks/MapChecks.h"
#include "core/CVekSenContext.h"
#include "core/ConnectionSends.h"
#include "inputs_strings.h"
#include "report/InputsReports.h"
#include "runtime/config_tables.h"
#include "runtime/host_access.h"
#include "runtime/strings.h"

namespace {

bool Has(std::uint32_t bits, std::uint32_t any) { return (bits & any) != 0; }

// Words 1 and the pointer blocks of a table of n measurements.
bool PointersHold(const Words& t, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // Here b is the first word of record i, and its four pointers must hold b-1, b+3, b+5 and b+7:
    // a record starting at word 40 needs 39, 43, 45 and 47.
    std::size_t b = ecu::HeaderLength(n) + ecu::kRecordWords * i;
    const std::uint16_t* p = &t[2 + ecu::kPointerWords * i];
    if (p[0] != b - 1 || p[1] != b + 3 || p[2] != b + 5 || p[3] != b + 7) return false;
  }
  return true;
}

// The size is tested first because PointersHold indexes the table without bounds checks.
bool SizeAndPointersHold(const Words& t, std::size_t n) { return t.size() == ecu::TableWords(n) && PointersHold(t, n); }

CStringA Label(CVekSenContext& ctx, const char* name) {
  CStringA label;
  ReadItemLabel(ctx, name, label);
  return label;
}

CStringA Comment(CVekSenContext& ctx, const char* name) {
  CStringA comment;
  ReadItemComment(ctx, name, comment);
  return comment;
}

// One measurement: its errors, the description of its channel use and its summary words.
class MeasurementCheck {
 public:
  // The summary words start as neutral ones, so a measurement that fails early or is not connected
  // still fills its place in the summary. They are built from s_, which must stay declared before
  // words_.
  MeasurementCheck(CVekSenContext& ctx, InputsRules& rules, std::size_t i)
      : ctx_(ctx),
        rules_(rules),
        s_(rules.Subject(i)),
        variableName_(ctx.measurements[i].variableName),
        textName_(ctx.measurements[i].textName),
        words_(rules.NeutralSummary(s_)) {}

  void Run();
  bool ok() const { return ok_; }
  // Each failure is added with a leading line break, and the first one is dropped here: "\nA\nB"
  // becomes "A\nB".
  CString Message() const { return message_.IsEmpty() ? message_ : message_.Mid(1); }
  const SummaryWords& Words() const { return words_; }

 private:
  void Add(const RuleFailure& failure) {
    ok_ = false;
    message_ += L"\n" + LoadResString(failure.message);
  }
  void Add(const std::optional<RuleFailure>& failure) {
    if (failure) Add(*failure);
  }
  // The first text becomes the comment of the text variable, the second its value; swapping them
  // compiles without complaint.
  void Describe(const CStringA& comment, const CStringA& text) {
    WriteItemComment(ctx_, textName_, comment);
    WriteDataText(ctx_, textName_, text);
  }
  void DescribeUse(const ChannelUseResult& use);
  void DescribeVariable(const ChannelUseResult& use, std::uint32_t comment);
  CStringA SpeedSensorText() const;
  void BuildSummary();

  CVekSenContext& ctx_;
  InputsRules& rules_;
  RuleSubject s_;
  // Copies: host requests may let the host change the context's lists.
  CStringA variableName_, textName_;
  SummaryWords words_;
  bool ok_ = true;
  CString message_;
};

// An unknown channel or a failed dependency ends the check at once, while failures of the channel
// use are all collected. They are added before DescribeUse, which reads ok_ to choose between the
// description and the error text.
void MeasurementCheck::Run() {
  if (auto unknown = rules_.UnknownChannel(s_)) {
    Add(*unknown);
    Describe(LoadResStringA(strings::kConfigurationError), "");
    return;
  }
  if (auto failure = rules_.Dependencies(s_, true)) return Add(*failure);  // the text variable stays as it was
  bool frequency = Has(s_.mask, channel::kSpeed) && ctx_.InList(variableName_, kLstEth);
  ChannelUseResult use = rules_.Use(s_, frequency);
  for (const RuleFailure& failure : use.failures) Add(failure);
  DescribeUse(use);
  if (ok_ && !Has(s_.mask, channel::kNotConnected)) {
    rules_.Activate(s_);
    BuildSummary();
  }
}

// Calculation and transmission uses branch off first because their text comes from a variable, not
// a channel; DescribeVariable makes its own test of ok_. An unconnected channel keeps its label
// but gets an empty text.
void MeasurementCheck::DescribeUse(const ChannelUseResult& use) {
  const CStringA error = LoadResStringA(strings::kConfigurationError);
  if (use.use == ChannelUse::Calculation) return DescribeVariable(use, strings::kFromCalculation);
  if (use.use == ChannelUse::Transmission) return DescribeVariable(use, strings::kFromTransmission);
  if (!ok_) return Describe(error, "");
  const CStringA channel = ctx_.ChannelVariable(s_.channel);
  CStringA label = Label(ctx_, channel);
  CStringA text = use.use == ChannelUse::NotConnected ? CStringA() : Comment(ctx_, channel);
  if (use.use == ChannelUse::Frequency) text += " (" + LoadResStringA(strings::kFrequencyMeasurement) + ")";
  if (use.use == ChannelUse::SpeedSensor) text += SpeedSensorText();
  if (use.use == ChannelUse::Input && MayForceAnalogic(s_.roles, s_.mask))
    text +=
        LoadResStringA(Has(s_.e.Flags(), ecu::kForcedAnalogic) ? strings::kForcedAnalogic : strings::kForcedResistive);
  Describe(label, text);
}

// A calculation or transmission variable that fits: its label, and the text variable follows its title.
void MeasurementCheck::DescribeVariable(const ChannelUseResult& use, std::uint32_t comment) {
  if (!ok_) return Describe(LoadResStringA(strings::kConfigurationError), "");
  // Recorded only for a use that passed. When two measurements name the same variable, the later
  // one replaces the earlier.
  ctx_.textVariables[use.variable] = static_cast<int>(s_.index);
  Describe(LoadResStringA(comment), Label(ctx_, use.variable));
}

CStringA MeasurementCheck::SpeedSensorText() const {
  std::uint16_t teeth = s_.e.Teeth();
  // The mode is compared after masking, so every value other than kHall reads as inductive.
  bool hall = (s_.e.Flags() & ecu::kSensorMode) == ecu::kHall;
  CStringA count;
  count.Format(" - %u ", static_cast<unsigned>(teeth));
  // With 60 teeth the number part is " - 60 " followed by the plural word; 1 and 0 both take the
  // singular.
  return " (" + LoadResStringA(hall ? strings::kHall : strings::kInductive) + count +
         LoadResStringA(teeth > 1 ? strings::kTeeth : strings::kTooth) + ")";
}

// J1 to J5: the words of a measurement that passed and is connected.
void MeasurementCheck::BuildSummary() {
  words_[6] = s_.e[ecu::kChannel];
  words_[7] = s_.e.Flags();
  Add(rules_.Scale(s_, words_));
  RuleFailures failures;
  bool activation = rules_.Replacement(s_, words_, failures);
  for (const RuleFailure& failure : failures) Add(failure);
  if (activation) Add(rules_.Activation(s_, words_));
}

// Index -1 addresses the message of the whole table. The reference table stays as it was, and the
// state set here makes the SET and INV dialogs refuse to open.
void UnknownFormat(CVekSenContext& ctx) {
  SetMeasurementMessage(ctx, -1, LoadResString(strings::kUnknownInputs));
  ctx.tableState = kUnknownFormat;
  WriteItemInt(ctx, ctx.ecuTableName, 1, 1);
}

// Word 0 receives the length in bytes, itself included: 17 words give 34. The flag is set only for
// the duration of the write.
void WriteSummary(CVekSenContext& ctx, Words summary) {
  summary[0] = static_cast<std::uint16_t>(summary.size() * 2);
  ctx.stateWord |= state::kWritingSummary;
  WriteDataWords(ctx, ctx.summaryTableName, summary);
  ctx.stateWord &= ~state::kWritingSummary;
}

// The state starts as consistent and one failing measurement is enough to change it; later ones
// that pass do not restore it.
void CheckMeasurements(CVekSenContext& ctx) {
  SetMeasurementMessage(ctx, -1, L"");
  ctx.tableState = kConsistent;
  ListJudge judge(ctx);
  InputsRules rules(ctx, ctx.ecuTable, judge);
  // Reserves word 0 for the length that WriteSummary fills in.
  Words summary{0};
  // Both counts are tested on each round because the context's list may change during the host
  // requests of a check.
  for (std::size_t i = 0; i < rules.Count() && i < ctx.Count(); ++i) {
    MeasurementCheck check(ctx, rules, i);
    check.Run();
    if (!check.ok()) ctx.tableState = kErrorsRemain;
    SetMeasurementMessage(ctx, static_cast<int>(i), check.Message());
    summary.insert(summary.end(), check.Words().begin(), check.Words().end());
  }
  static_assert(std::tuple_size_v<SummaryWords> == SensorConfigTable::kEntryWords);
  WriteSummary(ctx, std::move(summary));
}

// Runs after the checks, since it reads their verdict; status texts are left untouched while
// errors remain.
void MarkTable(CVekSenContext& ctx) {
  if (ctx.tableState == kConsistent) {
    WriteItemInt(ctx, ctx.ecuTableName, 0, 0);
    SetStatusValueTexts(ctx);
  } else {
    WriteItemInt(ctx, ctx.ecuTableName, 1, 1);
  }
}

void RefreshRawValues(CVekSenContext& ctx) {
  for (std::size_t i = 0; i < ctx.Count(); ++i) {
    const CStringA raw = ctx.measurements[i].rawName;
    if (ctx.measurements[i].rawId == -1) continue;
    RefreshItem(ctx, raw);
    RefreshItemVariable(ctx, raw);
  }
}

NameArray Texts(const std::array<CStringA, 16>& texts) { return NameArray(texts.begin(), texts.end()); }

}  // namespace

// Word 1 must be four times the number of measurements: for 12 it is 48, while 49 fails on its low
// bits and 52 on the count. Each record must also carry the id of the measurement at the same
// position, so a reordered table is refused.
bool PassesFormatChecks(const CVekSenContext& ctx, const Words& t) {
  std::size_t n = ctx.Count();
  if (t.size() != ecu::TableWords(n) || (t[1] & 0x3) != 0 || t[1] / 4u != n || !PointersHold(t, n)) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (EcuRecord(t, n, i).Pair(ecu::kIdLow) != ctx.measurements[i].variableId) return false;
  return true;
}

// Carries the received settings over to the reference table, matching records by measurement id,
// so a table with another count or order can still be used. Words before kChannel keep the
// reference's values, and records with an unknown id are skipped. From a malformed table nothing
// is taken and the reference is written back.
void MergeInputsTable(CVekSenContext& ctx) {
  const Words received = ctx.ecuTable;
  std::size_t n = received.size() >= 2 ? received[1] / 4u : 0;
  bool wellFormed = n >= 1 && (received[1] & 0x3) == 0 && SizeAndPointersHold(received, n);
  for (std::size_t r = 0; wellFormed && r < n; ++r) {
    EcuRecord record(received, n, r);
    int m = ctx.IndexOfMeasurementId(record.Pair(ecu::kIdLow));
    if (m < 0) continue;
    std::size_t base = ecu::HeaderLength(ctx.Count()) + ecu::kRecordWords * static_cast<std::size_t>(m);
    // The position comes from the context's count, so it is tested against the reference's real
    // size before words are copied.
    if (base + ecu::kRecordWords > ctx.referenceTable.size()) continue;
    for (int k = ecu::kChannel; k < ecu::kRecordWords; ++k)
      ctx.referenceTable[base + static_cast<std::size_t>(k)] = record[k];
  }
  // A dialog's commit stores what it wrote as the reference, so the check of that table ends here
  // without another write.
  if (wellFormed && ctx.referenceTable == received) return;
  ctx.ecuTable = ctx.referenceTable;
  // Set before the write, so that the echo already finds it.
  ctx.stateWord |= state::kOwnEcuWrite;
  // A refused write has no echo to swallow.
  if (!WriteDataWords(ctx, ctx.ecuTableName, ctx.ecuTable)) ctx.stateWord &= ~state::kOwnEcuWrite;
}

// Returns true when the table was checked, even if errors remain; false means no access or an
// unknown format. The text variables are cleared first because the measurements register them
// anew.
bool CheckInputsConfiguration(CVekSenContext& ctx) {
  ctx.textVariables.clear();
  if (GetVariableAccess(ctx, ctx.ecuTableName, 1) == 0) {
    SetMeasurementMessage(ctx, -1, L"");
    return false;
  }
  // A first table, or one from a real machine, is taken as received and must fit exactly;
  // otherwise it is merged into the reference.
  if (ctx.referenceTable.empty() || ctx.RealMachine()) {
    if (!PassesFormatChecks(ctx, ctx.ecuTable)) {
      UnknownFormat(ctx);
      return false;
    }
    ctx.referenceTable = ctx.ecuTable;
  } else {
    MergeInputsTable(ctx);
  }
  CheckMeasurements(ctx);
  CheckAllConversionMaps(ctx);
  MarkTable(ctx);
  if (ctx.tableState == kConsistent) {
    // The connection's data goes before the option's, and one check starts at most one of them.
    // With errors left, neither is sent.
    if (ctx.connectionSendPending) SendConnectedData(ctx);
    else if (ctx.optionSendPending) SendOptionData(ctx);
  }
  RefreshRawValues(ctx);
  ApplyEnableConfiguration(ctx);
  ApplyResolutionConfiguration(ctx);
  return true;
}

// The A texts go to measurements that allow speed channels unless a role excludes them; those
// excluded can still get the B texts by role.
void SetStatusValueTexts(CVekSenContext& ctx) {
  for (std::size_t i = 0; i < ctx.Count(); ++i) {
    const Measurement m = ctx.measurements[i];
    const std::array<CStringA, 16>* texts = nullptr;
    if (Has(m.allowedTypes, channel::kSpeed) && !Has(m.roles, role::kNoStatusTextsA)) texts = &ctx.statusTextsA;
    else if (Has(m.roles, role::kStatusTextsB)) texts = &ctx.statusTextsB;
    else continue;
    EcuRecord e = ctx.Record(i);
    // Activation by variable counts only when a variable is entered too: the flag with a zero low
    // word still gets the texts.
    bool activatedByVariable = Has(e.Flags(), ecu::kActivationByVariable) && e[ecu::kActivationLow] != 0;
    if (Has(ctx.ChannelMaskOf(e), channel::kConnected) && !activatedByVariable)
      WriteValueTexts(ctx, m.variableName, Texts(*texts));
    else
      ClearItemValueTexts(ctx, m.variableName);
  }
}
