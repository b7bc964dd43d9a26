/*
 * Collects item names under the keywords FNC, SUP and DAT and switches all of them on or off at
 * the host. It also turns a text block received from the host into a tokenizer.
 */
#include "runtime/enable_names.h"

#include "runtime/name_keywords.h"

namespace {

void SendAll(MachineContext& ctx, std::int32_t code, const NameArray& names, std::int32_t value) {
  for (const CStringA& name : names) SendIntRequest(ctx, code, name, value);
}

// Whatever is not FNC or SUP lands in the DAT list, so the token has to pass IsEnableNameKeyword
// first.
NameArray& NamesOf(EnableNames& names, const CStringA& keyword) {
  if (keyword == "FNC") return names.fncNames;
  if (keyword == "SUP") return names.supNames;
  return names.datNames;
}

}  // namespace

bool IsEnableNameKeyword(const CStringA& token) { return token == "FNC" || token == "SUP" || token == "DAT"; }

int ParseEnableName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, EnableNames& names) {
  // The list is picked before ParseName gets the token by reference and may change it.
  NameArray& keywordNames = NamesOf(names, token);
  return ParseName(ctx, tokenizer, token, keywordNames);
}

void SwitchEnableNames(MachineContext& ctx, const EnableNames& names, std::int32_t value) {
  SendAll(ctx, EnableFncItem, names.fncNames, value);
  SendAll(ctx, EnableSupItem, names.supNames, value);
  SendAll(ctx, SetDataEnabled, names.datNames, value);
}

// Takes over the block: its data is freed even when the text lacks a final NUL and no tokenizer
// results. The tokenizer is built before the free because it reads those bytes.
std::optional<ConfigTokenizer> TokenizeHostText(ActionBlock& text) {
  const char* bytes = static_cast<const char*>(text.data);
  bool terminated = text.size >= 1 && bytes && bytes[text.size - 1] == '\0';
  std::optional<ConfigTokenizer> tokenizer;
  if (terminated) tokenizer.emplace(bytes, static_cast<std::size_t>(text.size));
  if (text.data) FreeBlockData(text);
  return tokenizer;
}
