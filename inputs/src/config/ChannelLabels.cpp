#include "config/ChannelLabels.h"

#include <functional>

#include "core/CVekSenContext.h"
#include "runtime/host_access.h"

namespace {

enum class NumberAfter { FirstUnderscore, LastUnderscore };

// The prefix format of a variable of that list mask; none when it is no channel of the kind.
using PrefixFormat = std::function<const char*(std::uint32_t mask)>;

bool IsChannelVariable(CVekSenContext& ctx, const CStringA& name, std::int32_t& mask) {
  std::int32_t kind = -1, flag12 = 0, flag10 = 0;
  return ReadVariableKind(ctx, name, kind) && kind == 0 && ReadItemInt40012(ctx, name, flag12) && flag12 != 0 &&
         ReadItemInt40010(ctx, name, flag10) && flag10 != 0 && ReadItemListMask(ctx, name, mask);
}

// The text after the underscore read as a hexadecimal number.
bool ChannelNumber(const CStringA& name, NumberAfter where, int& number) {
  int underscore = where == NumberAfter::FirstUnderscore ? name.Find('_') : name.ReverseFind('_');
  if (underscore < 0) return false;
  return StrToIntExW(CString(CStringA("0x") + name.Mid(underscore + 1)), STIF_SUPPORT_HEX, &number) != FALSE;
}

// Every element of the variable gets the prefix; a variable whose titles cannot be read gets none.
void WritePrefixes(CVekSenContext& ctx, const CStringA& name, const CStringA& prefix) {
  NameArray titles;
  if (!ReadItemTitles(ctx, name, titles, -1)) return;
  WriteItemPrefixes(ctx, name, NameArray(titles.size(), prefix));
}

bool LabelChannels(CVekSenContext& ctx, NumberAfter where, const PrefixFormat& format) {
  NameArray names;
  ReadNameList(ctx, names);
  for (const CStringA& name : names) {
    std::int32_t mask = 0;
    if (!IsChannelVariable(ctx, name, mask)) continue;
    const char* prefixFormat = format(static_cast<std::uint32_t>(mask));
    if (!prefixFormat) continue;
    int number = 0;
    if (!ChannelNumber(name, where, number)) return false;
    CStringA prefix;
    prefix.Format(prefixFormat, static_cast<unsigned>(number + 1));
    WritePrefixes(ctx, name, prefix);
  }
  return true;
}

}  // namespace

bool LabelNetworkChannels(CVekSenContext& ctx) {
  return LabelChannels(ctx, NumberAfter::FirstUnderscore, [&ctx](std::uint32_t mask) -> const char* {
    return (mask & ctx.List(kLstSic)) ? "(WS%u) " : nullptr;
  });
}

bool LabelInputChannels(CVekSenContext& ctx) {
  return LabelChannels(ctx, NumberAfter::LastUnderscore, [&ctx](std::uint32_t mask) -> const char* {
    if (mask & ctx.List(kLstAan)) return "(AN%u) ";
    if (mask & ctx.List(kLstArs)) return "(AR%u) ";
    if (mask & ctx.List(kLstAsp)) return "(AS%u) ";
    return nullptr;
  });
}
