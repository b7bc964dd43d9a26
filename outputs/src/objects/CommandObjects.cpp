#include "objects/CommandObjects.h"

#include "config/Catalogue.h"
#include "config/CommandTable.h"
#include "core/CVekCmdContext.h"
#include "maps/PhaseMaps.h"

void ResolveCommandObjects(CVekCmdContext& ctx, std::size_t i) {
  bool valid = ctx.IsValidCommand(i) && ctx.accessOk;
  std::uint32_t objects = valid ? GetCommandInfo(kQueryObjects, ctx, ctx.RecordWord(i, kRecordCode)) : 0;
  bool hasSecondMap = i < ctx.map2Names.size() && !ctx.map2Names[i].IsEmpty();
  std::uint32_t serial = ctx.Serial();
  for (const PhaseMapSide* side : {&MpcSide(), &MpdSide()}) {
    if (!ctx.SameConfiguration(serial)) return;
    if ((objects & side->objectBit) && hasSecondMap) BindPhaseMapPilot(ctx, *side, i);
    else if (ctx.*side->pilot == static_cast<std::int32_t>(i)) ctx.*side->pilot = -1;
  }
}
