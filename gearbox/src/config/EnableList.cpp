#include "config/EnableList.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/type_codes.h"
#include "runtime/value_list.h"

namespace {

bool IsDataItem(MachineContext& ctx, const char* name) {
  std::int32_t flag = 0;
  return VariableExists(ctx, name) && ReadItemInt40012(ctx, name, flag) && flag != 0;
}

// Reads "= name" after a name keyword into the matching array of the item, when the host accepts
// the name; then the next token.
int ParseName(MachineContext& ctx, ConfigTokenizer& tokenizer, CStringA& token, EnableItem& item) {
  const CStringA keyword = token;
  CStringA name;
  if (!tokenizer.NextToken(token) || token != CStringA("=") || !tokenizer.NextToken(name)) return 0;
  if (keyword == "FNC" && QueryFunctionItem(ctx, name)) item.fncNames.push_back(name);
  if (keyword == "SUP" && QuerySupervisionItem(ctx, name)) item.supNames.push_back(name);
  if (keyword == "DAT" && IsDataItem(ctx, name)) item.datNames.push_back(name);
  tokenizer.NextToken(token);
  return 1;
}

int ParseItems(MachineContext& ctx, ConfigTokenizer& tokenizer, EnableList& list) {
  CStringA token;
  tokenizer.GetToken(0, token);
  while (!token.IsEmpty()) {
    if (token == "CN0") {
      if (list.empty()) list.push_back(std::make_unique<EnableItem>());
      if (!ParseValueList(tokenizer, token, ctx, list.back()->value)) return 0;
    } else if (token == "FNC" || token == "SUP" || token == "DAT") {
      if (list.empty() || !ParseName(ctx, tokenizer, token, *list.back())) return 0;
    } else {
      return 0;
    }
  }
  return 1;
}

void SendAll(MachineContext& ctx, std::int32_t code, const NameArray& names, std::int32_t value) {
  for (const CStringA& name : names) SendIntRequest(ctx, code, name, value);
}

}  // namespace

int ParseEnableList(MachineContext& ctx, ActionBlock& text, EnableList& list) {
  list.clear();
  const char* bytes = static_cast<const char*>(text.data);
  bool terminated = text.size >= 1 && bytes && bytes[text.size - 1] == '\0';
  if (!terminated) {
    if (text.data) FreeBlockData(text);
    return 0;
  }
  ConfigTokenizer tokenizer(bytes, static_cast<std::size_t>(text.size));
  FreeBlockData(text);
  if (ParseItems(ctx, tokenizer, list)) return 1;
  list.clear();
  return 0;
}

std::int32_t EnableValue(const CVekGeaContext& ctx) {
  GearboxConfig map(ctx.gearboxMap);
  bool leverSwitch = ctx.roleActive[kGearSwitch] && (map.Word(cfg::kOptions) & cfg::kAnalogSwitch);
  bool paddles = ctx.roleActive[kPaddleA] && ctx.roleActive[kPaddleB];
  // A calculated position input, or a measured one of the type codes 512..767 or 1024..1535.
  bool positionKind = (ctx.roleKind[kGearPosition] & (kKindCalculated | 0x0008)) != 0;
  return ctx.configState == kValid && positionKind && (leverSwitch || paddles) ? 1 : 0;
}

void ApplyEnableList(CVekGeaContext& ctx) {
  std::int32_t value = EnableValue(ctx);
  for (const auto& item : ctx.enableList) {
    SendAll(ctx, EnableFncItem, item->fncNames, value);
    SendAll(ctx, EnableSupItem, item->supNames, value);
    SendAll(ctx, SetDataEnabled, item->datNames, value);
  }
}
