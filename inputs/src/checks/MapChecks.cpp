#include "checks/MapChecks.h"

#include <algorithm>

#include "core/CVekSenContext.h"
#include "inputs_strings.h"
#include "report/InputsReports.h"
#include "runtime/host_access.h"
#include "runtime/map_block.h"
#include "runtime/strings.h"
#include "runtime/word_table.h"

namespace {

constexpr std::uint16_t kHysteresis = 0x40;  // map flags
constexpr std::size_t kFlagsWord = 3;

// Average configuration block: 5 words, 1 and 2 in words 1 and 2, the vertical scale variable
// (low word first) in words 3 and 4.
constexpr std::size_t kBlockWords = 5;
constexpr std::size_t kVerticalLow = 3, kVerticalHigh = 4;

bool Has(std::uint32_t bits, std::uint32_t any) { return (bits & any) != 0; }

CString WithoutLeadingBreak(const CString& message) { return message.IsEmpty() ? message : message.Mid(1); }

class ConversionCheck {
 public:
  ConversionCheck(CVekSenContext& ctx, std::size_t i)
      : ctx_(ctx), i_(i), m_(ctx.measurements[i]), map_(m_.mapData), result_(m_.conversionResult) {}
  bool Run();

 private:
  void Add(std::uint32_t message, std::int32_t result = 0) {
    message_ += L"\n" + LoadResString(message);
    result_ = result;
    ok_ = false;
  }
  void Rules();
  void LinesRule(std::uint32_t tooMany);
  void LinesScaleRule();
  void OnOffRule();

  CVekSenContext& ctx_;
  std::size_t i_;
  Measurement m_;  // a copy: host requests may let the host change the context's lists
  MapBlock map_;
  CString message_;
  bool ok_ = true;
  std::int32_t result_;
  std::int32_t scale_ = -1;
};

bool ConversionCheck::Run() {
  int access = GetVariableAccess(ctx_, m_.mapName, 0);
  // A map whose counts do not hold is not read further: its format is unknown.
  if (access == 0) ok_ = false;
  else if (access == -1 || !map_.HasValidCounts()) Add(strings::kMapFormatUnknown, -1);
  else Rules();
  if (i_ < ctx_.Count()) ctx_.measurements[i_].conversionResult = result_;
  if (result_ == 0 || result_ == -1) WriteItemInt(ctx_, m_.mapName, 1, 1);
  SetConversionMessage(ctx_, i_, WithoutLeadingBreak(message_));
  WriteItemInt40062(ctx_, m_.mapName, scale_);
  RefreshItem(ctx_, m_.variableName);
  RefreshItemVariable(ctx_, m_.variableName);
  return ok_;
}

void ConversionCheck::Rules() {
  if (!Has(m_.allowedTypes, channel::kSpeed)) return LinesRule(strings::kLinesWithoutSpeed);
  if (!Has(m_.roles, role::kLinesScale)) return LinesRule(strings::kLinesNotAllowed);
  if (ctx_.tableState != kConsistent) return OnOffRule();
  LinesScaleRule();
}

// Several lines are refused; one line goes on to the on-off rule.
void ConversionCheck::LinesRule(std::uint32_t tooMany) {
  if (map_.FirstCount() > 1) return Add(tooMany);
  OnOffRule();
}

// A speed conversion may use a lines scale input: the record's word 4 and 5 on a channel that is
// measured by the ECU.
void ConversionCheck::LinesScaleRule() {
  EcuRecord e = ctx_.Record(i_);
  if (Has(ctx_.ChannelMaskOf(e), channel::kCalculation | channel::kTransmission | channel::kNotConnected))
    return LinesRule(strings::kLinesNotAllowed);
  scale_ = e.Pair(ecu::kInputLow);
  CStringA name;
  if (ResolveVariableName(ctx_, scale_, name) && ctx_.InList(name, kLstSel)) {
    if (map_.FirstCount() < 2) return Add(strings::kOneLineWithScale);
    return OnOffRule();
  }
  scale_ = -1;
  LinesRule(strings::kLinesScaleMissing);
}

void ConversionCheck::OnOffRule() {
  auto data = map_.Data();
  if (Has(map_.Flags(), kHysteresis) && std::any_of(data.begin(), data.end(), [](std::uint16_t v) { return v > 1; }))
    return Add(strings::kNotOnOff);
  result_ = 1;
  WriteItemInt(ctx_, m_.mapName, 0, 0);
}

bool BlockIsWellFormed(const Words& b) {
  return b.size() == kBlockWords && b[0] / 2 == kBlockWords && b[1] == 1 && b[2] == 2;
}

// The vertical scale input a block selects; -1, the host's "none", when its word 3 names none.
std::int32_t BlockVertical(const Words& b) {
  if (!BlockIsWellFormed(b) || b[kVerticalLow] == 0) return -1;
  return WordPair(b[kVerticalLow], b[kVerticalHigh]);
}

template <class Check>
bool CheckAll(CVekSenContext& ctx, Check check) {
  bool all = true;
  for (std::size_t i = 0; i < ctx.Count(); ++i) all = check(ctx, i) && all;
  return all;
}

}  // namespace

bool CheckConversionMap(CVekSenContext& ctx, std::size_t i) {
  if (i >= ctx.Count() || ctx.measurements[i].mapId == -1) return false;
  return ConversionCheck(ctx, i).Run();
}

bool CheckAllConversionMaps(CVekSenContext& ctx) { return CheckAll(ctx, CheckConversionMap); }

bool CheckAverageMap(CVekSenContext& ctx, std::size_t i) {
  if (i >= ctx.Count() || ctx.measurements[i].blockId == -1) return false;
  const Measurement m = ctx.measurements[i];
  CString message;
  bool ok = true;
  std::int32_t result = m.averageResult;
  CStringA vertical;
  if (GetVariableAccess(ctx, m.blockName, 0) == 0) {
    ok = false;
  } else if (!BlockIsWellFormed(m.blockData)) {
    message = LoadResString(strings::kAverageStructure);
    result = -1;
  } else if (m.blockData[kVerticalLow] != 0 && !ResolveVariableName(ctx, BlockVertical(m.blockData), vertical)) {
    message = LoadResString(strings::kAverageVertical);
    result = 0;
  } else {
    result = 1;
    WriteItemInt(ctx, m.blockName, 0, 0);
  }
  if (!message.IsEmpty()) ok = false;
  if (i < ctx.Count()) ctx.measurements[i].averageResult = result;
  if (result == 0 || result == -1) WriteItemInt(ctx, m.blockName, 1, 1);
  SetAverageMessage(ctx, i, message);
  // A measurement whose block is no configuration item may name no average map.
  if (!m.averageMapName.IsEmpty())
    WriteItemInt40062(ctx, m.averageMapName, result == 1 ? BlockVertical(m.blockData) : -1);
  return ok;
}

bool CheckAllAverageMaps(CVekSenContext& ctx) { return CheckAll(ctx, CheckAverageMap); }

bool WriteBackTable(CVekSenContext& ctx) {
  if (GetVariableAccess(ctx, ctx.mirrorTableName, 1) == 0) return false;
  const Words& read = ctx.mirrorTable;
  if (read.size() == ctx.mirrorImage.size() && !read.empty() && read[0] == read.size() * 2) {
    for (std::size_t i = 0; i + 1 < read.size() && i < ctx.Count(); ++i) {
      if (read[i + 1] == ctx.mirrorImage[i + 1]) continue;
      ctx.mirrorImage[i + 1] = read[i + 1];
      WriteDataInt(ctx, ctx.measurements[i].partnerName, read[i + 1]);
    }
    return true;
  }
  // The image of more measurements than a word table holds cannot be written.
  if (!FitsWordTable(ctx.mirrorImage.size())) return true;
  ctx.stateWord |= state::kOwnMirrorWrite;
  if (!WriteDataWords(ctx, ctx.mirrorTableName, ctx.mirrorImage)) {
    ctx.stateWord &= ~state::kOwnMirrorWrite;
  } else if (ctx.RealMachine()) {
    TriggerItem(ctx, ctx.mirrorTableName);
  } else {
    WriteItemInt(ctx, ctx.mirrorTableName, 1, 1);
  }
  return true;
}

bool IsHysteresisMap(const Words& map) { return map.size() > kFlagsWord && Has(map[kFlagsWord], kHysteresis); }
