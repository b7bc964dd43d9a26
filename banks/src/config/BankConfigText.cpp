#include "config/BankConfigText.h"

#include "core/CVekBnkContext.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/name_keywords.h"
#include "runtime/value_list.h"

namespace {

// The value field of a condition keyword, none for any other token.
std::int32_t BnkEntry::*ConditionField(const CStringA& token) {
  if (token == "CN0") return &BnkEntry::CN0;
  if (token == "CN1") return &BnkEntry::CN1;
  if (token == "CN2") return &BnkEntry::CN2;
  if (token == "CN3") return &BnkEntry::CN3;
  return nullptr;
}

// After DAT: the name joins the last rule when the host accepts it. A rule whose first name is
// refused has lost its map.
int ParseDataName(CVekBnkContext& ctx, ConfigTokenizer& tokenizer, CStringA& token) {
  if (ctx.entries.empty()) return 0;
  BnkEntry& entry = *ctx.entries.back();
  if (!ParseName(ctx, tokenizer, token, entry.datNames)) return 0;
  if (entry.datNames.empty()) entry.mapLeftOut = true;
  return 1;
}

int ParseRules(CVekBnkContext& ctx, ConfigTokenizer& tokenizer) {
  CStringA token;
  tokenizer.GetToken(0, token);
  bool entryOpen = false;
  while (!token.IsEmpty()) {
    if (std::int32_t BnkEntry::*field = ConditionField(token)) {
      if (!entryOpen) ctx.entries.push_back(std::make_unique<BnkEntry>());
      entryOpen = true;
      if (!ParseValueList(tokenizer, token, ctx, (*ctx.entries.back()).*field)) return 0;
    } else if (token == "DAT") {
      if (!ParseDataName(ctx, tokenizer, token)) return 0;
      entryOpen = false;
    } else {
      return 0;
    }
  }
  return 1;
}

}  // namespace

int ParseBankConfigText(CVekBnkContext& ctx, ActionBlock& block) {
  ctx.entries.clear();
  if (!block.data) return 1;
  const char* bytes = static_cast<const char*>(block.data);
  if (block.size < 1 || bytes[block.size - 1] != '\0') {
    FreeBlockData(block);
    return 0;
  }
  ConfigTokenizer tokenizer(bytes, static_cast<std::size_t>(block.size));
  FreeBlockData(block);
  if (ParseRules(ctx, tokenizer)) return 1;
  ctx.entries.clear();
  return 0;
}
