// The configuration-text tokenizer and the value lists on any text (the input, as the host may
// send it: with or without its NUL). Besides the sanitizers: the tokens read out of order are
// those of one pass, there is no token past the last, and a value list that reads on leaves the
// token after its word.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/fuzz_host.h"
#include "runtime/ConfigTokenizer.h"
#include "runtime/machine_context.h"
#include "runtime/plugin_app.h"
#include "runtime/value_list.h"

extern "C" std::int32_t ACTIONDLL(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io);

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "configuration text: %s\n", what);
  std::abort();
}

std::vector<std::string> OnePass(ConfigTokenizer& tokenizer) {
  std::vector<std::string> tokens;
  CStringA token;
  for (int found = tokenizer.GetToken(0, token); found; found = tokenizer.NextToken(token))
    tokens.emplace_back(token.GetString());
  return tokens;
}

void CheckOutOfOrder(ConfigTokenizer& tokenizer, const std::vector<std::string>& tokens) {
  CStringA token;
  const auto count = static_cast<std::int32_t>(tokens.size());
  Require(!tokenizer.GetToken(count, token) && token.IsEmpty(), "a token past the last");
  if (count == 0) return;
  for (std::int32_t index : {count / 2, std::int32_t{0}, count - 1})
    Require(tokenizer.GetToken(index, token) && tokens[index] == token.GetString(), "a token read again differs");
}

// Every keyword followed by "=": the list read from there.
void CheckValueLists(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& tokens,
                     MachineContext& ctx) {
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (tokens[k + 1] != "=") continue;
    ConfigTokenizer tokenizer(reinterpret_cast<const char*>(data), size);
    CStringA token;
    tokenizer.GetToken(static_cast<std::int32_t>(k), token);
    std::int32_t target = 0;
    if (ParseValueList(tokenizer, token, ctx, target))
      Require(k + 3 < tokens.size() && tokens[k + 3] == token.GetString(), "a value list read on to another token");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::fuzz::Session session(nullptr, 0);
  session.host.Set().userValues["VALUSER_X"] = 0x100;
  session.host.Set().Add(host::IntItem("ITEM_Y", 0)).id = 0x40;
  CPluginAppBase app;
  app.actionDll = &ACTIONDLL;
  MachineContext ctx(&app, session.host.Set().machine.number);

  ConfigTokenizer tokenizer(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> tokens = OnePass(tokenizer);
  CheckOutOfOrder(tokenizer, tokens);
  CheckValueLists(data, size, tokens, ctx);
  return 0;
}
