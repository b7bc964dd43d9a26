#include "config/InputsTable.h"

#include <vector>

#include "core/CVekSenContext.h"
#include "runtime/host_access.h"
#include "runtime/type_codes.h"

namespace {

using Ints = std::vector<std::int32_t>;

constexpr std::size_t kHeaderWords = 8;
constexpr std::size_t kRecordWords = 11;

// Header words.
enum : std::size_t { kFirstText = 1, kSecondText, kEcuTable, kSummaryTable, kOptionWord, kChannelTable, kMirrorTable };
// Record words.
enum : std::size_t {
  kVariable, kSecond, kPartner, kConversionMap, kAverageBlock, kAverageMap, kRawValue, kTextVariable, kMainMeasure,
  kAllowedTypes, kRoleFlags
};

// A record word whose low 16 bits are 0 names nothing.
bool Names(std::int32_t word) { return (word & 0xFFFF) != 0; }

bool IsConfigurationItem(CVekSenContext& ctx, const char* name) {
  std::int32_t flag = 0;
  return ReadItemInt40012(ctx, name, flag) && flag != 0;
}

// Header words 3 to 7: the ECU inputs and mirror tables read, the others' names kept.
bool ReadNamedTables(CVekSenContext& ctx, const Ints& t) {
  return ResolveVariableName(ctx, t[kEcuTable], ctx.ecuTableName) &&
         ReadDataWords(ctx, ctx.ecuTableName, ctx.ecuTable) &&
         ResolveVariableName(ctx, t[kSummaryTable], ctx.summaryTableName) &&
         ResolveVariableName(ctx, t[kOptionWord], ctx.optionWordName) &&
         ResolveVariableName(ctx, t[kMirrorTable], ctx.mirrorTableName) &&
         ReadDataWords(ctx, ctx.mirrorTableName, ctx.mirrorTable);
}

// Pairs of (channel code, identifier of the channel variable) after the size word.
bool ReadChannelTypes(CVekSenContext& ctx, std::int32_t id) {
  CStringA name;
  Ints c;
  if (!ResolveVariableName(ctx, id, name) || !ReadDataInts(ctx, name, c)) return false;
  if (c.size() != static_cast<std::uint32_t>(c[0]) / 4 || c.size() < 3 || c.size() % 2 == 0) return false;
  for (std::size_t k = 1; k + 1 < c.size(); k += 2) {
    ChannelType type;
    type.mask = ChannelCodeMask(c[k]);
    if (type.mask == 0 || !ResolveVariableName(ctx, c[k + 1], type.variableName)) return false;
    type.code = static_cast<std::uint16_t>(c[k]);
    ctx.channelTypes.push_back(type);
  }
  return true;
}

// An identifier that resolves to nothing means that there is no such text.
bool ReadEnableText(CVekSenContext& ctx, std::int32_t id, EnableEntries& entries) {
  CStringA name;
  if (!ResolveVariableName(ctx, id, name)) return true;
  ActionBlock text{0, nullptr};
  return ReadDataRaw(ctx, name, text) && ParseEnableConfiguration(ctx, text, entries);
}

// An optional variable of the record, kept only when it is a configuration item.
bool ReadOptional(CVekSenContext& ctx, std::int32_t word, CStringA& name, std::int32_t* id = nullptr) {
  if (!Names(word)) return true;
  CStringA resolved;
  if (!ResolveVariableName(ctx, word, resolved)) return false;
  if (!IsConfigurationItem(ctx, resolved)) return true;
  name = resolved;
  if (id) *id = word;
  return true;
}

bool ReadRequired(CVekSenContext& ctx, std::int32_t word, CStringA& name) {
  return ResolveVariableName(ctx, word, name) != 0;
}

// The conversion map is read only for users of access level 5 or less.
bool ReadConversionMap(CVekSenContext& ctx, std::int32_t word, Measurement& m) {
  if (!ctx.accessOk || !Names(word)) return true;
  if (!ResolveVariableName(ctx, word, m.mapName) || !ReadDataWords(ctx, m.mapName, m.mapData)) return false;
  m.mapId = word;
  return true;
}

// A block read needs its average map.
bool ReadAverageBlock(CVekSenContext& ctx, std::int32_t word, Measurement& m) {
  if (!Names(word)) return true;
  if (!ResolveVariableName(ctx, word, m.blockName)) return false;
  if (IsConfigurationItem(ctx, m.blockName) &&
      (!ReadDataWords(ctx, m.blockName, m.blockData) || m.averageMapName.IsEmpty()))
    return false;
  m.blockId = word;
  return true;
}

bool ReadMainMeasure(CVekSenContext& ctx, std::int32_t word, Measurement& m) {
  if (!Names(word)) return true;
  if (!ResolveVariableName(ctx, word, m.mainName)) return false;
  m.mainId = word;
  return true;
}

bool ReadRecord(CVekSenContext& ctx, const std::int32_t* r, Measurement& m) {
  if (!ReadOptional(ctx, r[kSecond], m.secondName) || !ReadRequired(ctx, r[kPartner], m.partnerName) ||
      !ReadConversionMap(ctx, r[kConversionMap], m) || !ReadOptional(ctx, r[kRawValue], m.rawName, &m.rawId))
    return false;
  m.roles = static_cast<std::uint32_t>(r[kRoleFlags]);
  if ((m.roles & role::kForbidden) != 0) return false;
  if (!ReadOptional(ctx, r[kAverageMap], m.averageMapName) || !ReadAverageBlock(ctx, r[kAverageBlock], m) ||
      !ReadMainMeasure(ctx, r[kMainMeasure], m) || !ReadRequired(ctx, r[kVariable], m.variableName))
    return false;
  m.variableId = r[kVariable];
  m.allowedTypes = static_cast<std::uint32_t>(r[kAllowedTypes]);
  if (m.allowedTypes == 0 || (m.allowedTypes & ~channel::kAllowed) != 0) return false;
  return ReadRequired(ctx, r[kTextVariable], m.textName);
}

// The partners' values as the mirror table should hold them. A partner that cannot be read keeps
// the word the mirror table has, so that the write-back does not write it again.
void BuildMirrorImage(CVekSenContext& ctx) {
  std::size_t n = ctx.Count();
  ctx.mirrorImage.assign(n + 1, 0);
  ctx.mirrorImage[0] = static_cast<std::uint16_t>(2 * n + 2);
  for (std::size_t i = 0; i < n && i < ctx.measurements.size(); ++i) {
    std::int32_t value = i + 1 < ctx.mirrorTable.size() ? ctx.mirrorTable[i + 1] : 0;
    ReadDataInt(ctx, ctx.measurements[i].partnerName, value);
    ctx.mirrorImage[i + 1] = static_cast<std::uint16_t>(value);
  }
}

bool Parse(CVekSenContext& ctx, const char* name) {
  Ints t;
  if (!ReadDataInts(ctx, name, t)) return false;
  if (t.size() != static_cast<std::uint32_t>(t[0]) / 4 || t.size() <= kHeaderWords ||
      (t.size() - kHeaderWords) % kRecordWords != 0)
    return false;
  if (!ReadNamedTables(ctx, t) || !ReadChannelTypes(ctx, t[kChannelTable]) ||
      !ReadEnableText(ctx, t[kFirstText], ctx.enableEntries) ||
      !ReadEnableText(ctx, t[kSecondText], ctx.resolutionEntries))
    return false;
  for (std::size_t base = kHeaderWords; base < t.size(); base += kRecordWords) {
    Measurement m;
    if (!ReadRecord(ctx, &t[base], m)) return false;
    ctx.measurements.push_back(std::move(m));
  }
  ctx.headerLength = ecu::HeaderLength(ctx.Count());
  BuildMirrorImage(ctx);
  ctx.tableState = kNotChecked;
  return true;
}

}  // namespace

bool ParseInputsTable(CVekSenContext& ctx, const char* name) {
  // A parse starts from nothing, so that an opening that failed after it leaves no list behind.
  ctx.DropConfiguration();
  if (Parse(ctx, name)) return true;
  ctx.DropConfiguration();
  return false;
}

std::uint32_t ChannelCodeMask(std::int32_t code) {
  if (code < 0x100 || code > 0xFFFF) return 0;
  return TypeCodeMask(static_cast<std::uint16_t>(code));
}
