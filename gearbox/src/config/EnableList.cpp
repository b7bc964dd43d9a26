#include "config/EnableList.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/name_keywords.h"
#include "runtime/type_codes.h"
#include "runtime/value_list.h"

namespace {

// The array of the item that the names of a name keyword go to.
NameArray& NamesOf(EnableItem& item, const CStringA& keyword) {
  if (keyword == "FNC") return item.fncNames;
  if (keyword == "SUP") return item.supNames;
  return item.datNames;
}

int ParseItems(MachineContext& ctx, ConfigTokenizer& tokenizer, EnableList& list) {
  CStringA token;
  tokenizer.GetToken(0, token);
  while (!token.IsEmpty()) {
    if (token == "CN0") {
      if (list.empty()) list.push_back(std::make_unique<EnableItem>());
      if (!ParseValueList(tokenizer, token, ctx, list.back()->value)) return 0;
    } else if (token == "FNC" || token == "SUP" || token == "DAT") {
      if (list.empty() || !ParseName(ctx, tokenizer, token, NamesOf(*list.back(), token))) return 0;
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
  std::optional<ConfigTokenizer> tokenizer = TokenizeHostText(text);
  if (tokenizer && ParseItems(ctx, *tokenizer, list)) return 1;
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
