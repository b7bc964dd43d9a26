/*
 * Turns the host's command table into per-command vectors of the context, in which index k stands
 * for the same command throughout. The size is checked first, then the header is read, then the
 * entries in order, and the twin partners last, once all descriptors are loaded. Descriptors,
 * records, states and ids are appended, so these vectors must be empty when a read starts. The
 * first refusal ends the read with the context partly filled, and the entry function then drops
 * the commands.
 */
#include "config/CommandTable.h"

#include <algorithm>

#include "config/Catalogue.h"
#include "config/CommandText.h"
#include "config/SyncPulseLimit.h"
#include "core/CVekCmdContext.h"
#include "runtime/host_access.h"

namespace {

// By the catalogue's formula these are family 7, indices 1 and 2: (7 + 1) << 11 = 0x4000. Bits 1
// and 2 of entry word 13 therefore allow them.
constexpr std::uint16_t kMpcPilotCode = 0x4001;
constexpr std::uint16_t kMpdPilotCode = 0x4002;
// The command configuration table the analysis writes (a size word, then 3 words per command)
// must fit in a word table, whose size word is 16 bits.
constexpr std::size_t kMaxCommands = (0xFFFF - 2) / 6;

// Entry words 6..15 compare as unsigned numbers.
std::uint32_t Word(const std::int32_t* entry, std::size_t w) { return static_cast<std::uint32_t>(entry[w]); }

bool OnlyBits(std::uint32_t word, std::uint32_t allowed) { return (word & ~allowed) == 0; }

// The rules of entry words 6..15, but for the partner naming this command back.
bool EntryAllowed(const std::int32_t* entry, std::size_t commands) {
  std::uint32_t hw = Word(entry, kEntryHardware);
  // A mode and its forced form exclude each other: 0xC000 passes, but 0x8800 and 0x4400 are
  // refused.
  bool hardwareOk = OnlyBits(hw, 0x0400 | 0x0800 | 0x4000 | 0x8000) && (hw & 0x8800) != 0x8800 &&
                    (hw & 0x4400) != 0x4400;
  // Word w holds the index bits of family w - 6. The unsigned comparison also refuses negative
  // words, since -1 reads as 0xFFFFFFFF.
  bool familiesOk = OnlyBits(Word(entry, 7), 0x1C17) && Word(entry, 8) < 32 && OnlyBits(Word(entry, 9), 0x1FFE3FF) &&
                    Word(entry, 10) < (1u << 30) && Word(entry, 11) <= 3 && Word(entry, 12) <= 1 &&
                    Word(entry, 13) <= 7 && Word(entry, 14) <= 1;
  std::uint32_t partner = Word(entry, kEntryPartner);
  // A command without a partner may allow nothing from families 2, 4, 6 and 8. For one with a
  // partner, the bound keeps the later lookup in PartnersNameBack within the descriptors.
  bool partnerOk = partner == kNoPartner
                       ? Word(entry, 8) == 0 && Word(entry, 10) == 0 && Word(entry, 12) == 0 && Word(entry, 14) == 0
                       : partner < commands;
  return hardwareOk && familiesOk && partnerOk;
}

class TableReader {
 public:
  explicit TableReader(CVekCmdContext& ctx) : ctx_(ctx) {}

  bool Read(const char* name) {
    if (!ReadDataInts(ctx_, name, table_)) return false;
    std::size_t n = table_.size();
    // A valid length is 12 + 16 * commands words with at least one command, so n + 4 is a multiple
    // of 16. Two commands give 44 words: word 0 is 176, and 48 % 16 is 0.
    if (n != static_cast<std::size_t>(table_[0] / 4) || n <= kHeaderWords || (n + 4) % kEntryWords != 0) return false;
    if (!ReadHeader()) return false;
    commands_ = (n - kHeaderWords) / kEntryWords;
    if (commands_ > kMaxCommands) return false;
    // The names are sized beforehand because ReadCommand and ReadMaps fill them by index; a map
    // that is absent leaves its name empty.
    for (NameArray* names : {&ctx_.variableNames, &ctx_.map1Names, &ctx_.map2Names, &ctx_.map1CompanionNames,
                             &ctx_.map2CompanionNames, &ctx_.settingsNames})
      names->assign(commands_, CStringA());
    for (std::size_t k = 0; k < commands_; ++k)
      if (!ReadCommand(k)) return false;
    ctx_.transferMask.assign(commands_, false);
    // Partners can point forward to later entries, so this has to follow the loop. Both
    // synchronisation variables must also have been met among the commands.
    return PartnersNameBack() && ctx_.syn1Command != -1 && ctx_.syn2Command != -1;
  }

 private:
  bool ReadHeader() {
    // Only the name is resolved here; the content of this item is not read.
    if (!Resolve(table_[kHeaderSummary], ctx_.summaryName)) return false;
    if (!Resolve(table_[kHeaderSensors], ctx_.sensorHeaderName) ||
        !ReadDataWords(ctx_, ctx_.sensorHeaderName, ctx_.sensorHeaderWords))
      return false;
    if (!Resolve(table_[kHeaderBanks], ctx_.banksHeaderName) ||
        !ReadDataInt(ctx_, ctx_.banksHeaderName, ctx_.banksHeaderValue))
      return false;
    if (!Resolve(table_[kHeaderEngine], ctx_.engineHeaderName) ||
        !ReadDataInt(ctx_, ctx_.engineHeaderName, ctx_.engineHeaderValue))
      return false;
    auto limit = [this](std::size_t k) { return static_cast<std::uint32_t>(table_[kHeaderPeakHold + k]); };
    ctx_.PeakHoldLimits = {limit(0), limit(1), limit(2), limit(3), limit(4), limit(5)};
    return ReadConfigurationText();
  }

  // Header word 1 names the configuration text when it resolves; like the maps' words, low 16
  // bits 0 name none. A text that cannot be read, has no data or does not parse refuses the table.
  bool ReadConfigurationText() {
    CStringA text;
    if ((table_[kHeaderText] & 0xFFFF) == 0 || !Resolve(table_[kHeaderText], text)) return true;
    // The parser takes over the block once it has been read, and frees it.
    ActionBlock block{0, nullptr};
    return ReadDataRaw(ctx_, text, block) && ParseCommandConfiguration(ctx_, block, ctx_.configEntries);
  }

  bool ReadCommand(std::size_t k) {
    const std::int32_t* entry = table_.data() + kHeaderWords + kEntryWords * k;
    // Entry word w lands in element w - 5, so the partner, word 15, becomes element 10. Element 0
    // is 11 * 4 = 44.
    std::vector<std::int32_t> descriptor(kDescriptorElements);
    descriptor[0] = static_cast<std::int32_t>(kDescriptorElements * 4);
    std::copy(entry + kEntryHardware, entry + kEntryWords, descriptor.begin() + 1);
    ctx_.descriptors.push_back(descriptor);
    if (!EntryAllowed(entry, commands_)) return false;

    CStringA& variable = ctx_.variableNames[k];
    if (!Resolve(entry[kEntryVariable], variable)) return false;
    ctx_.variableIds.push_back(entry[kEntryVariable]);
    if (variable == "TAB_CNFSYN1_0") ctx_.syn1Command = static_cast<std::int32_t>(k);
    if (variable == "TAB_CNFSYN2_0") ctx_.syn2Command = static_cast<std::int32_t>(k);

    std::vector<std::uint16_t> record;
    if (!ReadDataWords(ctx_, variable, record)) return false;
    ctx_.records.push_back(record);
    // Both copies start out equal, and the command counts as not checked yet.
    ctx_.checkedRecords.push_back(record);
    ctx_.status.push_back(kNotChecked);

    if (!Resolve(entry[kEntrySettings], ctx_.settingsNames[k])) return false;
    if (!ReadMaps(entry, k)) return false;
    return !ctx_.accessOk || PhaseMapsExist(descriptor);
  }

  // Words 1 and 2, then their companions 3 and 4; a companion goes with its map.
  bool ReadMaps(const std::int32_t* entry, std::size_t k) {
    bool map1 = false, map2 = false, companion1 = false, companion2 = false;
    // The reads stop at the first name that does not resolve. Without the access level all four
    // flags are false, so the pairing test holds.
    return ReadMap(entry[kEntryMap1], ctx_.map1Names[k], ctx_.map1Ids, map1) &&
           ReadMap(entry[kEntryMap2], ctx_.map2Names[k], ctx_.map2Ids, map2) &&
           ReadMap(entry[kEntryMap1Companion], ctx_.map1CompanionNames[k], ctx_.map1CompanionIds, companion1) &&
           ReadMap(entry[kEntryMap2Companion], ctx_.map2CompanionNames[k], ctx_.map2CompanionIds, companion2) &&
           map1 == companion1 && map2 == companion2;
  }

  // Without the access level the maps count as absent.
  bool ReadMap(std::int32_t id, CStringA& name, std::vector<std::int32_t>& ids, bool& present) {
    // Only the low half decides: an id of 0x00050000 means no map.
    present = ctx_.accessOk && (id & 0xFFFF) != 0;
    if (!present) {
      // The placeholder keeps the id list in step with the command index.
      ids.push_back(-1);
      return true;
    }
    if (!Resolve(id, name)) return false;
    ids.push_back(id);
    return true;
  }

  bool PhaseMapsExist(const std::vector<std::int32_t>& descriptor) {
    std::vector<std::uint16_t> codes;
    // A phase map is required only when the descriptor allows its pilot code; otherwise its
    // absence does not refuse the table.
    BuildAllowedCodes(descriptor, codes);
    auto allows = [&codes](std::uint16_t code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    return (!allows(kMpcPilotCode) || VariableExists(ctx_, ctx_.phaseMapMpc)) &&
           (!allows(kMpdPilotCode) || VariableExists(ctx_, ctx_.phaseMapMpd));
  }

  bool PartnersNameBack() const {
    for (std::size_t k = 0; k < commands_; ++k) {
      // If command 3 names 5, command 5 must name 3. EntryAllowed has already bounded the index,
      // and kNoPartner lies above the highest index kMaxCommands permits.
      std::uint32_t partner = static_cast<std::uint32_t>(ctx_.descriptors[k][kDescriptorPartner]);
      if (partner == kNoPartner) continue;
      if (static_cast<std::uint32_t>(ctx_.descriptors[partner][kDescriptorPartner]) != k) return false;
    }
    return true;
  }

  bool Resolve(std::int32_t id, CStringA& name) { return ResolveVariableName(ctx_, id, name) != 0; }

  CVekCmdContext& ctx_;
  // ReadCommand works with pointers into this table, so it must not be resized while entries are
  // being read.
  std::vector<std::int32_t> table_;
  std::size_t commands_ = 0;
};

}  // namespace

int ParseCommandsTable(CVekCmdContext& ctx, const char* name) {
  // Done before the table is read, so the pulse limits are renewed even when the table is refused.
  UpdateSyncPulseLimit(ctx);
  ctx.globalStatus = kGlobalNotChecked;
  if (TableReader(ctx).Read(name)) return 1;
  ctx.DropCommands();
  return 0;
}

std::int32_t ScaleInputId(const std::vector<std::uint16_t>& record, std::size_t low) {
  // A pair that would run past the end of the record also counts as no input.
  if (low + 1 >= record.size() || record[low] == 0) return -1;
  // Low word 0x1234 and high word 0x0005 give 0x00051234. Two words of 0xFFFF become -1 through
  // the cast itself, without a test of their own.
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(record[low + 1]) << 16) | record[low]);
}
