#include "config/CommandText.h"

#include "runtime/ConfigTokenizer.h"
#include "runtime/enable_names.h"
#include "runtime/name_keywords.h"
#include "runtime/value_list.h"

namespace {

constexpr const char* kConditionKeywords[kConditionCount] = {
    "CN0", "CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CN7", "CN8", "CN9", "CNA",
    "CNB", "CNC", "CND", "CNE", "CNF", "CNG", "CNH", "CNI", "CNJ", "CNK", "CNL"};

// The condition of a keyword; kConditionCount for any other token.
std::size_t ConditionOf(const CStringA& token) {
  for (std::size_t k = 0; k < kConditionCount; ++k)
    if (token == kConditionKeywords[k]) return k;
  return kConditionCount;
}

// The names of the entry that a FNC, SUP or DAT keyword adds to; none for other tokens.
NameArray* NamesOf(CmdTextEntry& entry, const CStringA& keyword) {
  if (keyword == "FNC") return &entry.fncNames;
  if (keyword == "SUP") return &entry.supNames;
  if (keyword == "DAT") return &entry.datNames;
  return nullptr;
}

// "= name" after DLG: the name is kept whether the host knows it or not, so that it keeps its
// place among the entry's values.
int ParseDialogName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, CmdTextEntry& entry) {
  const CStringA keyword = token;
  CStringA name;
  if (!ReadKeywordName(tokenizer, token, name)) return 0;
  entry.dlgNames.push_back(name);
  entry.dlgKnown.push_back(AcceptEnableName(ctx, keyword, name));
  tokenizer.NextToken(token);
  return 1;
}

int ParseBareValues(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, CmdTextEntry& entry) {
  std::int32_t value = 0;
  if (!ResolveValueWord(ctx, token, value)) return 0;
  entry.values.push_back(value);
  tokenizer.NextToken(token);
  return 1;
}

// An empty token, the end of the text or an empty quoted string, ends it.
int ParseEntries(MachineContext& ctx, ConfigTokenizer& tokenizer, CmdTextEntries& entries) {
  CStringA token;
  tokenizer.GetToken(0, token);
  bool entryOpen = false;
  while (!token.IsEmpty()) {
    std::size_t condition = ConditionOf(token);
    if (condition < kConditionCount) {
      if (!entryOpen) entries.push_back(std::make_unique<CmdTextEntry>());
      entryOpen = true;
      if (!ParseValueList(tokenizer, token, ctx, entries.back()->cn[condition])) return 0;
      continue;
    }
    if (entries.empty()) return 0;
    entryOpen = false;
    CmdTextEntry& entry = *entries.back();
    int read = 0;
    if (NameArray* names = NamesOf(entry, token)) read = ParseName(ctx, tokenizer, token, *names);
    else if (token == "DLG") read = ParseDialogName(ctx, tokenizer, token, entry);
    else read = ParseBareValues(ctx, tokenizer, token, entry);
    if (!read) return 0;
  }
  return 1;
}

}  // namespace

int ParseCommandConfiguration(MachineContext& ctx, ActionBlock& block, CmdTextEntries& entries) {
  entries.clear();
  std::optional<ConfigTokenizer> tokenizer = TokenizeHostText(block);
  if (tokenizer && ParseEntries(ctx, *tokenizer, entries)) return 1;
  entries.clear();
  return 0;
}
