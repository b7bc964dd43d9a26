#include "host/host_behaviour.h"

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {
constexpr std::size_t kPrefix = 3;  // DEB, RST, FEM, ERR

// The exports that report a transfer carry the begin export's group and module, except where a
// plug-in names them otherwise: the banks' scale-input edit (DEBECHBNK) is told of the transfer
// of its option word by FEMSETBNK and ERRSETBNK.
std::string TransferSuffix(const std::string& beginSuffix) {
  return beginSuffix == "ECHBNK" ? "SETBNK" : beginSuffix;
}

// The exports of the form void NAME(int32_t machine, int32_t), whose second argument the
// plug-ins ignore.
bool TakesTwoInts(const std::string& exportName) {
  static const char* const kExports[] = {"CONSETGEA", "CONSETSEN", "DECSETSEN", "TIMSETSEN", "DECSETCMD",
                                         "TIMSETCMD", "CONSETBNK", "DECSETBNK", "TIMSETBNK", "CONETACMD",
                                         "DECETACMD", "TIMETACMD"};
  return std::find(std::begin(kExports), std::end(kExports), exportName) != std::end(kExports);
}
}  // namespace

std::vector<HostTimings> EveryHostTiming() {
  using Timing = TestHost::Timing;
  return {{Timing::After, Timing::After}, {Timing::Inside, Timing::Inside}, {Timing::Inside, Timing::After},
          {Timing::After, Timing::Inside}};
}

std::string HostTimingsName(const HostTimings& timings) {
  auto name = [](TestHost::Timing timing) { return timing == TestHost::Timing::Inside ? "Inside" : "After"; };
  return std::string("Cancel") + name(timings.cancel) + "Transfer" + name(timings.transfer);
}

HostBehaviour::HostBehaviour(TestHost& host, std::vector<Plugin*> plugins, std::int32_t machine, HostTimings timings)
    : host_(host), plugins_(std::move(plugins)), machine_(machine) {
  hooks_.push_back(host_.On(EndAction, std::nullopt, [this](const Request& r) { OnEndAction(r); }, timings.cancel));
  hooks_.push_back(host_.On(SendData, std::nullopt, [this](const Request& r) { OnSend(r); }, timings.transfer));
}

HostBehaviour::HostBehaviour(TestHost& host, Plugin& plugin, std::int32_t machine, HostTimings timings)
    : HostBehaviour(host, std::vector<Plugin*>{&plugin}, machine, timings) {}

HostBehaviour::~HostBehaviour() {
  for (std::size_t hook : hooks_) host_.Off(hook);
}

bool HostBehaviour::Has(const std::string& exportName) const {
  return std::any_of(plugins_.begin(), plugins_.end(), [&](Plugin* p) { return p->Has(exportName); });
}

void HostBehaviour::Call(const std::string& exportName, const std::string& argument) {
  auto plugin = std::find_if(plugins_.begin(), plugins_.end(), [&](Plugin* p) { return p->Has(exportName); });
  if (plugin == plugins_.end()) throw std::runtime_error("no plug-in exports " + exportName);
  if (observer_) observer_(exportName, argument);
  TestHost::Calling calling(host_, exportName, argument);
  if (TakesTwoInts(exportName)) (*plugin)->CallInts(exportName, machine_, 0);
  else (*plugin)->Call(exportName, machine_, argument.c_str());
  host_.RunDeferred();
}

void HostBehaviour::Begin(const std::string& beginExport, const std::string& action) {
  running_.push_back({action, beginExport.substr(std::min(kPrefix, beginExport.size()))});
  Call(beginExport, action);
}

void HostBehaviour::Tick(const std::string& tickExport, std::int32_t milliseconds) {
  Set().machine.hostTime += milliseconds;
  Call(tickExport, RunningAction());
}

void HostBehaviour::SetLive(const std::string& noticeExport, const std::string& variable, std::int32_t value) {
  Item* item = Set().Find(variable);
  if (!item) throw std::runtime_error("no item " + variable);
  item->form = DataForm::Int;
  item->value = value;
  Call(noticeExport, variable);
}

std::string HostBehaviour::RunningAction() const { return running_.empty() ? std::string() : running_.back().name; }

// The host's cancel follows the end of every action it began, once.
void HostBehaviour::OnEndAction(const Request& request) {
  if (request.machine != machine_) return;
  auto named = [&](const Action& a) { return a.name == request.name; };
  auto action = std::find_if(running_.rbegin(), running_.rend(), named);
  if (action == running_.rend()) return;
  std::string cancel = "RST" + action->suffix;
  running_.erase(std::next(action).base());
  if (Has(cancel)) Call(cancel, request.name);
}

// A transfer with an error code or text set on the item fails; any other succeeds.
void HostBehaviour::OnSend(const Request& request) {
  if (request.machine != machine_ || running_.empty()) return;
  const Item* item = Set().Find(request.name);
  bool failed = item && (item->transferError != 0 || !item->transferErrorText.empty());
  std::string answer = (failed ? "ERR" : "FEM") + TransferSuffix(running_.back().suffix);
  if (Has(answer)) Call(answer, request.name);
}

}  // namespace host
