/*
 * Reads "=" and a word from the configuration and combines the word's items into one integer. An
 * item is tried as a decimal or hexadecimal number, then as a user value, then as a variable's id;
 * the first success wins, so text that parses as a number is not looked up as a name.
 */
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

// For "1|0x4" the bar at 1 ends the first item, the second starts at 2, and the result is 5. One
// unresolved item resets the whole value to 0.
int ResolveValueWord(MachineContext& ctx, const CStringA& word, std::int32_t& value) {
  value = 0;
  // Every "|" separates two items; an empty word has none.
  for (int start = 0; !word.IsEmpty();) {
    int bar = word.Find('|', start);
    CStringA item = bar < 0 ? word.Mid(start) : word.Mid(start, bar - start);
    std::int32_t itemValue = 0;
    if (!ResolveValueToken(ctx, item, itemValue)) {
      value = 0;
      return 0;
    }
    value |= itemValue;
    if (bar < 0) break;
    start = bar + 1;
  }
  return 1;
}

int ParseValueList(ConfigTokenizer& tokenizer, CStringA& token, MachineContext& ctx, std::int32_t& target) {
  if (!tokenizer.NextToken(token) || token != CStringA("=")) return 0;
  CStringA word;
  if (!tokenizer.NextToken(word)) return 0;
  if (!ResolveValueWord(ctx, word, target)) return 0;
  return tokenizer.NextToken(token);
}
