// The exports of the Plovar plug-in. Each switches to the plug-in's module state, ignores a
// machine above 1023 and does nothing for a machine without a context (a live text is then eight
// blanks); the run export creates the context.
#include "core/CPlovarApp.h"
#include "live/LiveTexts.h"
#include "core/ChangeNotices.h"
#include "runtime/export_frame.h"

namespace {

// The member function is a template argument, so each export gets its own wrapper and the lambda
// has only the name to carry. It captures the pointer, not the characters, so the host's string
// has to stay valid while the operation runs.
template <void (CVekSenContext::*Operation)(const char*)>
void ContextCall(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekSenContext& ctx) { (ctx.*Operation)(name); });
}

// The same wrapper for free functions. A notice must take a context and a name to fit, which is
// why OnConnected and OnDisconnected, having no name, go straight to ContextExport below.
template <void (*Notice)(CVekSenContext&, const char*)>
void NoticeCall(std::int32_t machine, const char* name) {
  ContextExport(theApp, machine, [name](CVekSenContext& ctx) { Notice(ctx, name); });
}

// Adapts a formatter that returns a CStringA to the char pointer the host expects. The CStringA is
// a temporary that ends with the return statement, so NewHostText must build the host's text from
// it first. The formatter is captured by reference and may be used only during this call.
template <class Format>
char* LiveText(std::int32_t machine, Format format) {
  return TextExport(theApp, machine, [&format](CVekSenContext& ctx) { return NewHostText(format(ctx)); });
}

}  // namespace

// Takes no machine number and so reaches no context.
VEK_EXPORT void PLOVAR100(ActionBlock* io) { VersionExport(io, "PLOVAR"); }

VEK_EXPORT void RUNSETSEN(std::int32_t machine, const char* name) {
  // The lambda captures nothing: RunExport hands it both the context and the name to open.
  RunExport(theApp, machine, name, [](CVekSenContext& ctx, const char* runName) { ctx.OpenConfiguration(runName); });
}
VEK_EXPORT void CLSSETSEN(std::int32_t machine, const char* name) {
  ContextCall<&CVekSenContext::CloseConfiguration>(machine, name);
}
VEK_EXPORT void SAVSETSEN(std::int32_t machine, const char* name) {
  ContextCall<&CVekSenContext::SaveRequest>(machine, name);
}

// Change notices.
VEK_EXPORT void TABSETSEN(std::int32_t machine, const char* name) { NoticeCall<OnInputsTableChanged>(machine, name); }
VEK_EXPORT void TITSETSEN(std::int32_t machine, const char* name) { NoticeCall<OnTitleChanged>(machine, name); }
VEK_EXPORT void VERSETSEN(std::int32_t machine, const char* name) { NoticeCall<OnMirrorTableChanged>(machine, name); }
VEK_EXPORT void STASETSEN(std::int32_t machine, const char* name) {
  NoticeCall<OnMeasurementStateChanged>(machine, name);
}
VEK_EXPORT void MODSETSEN(std::int32_t machine, const char* name) { NoticeCall<OnAverageBlockChanged>(machine, name); }
VEK_EXPORT void REFSETSEN(std::int32_t machine, const char* name) { NoticeCall<OnReferenceChanged>(machine, name); }
VEK_EXPORT void BNKSETSEN(std::int32_t machine, const char* name) { NoticeCall<OnOptionWordChanged>(machine, name); }
VEK_EXPORT void MAPSETSEN(std::int32_t machine, const char* name) { NoticeCall<OnConversionMapChanged>(machine, name); }
VEK_EXPORT void MAPEDISEN(std::int32_t machine, const char* name) { NoticeCall<OnMapEditChanged>(machine, name); }

// The host's tick and the connection notices.
VEK_EXPORT void TIMSETSEN(std::int32_t, std::int32_t) {}
// The second argument is unnamed and dropped; only the machine number selects what the notice acts
// on.
VEK_EXPORT void CONSETSEN(std::int32_t machine, std::int32_t) { ContextExport(theApp, machine, OnConnected); }
VEK_EXPORT void DECSETSEN(std::int32_t machine, std::int32_t) { ContextExport(theApp, machine, OnDisconnected); }

// Live value texts.
VEK_EXPORT char* VALADCSEN(std::int32_t machine, std::int32_t key, std::int32_t raw, std::int32_t flag) {
  return LiveText(machine, [=](CVekSenContext& ctx) { return ChannelValueText(ctx, key, raw, flag); });
}
VEK_EXPORT char* VALAUXSEN(std::int32_t machine, std::int32_t key, std::int32_t raw, std::int32_t flag) {
  // The AUX and SPE exports differ only in the number form. For raw 32768 (0x8000) the signed form
  // shows +0, and VALSPESEN shows 32768.
  return LiveText(machine,
                  [=](CVekSenContext& ctx) { return MeasurementValueText(ctx, key, raw, flag, NumberForm::Signed); });
}
VEK_EXPORT char* VALSPESEN(std::int32_t machine, std::int32_t key, std::int32_t raw, std::int32_t flag) {
  return LiveText(machine,
                  [=](CVekSenContext& ctx) { return MeasurementValueText(ctx, key, raw, flag, NumberForm::Unsigned); });
}
VEK_EXPORT char* MAPAUXSEN(std::int32_t machine, std::int32_t key, std::int32_t raw, std::int32_t flag) {
  // The key is looked up here as a conversion map's identifier, while VALAUXSEN tries it as a
  // measurement's first.
  return LiveText(machine, [=](CVekSenContext& ctx) { return MapValueText(ctx, key, raw, flag, NumberForm::Signed); });
}
VEK_EXPORT char* MAPSPESEN(std::int32_t machine, std::int32_t key, std::int32_t raw, std::int32_t flag) {
  return LiveText(machine,
                  [=](CVekSenContext& ctx) { return MapValueText(ctx, key, raw, flag, NumberForm::Unsigned); });
}
VEK_EXPORT char* VALMPCUNS(std::int32_t machine, std::int32_t, std::int32_t value, std::int32_t flag) {
  // The key is unnamed because a time text depends on the value, the flag and the context's time
  // resolution alone.
  return LiveText(machine, [=](CVekSenContext& ctx) { return TimeText(ctx, value, flag); });
}
VEK_EXPORT char* VALMPCSIG(std::int32_t machine, std::int32_t, std::int32_t value, std::int32_t) {
  // Signed whatever the flag says, so it gives the same text as VALMPCUNS with a nonzero flag.
  return LiveText(machine, [=](CVekSenContext& ctx) { return SignedTimeText(ctx, value); });
}
VEK_EXPORT char* VALMPCREF(std::int32_t machine, std::int32_t, std::int32_t value, std::int32_t flag) {
  return LiveText(machine, [=](CVekSenContext& ctx) { return ReferenceTimeText(ctx, value, flag); });
}
