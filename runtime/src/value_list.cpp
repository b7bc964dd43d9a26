#include "runtime/value_list.h"

#include "runtime/host_access.h"

int ResolveValueToken(MachineContext& ctx, const CStringA& item, std::int32_t& value) {
  int number = 0;
  if (StrToIntExW(CString(item), STIF_SUPPORT_HEX, &number)) {
    value = number;
    return 1;
  }
  if (ReadUserValue(ctx, item, value)) return 1;
  // The identifier read reports its own failure; the item then does not resolve.
  if (VariableExists(ctx, item) && ReadVariableId(ctx, item, value)) return 1;
  value = 0;
  return 0;
}

int ParseValueList(ConfigTokenizer& tokenizer, CStringA& token, MachineContext& ctx, std::int32_t& target) {
  if (!tokenizer.NextToken(token) || token != CStringA("=")) return 0;
  CStringA word;
  if (!tokenizer.NextToken(word)) return 0;
  target = 0;
  // Every "|" separates two items; an empty word has none.
  for (int start = 0; !word.IsEmpty();) {
    int bar = word.Find('|', start);
    CStringA item = bar < 0 ? word.Mid(start) : word.Mid(start, bar - start);
    std::int32_t value = 0;
    if (!ResolveValueToken(ctx, item, value)) {
      target = 0;
      return 0;
    }
    target |= value;
    if (bar < 0) break;
    start = bar + 1;
  }
  return tokenizer.NextToken(token);
}
