/*
 * Parses the enable text into a list, then switches the names in it with one common value, 0 or 1.
 * ApplyEnableList works that value out afresh from the context, so configState and the input roles
 * must be up to date before it runs.
 */
#include "config/EnableList.h"

#include "config/GearboxConfig.h"
#include "core/CVekGeaContext.h"
#include "runtime/type_codes.h"
#include "runtime/value_list.h"

namespace {

// Both parse calls must leave the next token in token, as the loop fetches none itself. An empty
// text succeeds with an empty list.
int ParseItems(MachineContext& ctx, ConfigTokenizer& tokenizer, EnableList& list) {
  CStringA token;
  tokenizer.GetToken(0, token);
  while (!token.IsEmpty()) {
    if (token == "CN0") {
      if (list.empty()) list.push_back(std::make_unique<EnableItem>());
      if (!ParseValueList(tokenizer, token, ctx, list.back()->value)) return 0;
    } else if (IsEnableNameKeyword(token)) {
      // A name before the first CN0 has no item to join and fails the whole text.
      if (list.empty() || !ParseEnableName(ctx, tokenizer, token, *list.back())) return 0;
    } else {
      return 0;
    }
  }
  return 1;
}

}  // namespace

int ParseEnableList(MachineContext& ctx, ActionBlock& text, EnableList& list) {
  list.clear();
  std::optional<ConfigTokenizer> tokenizer = TokenizeHostText(text);
  if (!tokenizer) return 0;
  if (ParseItems(ctx, *tokenizer, list)) return 1;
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
  for (const auto& item : ctx.enableList) SwitchEnableNames(ctx, *item, value);
}
