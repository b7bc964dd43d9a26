// The rev-counter and the auxiliary outputs, from the command configuration table and each
// output's command record.
#include <algorithm>
#include <array>
#include <set>

#include "configuration/ConfigurationList.h"
#include "configuration/Sections.h"
#include "display_strings.h"
#include "runtime/strings.h"

namespace {

// Two sections draw on the command records. The rev-counter section looks through the command
// table for its code and shows the parameter of the first usable record. The outputs section works
// in two passes: it gathers all the records, derives from them which outputs are asynchronous, and
// only then names each one. Only records of exactly kRecordWords words are used, which keeps the
// fixed word indexes in range.
constexpr std::size_t kRecordWords = 20, kRecordCode = 6, kRecordParameter = 16;
constexpr std::uint16_t kRevCounter = 0x3001;
constexpr std::uint16_t kFamilyCodes = 2048;  // a code is (family + 1) x 2048 + index

// The codes whose names the display holds; every other code shows the name of no configuration.
const std::set<std::uint16_t>& NamedCodes() {
  // Built on the first call and shared by later ones. The negative twins, such as 10252, are not
  // in it, so their own rows show the name of no configuration.
  static const std::set<std::uint16_t> codes = [] {
    std::set<std::uint16_t> named = {4096, 4097, 4098, 4100, 4106, 4107, 4108, 10256, 10257, 10258, 10262,
                                     10264, 10266, 10268, 12288, 12289, 14336, 16384, 16385, 16386, 18432};
    for (std::uint16_t code = 6144; code <= 6148; ++code) named.insert(code);
    for (std::uint16_t code = 8192; code <= 8201; ++code) named.insert(code);
    for (std::uint16_t code = 8205; code <= 8216; ++code) named.insert(code);
    for (std::uint16_t code = 10240; code <= 10251; ++code) named.insert(code);
    return named;
  }();
  return codes;
}

// The negative asynchronous twins and the positive outputs they make asynchronous.
constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 11> kAsynchronousPairs = {{
    {10252, 10248}, {10253, 10249}, {10254, 10250}, {10255, 10251}, {10259, 10256}, {10260, 10257},
    {10261, 10258}, {10263, 10262}, {10265, 10264}, {10267, 10266}, {10269, 10268},
}};

std::uint32_t OutputName(std::uint16_t code, const std::set<std::uint16_t>& asynchronous) {
  if (!NamedCodes().count(code)) return strings::kNoOutputName;
  // For 10256, the family is 10256 / 2048 - 1 = 4 and the index is 16, giving base + 416. The test
  // above also keeps out codes below 2048, for which the subtraction would wrap around. Each
  // family has 100 identifiers, so a named code's index must stay below 100.
  const std::uint32_t family = code / kFamilyCodes - 1, index = code % kFamilyCodes;
  const std::uint32_t base = asynchronous.count(code) ? strings::kAsynchronousOutputNames : strings::kOutputNames;
  return base + 100 * family + index;
}

struct OutputRecord {
  CStringA name;
  std::vector<std::uint16_t> words;
};

// Each entry's configuration variable whose name resolves, with its words (none when unreadable).
std::vector<OutputRecord> ReadOutputRecords(ConfigurationList& list) {
  std::vector<OutputRecord> records;
  for (const std::optional<CStringA>& name : list.outputNames) {
    if (!name) continue;
    OutputRecord record{*name, {}};
    // The result is not checked because a record without its full words is skipped later by the
    // size tests.
    list.ReadWords(record.name, record.words);
    records.push_back(std::move(record));
  }
  return records;
}

std::set<std::uint16_t> AsynchronousOutputs(const std::vector<OutputRecord>& records) {
  std::set<std::uint16_t> asynchronous;
  for (const OutputRecord& record : records) {
    if (record.words.size() != kRecordWords) continue;
    const auto pair = std::find_if(kAsynchronousPairs.begin(), kAsynchronousPairs.end(),
                                   [&](const auto& p) { return p.first == record.words[kRecordCode]; });
    // The set holds the positive code, not the twin's: a record with 10259 marks 10256, which then
    // takes its name from the asynchronous texts.
    if (pair != kAsynchronousPairs.end()) asynchronous.insert(pair->second);
  }
  return asynchronous;
}

}  // namespace

void AppendRevCounter(ConfigurationList& list) {
  for (int entry = 0; entry < list.commands.EntryCount(); ++entry) {
    // The entry number indexes both the command table and outputNames, so the names must stay in
    // the table's order with one slot per entry, even when a name is missing.
    const std::optional<CStringA>& name = list.outputNames[static_cast<std::size_t>(entry)];
    if (list.commands.ConfigurationCode(entry) != kRevCounter || !name || name->IsEmpty()) continue;
    std::vector<std::uint16_t> record;
    // An unreadable or wrongly sized record does not end the search, so a later entry with the
    // same code can still supply the row.
    if (!list.ReadWords(*name, record) || record.size() != kRecordWords) continue;
    list.Row(strings::kRevCounterPulses, Number(record[kRecordParameter]));
    list.EmptyRow();
    return;
  }
}

void AppendOutputs(ConfigurationList& list) {
  if (!list.commands.IsUsable()) return;
  const std::vector<OutputRecord> records = ReadOutputRecords(list);
  // This needs the complete list, since a twin may come after the positive output it affects.
  const std::set<std::uint16_t> asynchronous = AsynchronousOutputs(records);
  for (const OutputRecord& record : records)
    if (record.words.size() == kRecordWords)
      list.Row(list.Label(record.name), LoadResStringW(OutputName(record.words[kRecordCode], asynchronous)));
  list.EmptyRow();
}
