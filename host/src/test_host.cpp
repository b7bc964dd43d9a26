/*
 * Plays the host for a plug-in: each request arrives at ACTIONDLL, goes to the current TestHost
 * and is answered from the data set of its machine. Handle copies the request, lets an injected
 * answer take precedence over Dispatch, settles who owns the blocks, logs the request and runs the
 * hooks. Watches are hooks that turn a write into a notice to the plug-in, which may write again,
 * so depth and request count are limited. Once a limit is passed the host is stopped: requests are
 * still answered, but logging, hooks and notices end until the test calls ThrowIfStopped.
 */
#include "host/test_host.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "host/block_ledger.h"

namespace host {
namespace {

// The host that ACTIONDLL forwards to. Each new TestHost takes this place and puts the former one
// back when destroyed, so nested hosts must end in reverse order.
TestHost* current = nullptr;

// Copies count elements, not bytes, in the byte order of the machine.
template <class T>
std::vector<std::uint8_t> Bytes(const T* data, std::size_t count) {
  const auto* b = reinterpret_cast<const std::uint8_t*>(data);
  return std::vector<std::uint8_t>(b, b + count * sizeof(T));
}

// Joins names with a NUL after each: AB and C become 41 42 00 43 00, five bytes. An empty list
// gives no bytes at all.
std::vector<std::uint8_t> ListBytes(const std::vector<std::string>& names) {
  std::vector<std::uint8_t> out;
  for (const auto& name : names) {
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
  }
  return out;
}

}  // namespace

// The outcome of a request before it is turned into a block. size is what the plug-in is told and
// bytes is what it gets; they differ on purpose for an int, which has size -1 and four bytes, and
// for wrong forms.
struct TestHost::Answer {
  std::int32_t result = 0;
  bool hasReply = false;
  std::int32_t size = 0;
  std::vector<std::uint8_t> bytes;

  static Answer Failed(std::int32_t result) { return Answer{result, false, 0, {}}; }
  static Answer None() { return Answer{0, false, 0, {}}; }
  static Answer Int(std::int32_t value) { return Answer{0, true, -1, Bytes(&value, 1)}; }
  static Answer Text(const std::string& text) {
    // The terminating NUL is counted and sent: the text ECU 1 has size 6.
    return Answer{0, true, static_cast<std::int32_t>(text.size() + 1), Bytes(text.c_str(), text.size() + 1)};
  }
  static Answer Raw(std::vector<std::uint8_t> bytes) {
    auto size = static_cast<std::int32_t>(bytes.size());
    return Answer{0, true, size, std::move(bytes)};
  }
  static Answer Pair(std::int32_t a, std::int32_t b) {
    std::int32_t pair[2] = {a, b};
    return Answer{0, true, 8, Bytes(pair, 2)};
  }
};

// Request helpers.

std::int32_t Request::SentInt(std::size_t index) const {
  std::int32_t value = 0;
  if (sent.size() >= (index + 1) * 4) std::memcpy(&value, sent.data() + index * 4, 4);
  return value;
}

std::string Request::SentText() const {
  return sent.empty() ? std::string() : std::string(reinterpret_cast<const char*>(sent.data()));
}

std::vector<std::uint16_t> Request::SentWords() const {
  // An odd last byte is dropped: 7 bytes give 3 words.
  std::vector<std::uint16_t> words(sent.size() / 2);
  if (!words.empty()) std::memcpy(words.data(), sent.data(), words.size() * 2);
  return words;
}

// Undoes ListBytes. A name counts only once its NUL is reached, so an unfinished last one is left
// out, while two NULs in a row give an empty name.
std::vector<std::string> Request::SentList() const {
  std::vector<std::string> names;
  std::string entry;
  for (std::uint8_t b : sent) {
    if (b == 0) {
      names.push_back(entry);
      entry.clear();
    } else {
      entry += static_cast<char>(b);
    }
  }
  return names;
}

std::int32_t Request::ReplyInt() const {
  std::int32_t value = 0;
  if (reply.size() >= 4) std::memcpy(&value, reply.data(), 4);
  return value;
}

std::string Request::ReplyText() const {
  // Takes the reply's length and drops its last byte, the NUL that Answer::Text adds.
  return reply.empty() ? std::string() : std::string(reinterpret_cast<const char*>(reply.data()), reply.size() - 1);
}

// Tells Handle what to do with the plug-in's block: a write only hands one over, an in/out request
// has it replaced by the reply, and a read normally sends none. A new code that sends a block must
// be listed here, or it is treated as a read.
RequestKind KindOfRequest(std::int32_t code) {
  switch (code) {
    case GetAccessLevel: case GetDataName: case FindDlgEntry: case GetValueText: case FormatValue:
    case GetDataTitles: case GetDataHelp:
      return RequestKind::InOut;
    case RegisterModule: case RefuseSave: case EnableSupItem: case EnableFncItem: case AddDlgEntry:
    case RemoveDlgEntry: case SetDataError: case SetDataEnabled: case WriteData: case SetDataState:
    case SetDataComment: case SendData: case SetMapVerticalInput: case SetMapHorizontalInput:
    case SetDataTitles: case SetDataHelp: case SetDataPrefixes: case SetValueTexts: case ClearValueTexts:
      return RequestKind::Write;
    default:
      return RequestKind::Read;
  }
}

const char* HostActionName(std::int32_t code) {
  switch (code) {
// Makes the case and its text from the same word, so the name in messages cannot drift from the
// constant.
#define VEK_NAME(c) case c: return #c;
    VEK_NAME(GetHostVersion) VEK_NAME(GetHostLanguage) VEK_NAME(GetMachineGeneration) VEK_NAME(GetAccessLevel)
    VEK_NAME(GetMachineConnection) VEK_NAME(GetMachineName) VEK_NAME(GetHostTime) VEK_NAME(RegisterModule)
    VEK_NAME(RefuseSave) VEK_NAME(ListDataNames) VEK_NAME(GetUserValue) VEK_NAME(GetActionRights)
    VEK_NAME(QuerySupItem) VEK_NAME(EndAction) VEK_NAME(EnableSupItem) VEK_NAME(GetActionTarget)
    VEK_NAME(QueryFncItem) VEK_NAME(EnableFncItem) VEK_NAME(QueryDlgItem) VEK_NAME(FindDlgEntry)
    VEK_NAME(AddDlgEntry) VEK_NAME(RemoveDlgEntry) VEK_NAME(GetDataId) VEK_NAME(GetDataKind)
    VEK_NAME(GetDataName) VEK_NAME(GetAccessWord) VEK_NAME(SetDataError) VEK_NAME(GetDataFlag10)
    VEK_NAME(GetDataFlag12) VEK_NAME(GetDataEnabled) VEK_NAME(SetDataEnabled) VEK_NAME(GetDataValid)
    VEK_NAME(GetDataFlag23) VEK_NAME(GetDataFlag24) VEK_NAME(GetDataRange) VEK_NAME(GetDataDefault)
    VEK_NAME(GetDataFlag28) VEK_NAME(ReadData) VEK_NAME(GetValueText) VEK_NAME(WriteData)
    VEK_NAME(GetTransferErrorText) VEK_NAME(GetTransferError) VEK_NAME(SetDataState) VEK_NAME(FormatValue)
    VEK_NAME(RefreshData) VEK_NAME(RefreshVariable) VEK_NAME(GetDataState) VEK_NAME(GetDataLabel)
    VEK_NAME(GetDataComment) VEK_NAME(SetDataComment) VEK_NAME(GetMapAxisSelect) VEK_NAME(GetDataListMask)
    VEK_NAME(SendData) VEK_NAME(GetMapVerticalInput) VEK_NAME(SetMapVerticalInput)
    VEK_NAME(GetMapHorizontalInput) VEK_NAME(SetMapHorizontalInput) VEK_NAME(GetMapEditing)
    VEK_NAME(ReadMapEditData) VEK_NAME(GetEditVerticalInput) VEK_NAME(GetEditHorizontalInput)
    VEK_NAME(GetDataTitles) VEK_NAME(GetDataHelp) VEK_NAME(SetDataTitles) VEK_NAME(SetDataHelp)
    VEK_NAME(SetDataPrefixes) VEK_NAME(SetValueTexts) VEK_NAME(ClearValueTexts)
#undef VEK_NAME
    default: return "unknown request";
  }
}

// The host.

TestHost::TestHost(DataSet dataSet) : firstMachine_(dataSet.machine.number), previous_(current) {
  machines_[firstMachine_] = std::move(dataSet);
  current = this;
}

TestHost::~TestHost() { current = previous_; }

TestHost* TestHost::Current() { return current; }

// Without a machine this is the first one, the set the host was made with. An unknown machine
// throws.
DataSet& TestHost::Set(std::optional<std::int32_t> machine) {
  auto it = machines_.find(machine.value_or(firstMachine_));
  if (it == machines_.end()) throw std::out_of_range("no data set for this machine");
  return it->second;
}

void TestHost::AddMachine(DataSet dataSet) {
  std::int32_t number = dataSet.machine.number;
  // A machine that is already there has its whole data set replaced.
  machines_[number] = std::move(dataSet);
}

// Returns copies of the logged requests in the order they were logged, refused ones included.
// Requests made inside a hook come after the one that set it off.
std::vector<Request> TestHost::Requests(std::int32_t code, std::optional<std::string> name) const {
  std::vector<Request> out;
  for (const auto& r : log_)
    if (r.code == code && (!name || r.name == *name)) out.push_back(r);
  return out;
}

// Makes matching requests fail with this result. A positive times is used up by one at each match,
// a negative one lasts, and without a name the code alone decides.
void TestHost::Fail(std::int32_t code, std::int32_t result, std::optional<std::string> name, int times) {
  injections_.push_back({code, std::move(name), result, std::nullopt, std::nullopt, times});
}

void TestHost::FailWithForm(std::int32_t code, WrongForm form, std::optional<std::string> name, int times) {
  injections_.push_back({code, std::move(name), 0, form, std::nullopt, times});
}

// Answers with exactly these bytes and this size, which need not agree. With a failing result the
// bytes reach the plug-in only where Handle allows a reply.
void TestHost::Reply(std::int32_t code, std::int32_t result, std::vector<std::uint8_t> bytes, std::int32_t size,
                     std::optional<std::string> name, int times) {
  injections_.push_back({code, std::move(name), result, std::nullopt, std::make_pair(std::move(bytes), size), times});
}

// Returns the number that Off takes. The number is never reused, so removing one hook cannot hit a
// later one.
std::size_t TestHost::On(std::int32_t code, std::optional<std::string> name, Hook hook, Timing timing) {
  hooks_.push_back({nextHook_, code, std::move(name), std::move(hook), timing});
  return nextHook_++;
}

void TestHost::Off(std::size_t hook) {
  std::erase_if(hooks_, [hook](const HookEntry& entry) { return entry.number == hook; });
}

void TestHost::ClearHooks() {
  hooks_.clear();
  // The watches have to go as well: Watch refuses an item it already knows, and its hook has just
  // been removed.
  watches_.clear();
}

void TestHost::RunDeferred() {
  while (!deferred_.empty() && !stopped_) {
    // The hook is taken out of the queue before it runs, because it may defer more work. That work
    // is run by the same loop.
    std::function<void()> hook = std::move(deferred_.front());
    deferred_.erase(deferred_.begin());
    hook();
  }
  // Does something only after a stop, when the remaining hooks are dropped.
  deferred_.clear();
}

// The depth of a notice is taken at the write that asks for it, so that a notice deferred until
// the export has returned still counts the notices it came from.
bool TestHost::Watch(const WatchedItem& watch, Timing timing, Notify notify) {
  // The same machine, item, write and notice are watched once; a repeat returns false and leaves
  // the first timing and callback in place.
  if (!watches_.insert(watch).second) return false;
  On(watch.write, watch.item, [this, watch, timing, notify](const Request& request) {
    // Hooks match by code and name only, so the same item written on another machine gets here
    // too.
    if (request.machine != watch.machine) return;
    int depth = noticeDepth_ + 1;
    if (timing == Timing::Inside) Deliver(watch, notify, depth);
    else deferred_.emplace_back([this, watch, notify, depth] { Deliver(watch, notify, depth); });
  });
  return true;
}

// Hands one notice to the plug-in. While it runs, noticeDepth_ holds this notice's depth, so a
// write made in it asks for the next one at depth + 1. With a limit of 3, a notice that keeps
// writing its own item is delivered three times and the fourth stops the host.
void TestHost::Deliver(const WatchedItem& watch, const Notify& notify, int depth) {
  if (stopped_) return;
  if (depth > limits_.noticeDepth) {
    Stop("the notice " + watch.noticeExport + " \"" + watch.item + "\" on machine " +
         std::to_string(watch.machine) + " was re-entered from its own write more than " +
         std::to_string(limits_.noticeDepth) + " deep");
    return;
  }
  // Puts the outer depth back on leaving, also when notify throws. The exchange stores the new
  // depth and gives the old one to outer.
  struct Depth {
    int& now;
    int outer;
    ~Depth() { now = outer; }
  } scope{noticeDepth_, std::exchange(noticeDepth_, depth)};
  // Names the running export, so that a stop over too many requests can say where they came from.
  Calling calling(*this, watch.noticeExport, watch.item);
  notify(watch.noticeExport, watch.machine, watch.item);
}

void TestHost::Stop(std::string why) {
  // The first reason is kept; later ones are mostly its consequences. Nothing is thrown here, as
  // the call may come from inside the plug-in.
  if (!stopped_) stopped_ = "the host stops: " + std::move(why);
}

void TestHost::ThrowIfStopped() const {
  if (stopped_) throw std::runtime_error(*stopped_);
}

TestHost::Calling::Calling(TestHost& host, const std::string& exportName, const std::string& argument)
    : host_(host) {
  host_.calling_.push_back(exportName + " \"" + argument + "\"");
}

TestHost::Calling::~Calling() { host_.calling_.pop_back(); }

// Looks for an injected answer in the order they were added. The first match that is not used up
// wins, so one with times 2 covers two requests before a later one for the same code gets its
// turn.
std::optional<TestHost::Answer> TestHost::Injected(const Request& request) {
  for (auto& injection : injections_) {
    if (injection.code != request.code || (injection.name && *injection.name != request.name)) continue;
    if (injection.remaining == 0) continue;
    // A negative count is not reduced and so never runs out.
    if (injection.remaining > 0) --injection.remaining;
    if (injection.reply) {
      Answer answer{injection.result, true, injection.reply->second, injection.reply->first};
      return answer;
    }
    if (!injection.form) return Answer::Failed(injection.result);
    switch (*injection.form) {
      // Size -1 announces an int, but with no bytes Handle passes a null pointer.
      case WrongForm::NoData: return Answer{0, true, -1, {}};
      case WrongForm::IntOfSize4: return Answer{0, true, 4, {1, 0, 0, 0}};
      case WrongForm::EmptyText: return Answer{0, true, 0, {'x'}};
      case WrongForm::TextWithoutNul: return Answer{0, true, 3, {'a', 'b', 'c'}};
      case WrongForm::PairOfSize4: return Answer{0, true, 4, {1, 0, 0, 0}};
      case WrongForm::WordTableOdd: return Answer{0, true, 7, {7, 0, 1, 0, 2, 0, 3}};
      // The first word claims 8 bytes while the block has 6; in the case above it agrees with the
      // size, but 7 bytes are no whole number of words.
      case WrongForm::WordTableWrongSize: return Answer{0, true, 6, {8, 0, 1, 0, 2, 0}};
      case WrongForm::IntTableNotMultiple: return Answer{0, true, 6, {6, 0, 0, 0, 1, 0}};
      // Two whole ints, but the first claims 12 bytes instead of 8.
      case WrongForm::IntTableWrongSize: return Answer{0, true, 8, {12, 0, 0, 0, 1, 0, 0, 0}};
    }
  }
  return std::nullopt;
}

// Answers from the data set in three steps: requests about the host itself, requests about a
// machine, and requests about a named item. The order matters, as the first group works for an
// unknown machine and the second without an item.
TestHost::Answer TestHost::Dispatch(DataSet* set, DataSet& hostSet, const Request& r) {
  const std::int32_t noItem = ResultDataError;
  switch (r.code) {
    case GetHostVersion: return Answer::Int(hostSet.machine.hostVersion);
    case GetHostLanguage: return Answer::Int(hostSet.machine.language);
    case RegisterModule: return Answer::None();
    default: break;
  }
  // From here on the machine must be known; a null set is Handle's sign that it is not.
  if (!set) return Answer::Failed(ResultTargetError);
  DataSet& s = *set;
  Machine& m = s.machine;
  switch (r.code) {
    case GetMachineGeneration: return Answer::Int(m.generation);
    case GetAccessLevel: return Answer::Int(m.accessLevel);
    case GetMachineConnection: return Answer::Int(m.connection);
    case GetMachineName: return Answer::Text(m.name);
    case GetHostTime: return Answer::Int(m.hostTime);
    case RefuseSave: return Answer::None();
    case ListDataNames: {
      std::vector<std::string> names;
      for (const auto& item : s.items) names.push_back(item.name);
      // An empty list is reported as a failure, not as a reply without bytes.
      if (names.empty()) return Answer::Failed(noItem);
      return Answer::Raw(ListBytes(names));
    }
    case GetUserValue: {
      auto it = s.userValues.find(r.name);
      return it == s.userValues.end() ? Answer::Failed(noItem) : Answer::Int(it->second);
    }
    case GetActionRights: {
      auto it = s.actionRights.find(r.name);
      // An action without an entry has the right 1, so a data set lists only the exceptions.
      return Answer::Int(it == s.actionRights.end() ? 1 : it->second);
    }
    case GetActionTarget: {
      auto it = s.actionTargets.find(r.name);
      return it == s.actionTargets.end() ? Answer::Failed(ResultTargetError) : Answer::Text(it->second);
    }
    case EndAction: return Answer::None();
    case QuerySupItem:
    case QueryFncItem: {
      auto& table = r.code == QuerySupItem ? s.supItems : s.fncItems;
      auto it = table.find(r.name);
      return it == table.end() ? Answer::Failed(noItem) : Answer::Int(it->second);
    }
    case EnableSupItem: s.supStates[r.name] = r.SentInt(); return Answer::None();
    case EnableFncItem: s.fncStates[r.name] = r.SentInt(); return Answer::None();
    case QueryDlgItem: return s.dlgItems.count(r.name) ? Answer::Int(1) : Answer::Failed(noItem);
    case FindDlgEntry: {
      auto it = s.dlgItems.find(r.name);
      if (it == s.dlgItems.end()) return Answer::Failed(noItem);
      auto entry = it->second.find(r.SentInt());
      // A known dialog without this entry answers -1; only an unknown dialog fails.
      return Answer::Int(entry == it->second.end() ? -1 : entry->second);
    }
    // The first int is the key and the second the value. Indexing creates the dialog if it was
    // unknown, so a later QueryDlgItem finds it.
    case AddDlgEntry: s.dlgItems[r.name][r.SentInt(0)] = r.SentInt(1); return Answer::None();
    case RemoveDlgEntry: s.dlgItems[r.name].erase(r.SentInt()); return Answer::None();
    case GetDataName: {
      Item* item = s.FindById(r.SentInt());
      return item ? Answer::Text(item->name) : Answer::Failed(noItem);
    }
    default: break;
  }

  // The codes left need an item, so an unknown name fails here even for a code that the switch
  // below does not know.
  Item* item = s.Find(r.name);
  if (!item) return Answer::Failed(noItem);
  Item& i = *item;
  switch (r.code) {
    case GetDataId: return Answer::Int(i.id);
    case GetDataKind: return Answer::Int(static_cast<std::int32_t>(i.kind));
    case GetAccessWord: return Answer::Int(i.accessWord);
    case SetDataError: i.errorMark = r.SentInt(); return Answer::None();
    case GetDataFlag10: return Answer::Int(i.flag10);
    case GetDataFlag12: return Answer::Int(i.flag12);
    case GetDataEnabled: return Answer::Int(i.enabled);
    case SetDataEnabled: i.enabled = r.SentInt(); return Answer::None();
    case GetDataValid: return Answer::Int(i.valid);
    case GetDataFlag23: return Answer::Int(i.flag23);
    case GetDataFlag24: return Answer::Int(i.flag24);
    case GetDataRange: return i.range ? Answer::Pair(i.range->first, i.range->second) : Answer::Failed(noItem);
    case GetDataDefault: return i.defaultValue ? Answer::Int(*i.defaultValue) : Answer::Failed(noItem);
    case GetDataFlag28: return Answer::Int(i.flag28);
    case ReadData:
      if (i.form == DataForm::Int) return Answer::Int(i.value);
      return Answer::Raw(i.DataBytes());
    case GetValueText: return Answer::Text(i.valueText.value_or(std::to_string(i.value)));
    case WriteData:
      // The size decides before the item's form does. Size -1 makes any item an int; otherwise
      // text and int tables keep their form, and the rest becomes words. A block of size 4 written
      // to an int item thus leaves two words.
      if (r.sentSize == -1) {
        i.form = DataForm::Int;
        i.value = r.SentInt();
      } else if (i.form == DataForm::Text) {
        i.text = r.SentText();
      } else if (i.form == DataForm::Ints) {
        // Only whole ints are kept: a block of 10 bytes gives two.
        i.ints.assign(r.sent.size() / 4, 0);
        if (!i.ints.empty()) std::memcpy(i.ints.data(), r.sent.data(), i.ints.size() * 4);
      } else {
        i.form = DataForm::Words;
        i.words = r.SentWords();
      }
      return Answer::None();
    case GetTransferErrorText: return Answer::Text(i.transferErrorText);
    case GetTransferError: return Answer::Int(i.transferError);
    case SetDataState: i.state = r.SentInt(); return Answer::None();
    case FormatValue: {
      // The value to format is the second int sent. Without a text for it in formats, the plain
      // number is returned.
      std::int32_t raw = r.SentInt(1);
      auto it = i.formats.find(raw);
      return Answer::Text(it != i.formats.end() ? it->second : std::to_string(raw));
    }
    case RefreshData:
    case RefreshVariable: return Answer::None();
    case GetDataState: return Answer::Int(i.state);
    case GetDataLabel: return Answer::Text(i.label);
    case GetDataComment: return Answer::Text(i.comment);
    case SetDataComment: i.comment = r.SentText(); return Answer::None();
    case GetMapAxisSelect: return Answer::Int(i.axisSelect);
    case GetDataListMask: return Answer::Int(i.listMask);
    case SendData: return Answer::None();
    case GetMapVerticalInput: return Answer::Int(i.verticalInput);
    case SetMapVerticalInput: i.verticalInput = r.SentInt(); return Answer::None();
    case GetMapHorizontalInput: return Answer::Int(i.horizontalInput);
    case SetMapHorizontalInput: i.horizontalInput = r.SentInt(); return Answer::None();
    case GetMapEditing: return Answer::Int(i.editing);
    case ReadMapEditData: return Answer::Raw(Bytes(i.editWords.data(), i.editWords.size()));
    case GetEditVerticalInput: return Answer::Int(i.editVerticalInput);
    case GetEditHorizontalInput: return Answer::Int(i.editHorizontalInput);
    case GetDataTitles: return Answer::Raw(ListBytes(i.titles));
    case GetDataHelp: return Answer::Raw(ListBytes(i.help));
    case SetDataTitles: i.titles = r.SentList(); return Answer::None();
    case SetDataHelp: i.help = r.SentList(); return Answer::None();
    case SetDataPrefixes: i.prefixes = r.SentList(); return Answer::None();
    case SetValueTexts: i.valueTexts = r.SentList(); return Answer::None();
    case ClearValueTexts: i.valueTexts.clear(); return Answer::None();
    default: break;
  }
  return Answer::Failed(ResultInternalError);
}

// Answers one request. For an accepted write io comes back with null data, the block having passed
// to the host; for a refused one it still points to the plug-in's block. A reply is a new block
// that the plug-in must free.
std::int32_t TestHost::Handle(std::int32_t machine, std::int32_t code, const char* name, ActionBlock* io) {
  Request request;
  request.machine = machine;
  request.code = code;
  request.name = name ? name : "";
  request.sentSize = io ? io->size : 0;
  if (io && io->data) {
    // Size -1 stands for one int of 4 bytes, and other negative sizes are read as 0.
    std::size_t bytes = io->size == -1 ? 4 : static_cast<std::size_t>(std::max(io->size, 0));
    request.sent = Bytes(static_cast<const std::uint8_t*>(io->data), bytes);
  }

  // Runs before the machine and the injections are looked up, so what it changes there already
  // counts for this request.
  if (beforeAnswering_) beforeAnswering_(request);
  auto set = machines_.find(machine);
  std::optional<Answer> injected = Injected(request);
  Answer answer = injected ? *injected
                           : Dispatch(set == machines_.end() ? nullptr : &set->second, Set(), request);

  RequestKind kind = KindOfRequest(code);
  // Labels and comments are asked either way: with a block sent they are in/out requests.
  if (kind == RequestKind::Read && io && io->data) kind = RequestKind::InOut;
  std::string what = std::string(HostActionName(code)) + " \"" + request.name + "\"";
  // A failing host returns no reply, except the one asked for: to an in/out request it replaces
  // the plug-in's block; EndAction's is freed by the plug-in whatever the result.
  bool replies = answer.hasReply && io && (answer.result == 0 || code == EndAction || kind == RequestKind::InOut);
  if (io && io->data && kind != RequestKind::Read) {
    // An in/out request that fails without a reply is treated like a refused write: its block
    // stays with the plug-in.
    if (answer.result == 0 || (replies && kind == RequestKind::InOut)) {
      BlockLedger::Instance().HostFrees(io->data, "the block sent with " + what);
      // Cleared so that the sender can see the block is no longer its own; WriteBytes relies on
      // this before its delete.
      io->data = nullptr;
      io->size = 0;
    } else {
      BlockLedger::Instance().PluginOwns(io->data, "the refused block of " + what);
    }
  }
  if (replies) {
    void* data = nullptr;
    if (!answer.bytes.empty()) {
      // Allocated with new char[], so it has to be released with delete[].
      data = new char[answer.bytes.size()];
      std::memcpy(data, answer.bytes.data(), answer.bytes.size());
      BlockLedger::Instance().PluginOwns(data, "the reply to " + what);
    }
    // The announced size comes from the answer, not from the buffer, which is how a wrong size
    // reaches the plug-in.
    io->size = answer.size;
    io->data = data;
    request.replySize = answer.size;
    request.reply = answer.bytes;
  }
  request.result = answer.result;
  // With a limit of 1000, request 1001 stops the host. It is still answered, so the plug-in can
  // return, but it is not logged.
  if (++answered_ > limits_.requests) {
    std::string during = calling_.empty() ? std::string() : " during " + calling_.back();
    Stop("more than " + std::to_string(limits_.requests) + " requests; the last was " + what + during);
  }
  if (stopped_) return answer.result;
  // Logged before the hooks run, so a hook finds this request in the log. The hooks get the local
  // copy, because requests they make can grow the log and move its entries.
  log_.push_back(request);
  if (answer.result == 0) RunHooks(request);
  return answer.result;
}

void TestHost::RunHooks(const Request& request) {
  // The hooks of this request, taken before any runs: a hook may add or remove hooks.
  std::vector<HookEntry> hooks;
  for (const auto& hook : hooks_)
    if (hook.code == request.code && (!hook.name || *hook.name == request.name)) hooks.push_back(hook);
  for (const auto& hook : hooks) {
    // An earlier hook may have stopped the host by its own requests.
    if (stopped_) return;
    if (hook.timing == Timing::Inside) hook.hook(request);
    else deferred_.emplace_back([run = hook.hook, request] { run(request); });
  }
}

}  // namespace host

// The entry point a plug-in calls. C linkage keeps the name unmangled and default visibility lets
// it be exported. With no host alive it returns -1 and leaves io as it was, so a block sent stays
// with the caller.
extern "C" __attribute__((visibility("default"))) std::int32_t ACTIONDLL(std::int32_t machine, std::int32_t code,
                                                                         const char* name, ActionBlock* io) {
  host::TestHost* h = host::TestHost::Current();
  return h ? h->Handle(machine, code, name, io) : -1;
}
