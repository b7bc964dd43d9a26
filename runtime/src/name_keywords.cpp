/*
 * Parses a keyword, "=" and a name, and collects the name if the context has a fitting item of the
 * keyword's kind.
 */
#include "runtime/name_keywords.h"

namespace {

bool IsDataItem(MachineContext& ctx, const char* name) {
  std::int32_t flag = 0;
  return VariableExists(ctx, name) && ReadItemInt40012(ctx, name, flag) && flag != 0;
}

}  // namespace

bool AcceptEnableName(MachineContext& ctx, const CStringA& keyword, const char* name) {
  if (keyword == "FNC") return QueryFunctionItem(ctx, name) != 0;
  if (keyword == "SUP") return QuerySupervisionItem(ctx, name) != 0;
  if (keyword == "DAT") return IsDataItem(ctx, name);
  if (keyword == "DLG") return QueryDialogItem(ctx, name) != 0;
  return false;
}

int ReadKeywordName(ConfigTokenizer& tokenizer, CStringA& token, CStringA& name) {
  return tokenizer.NextToken(token) && token == CStringA("=") && tokenizer.NextToken(name);
}

// The keyword is copied first because ReadKeywordName overwrites token with "=". A name that is
// not accepted is left out but still returns 1; 0 means the syntax did not match.
int ParseName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, NameArray& names) {
  const CStringA keyword = token;
  CStringA name;
  if (!ReadKeywordName(tokenizer, token, name)) return 0;
  if (AcceptEnableName(ctx, keyword, name)) names.push_back(name);
  tokenizer.NextToken(token);
  return 1;
}
