#include "runtime/enable_names.h"

namespace {

bool IsDataItem(MachineContext& ctx, const char* name) {
  std::int32_t flag = 0;
  return VariableExists(ctx, name) && ReadItemInt40012(ctx, name, flag) && flag != 0;
}

void SendAll(MachineContext& ctx, std::int32_t code, const NameArray& names, std::int32_t value) {
  for (const CStringA& name : names) SendIntRequest(ctx, code, name, value);
}

}  // namespace

bool IsEnableNameKeyword(const CStringA& token) { return token == "FNC" || token == "SUP" || token == "DAT"; }

int ParseEnableName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, EnableNames& names) {
  const CStringA keyword = token;
  CStringA name;
  if (!tokenizer.NextToken(token) || token != CStringA("=") || !tokenizer.NextToken(name)) return 0;
  if (keyword == "FNC" && QueryFunctionItem(ctx, name)) names.fncNames.push_back(name);
  if (keyword == "SUP" && QuerySupervisionItem(ctx, name)) names.supNames.push_back(name);
  if (keyword == "DAT" && IsDataItem(ctx, name)) names.datNames.push_back(name);
  tokenizer.NextToken(token);
  return 1;
}

void SwitchEnableNames(MachineContext& ctx, const EnableNames& names, std::int32_t value) {
  SendAll(ctx, EnableFncItem, names.fncNames, value);
  SendAll(ctx, EnableSupItem, names.supNames, value);
  SendAll(ctx, SetDataEnabled, names.datNames, value);
}

std::optional<ConfigTokenizer> TokenizeHostText(ActionBlock& text) {
  const char* bytes = static_cast<const char*>(text.data);
  bool terminated = text.size >= 1 && bytes && bytes[text.size - 1] == '\0';
  std::optional<ConfigTokenizer> tokenizer;
  if (terminated) tokenizer.emplace(bytes, static_cast<std::size_t>(text.size));
  if (text.data) FreeBlockData(text);
  return tokenizer;
}
