/*
 * Drives plug-ins with a stream of input bytes that decides which machine is set up, which exports
 * are called and how the host's answers are disturbed. A Session owns the input, the host and the
 * desktop; FuzzReplies hooks into the host so that every request first passes through Choose. All
 * decisions draw on the same input in a fixed order, so the same bytes lead to the same decisions.
 * When a session ends, anything the block ledger holds against the plug-in or the host aborts the
 * process.
 */
#include "host/fuzz_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "host/block_ledger.h"
#include "platform/msgbox.h"

namespace host::fuzz {
namespace {

// Counts the forms from the last one, so IntTableWrongSize has to stay last and the values have to
// run from 0 without gaps.
constexpr int kWrongForms = static_cast<int>(WrongForm::IntTableWrongSize) + 1;
constexpr std::int32_t kOlderMachines = 8;
constexpr std::int32_t kMachines = 1024;

DataSet* MachineSet(TestHost& host, std::int32_t machine) {
  try {
    return &host.Set(machine);
  } catch (const std::out_of_range&) {
    // A request may name a machine that does not exist; Choose copes with the null.
    return nullptr;
  }
}

// A failing result: any non-zero one, the host's codes most often.
std::int32_t FailureResult(std::uint8_t choice) {
  const std::int32_t known[] = {ResultDataError, ResultTargetError, ResultActionError, ResultAccessRights,
                                ResultTransferError, ResultInternalError};
  // A choice of 7 gives the second code, as 7 % 6 is 1. From 0xC0 up, the byte is read as signed
  // and gives -64 to -1, so 0xFF becomes -1.
  if (choice < 0xC0) return known[choice % std::size(known)];
  return static_cast<std::int8_t>(choice) == 0 ? 1 : static_cast<std::int8_t>(choice);
}

// Grows or cuts the elements to count; new ones repeat the last `period` elements (a record).
template <class Element>
void Resize(std::vector<Element>& elements, std::size_t count, std::size_t period) {
  std::size_t old = elements.size();
  elements.resize(count);
  // Growing {1, 2, 3} to five elements with a period of 2 gives {1, 2, 3, 2, 3}. The smaller of
  // period and old length keeps the index from going below 0, and an empty list is filled with
  // zeros.
  for (std::size_t i = old; i < count; ++i) elements[i] = old == 0 ? Element{} : elements[i - std::min(period, old)];
}

}  // namespace

// Past the end the input reads as zeros, so decoding needs no error path, and a zero in Choose
// leaves the request alone.
std::uint8_t Input::Byte() { return position_ < size_ ? data_[position_++] : 0; }

std::uint16_t Input::Word() {
  // Read in a statement of its own so that the low byte comes first: bytes 0x34, 0x12 give 0x1234.
  std::uint16_t low = Byte();
  return static_cast<std::uint16_t>(low | (Byte() << 8));
}

std::int32_t Input::Int() {
  std::uint32_t low = Word();
  return static_cast<std::int32_t>(low | (static_cast<std::uint32_t>(Word()) << 16));
}

std::vector<std::uint8_t> Input::Bytes(std::size_t count) {
  // Cut to what is left, so the result can be shorter than asked for; callers that need a fixed
  // length must pad it.
  std::size_t n = std::min(count, size_ - std::min(position_, size_));
  std::vector<std::uint8_t> bytes(data_ + position_, data_ + position_ + n);
  position_ += n;
  return bytes;
}

FuzzedReplies::FuzzedReplies(TestHost& host, Input& input) : host_(host), input_(input) {
  host_.BeforeAnswering([this](const Request& request) { Choose(request); });
}

// The host's hook holds a pointer to this object and must be cleared before it goes, while the
// host still exists.
FuzzedReplies::~FuzzedReplies() { host_.BeforeAnswering(nullptr); }

void FuzzedReplies::Choose(const Request& request) {
  DataSet* set = MachineSet(host_, request.machine);
  Item* item = set ? set->Find(request.name) : nullptr;
  // Comes before any change, so the written table is compared with an item the input has not
  // altered for this request.
  if (item && request.code == WriteData) CheckWrittenTable(*item, request);
  std::uint8_t choice = input_.Byte();
  // Half of all byte values leave the answer as it is. Above that the low three bits choose, so
  // 0x83 changes the item's data.
  if (choice < 0x80) return;
  // Writes get no reply, so no reply of a wrong form either.
  const bool replied = KindOfRequest(request.code) != RequestKind::Write;
  switch (choice & 7) {
    case 0: host_.Fail(request.code, FailureResult(input_.Byte()), request.name, 1); break;
    case 1:
      if (replied) host_.FailWithForm(request.code, static_cast<WrongForm>(input_.Byte() % kWrongForms), request.name, 1);
      break;
    case 2: if (replied) ReplyWithInput(request); break;
    case 3: if (item) ChangeData(*item); break;
    case 4: if (item) ChangeLength(*item); break;
    case 5: if (item) ChangeAttribute(*item); break;
    case 6: if (set) ChangeMachine(set->machine); break;
    default:
      if (set) {
        if (input_.Byte() & 1) set->userValues[request.name] = input_.Int();
        else set->userValues.erase(request.name);
      }
      break;
  }
}

// A word table the plug-in writes keeps its form: word 0 is its size in bytes.
void FuzzedReplies::CheckWrittenTable(const Item& item, const Request& write) {
  // Only word items have a size word to check, and a negative size means an integer was sent.
  if (item.form != DataForm::Words || write.sentSize < 0) return;
  std::vector<std::uint16_t> words = write.SentWords();
  if (!words.empty() && words[0] == write.sentSize) return;
  std::fprintf(stderr, "%s written as a word table of %d bytes whose word 0 is %d\n", write.name.c_str(),
               write.sentSize, words.empty() ? -1 : words[0]);
  // Ends the process so that the broken table shows up as a crash.
  std::abort();
}

// An int (size -1) always has its four bytes, as the block form says.
void FuzzedReplies::ReplyWithInput(const Request& request) {
  std::uint8_t length = input_.Byte();
  // An odd length byte means an integer and an even one that many bytes: 5 gives four bytes with
  // size -1, 6 gives six bytes with size 6.
  bool isInt = length & 1;
  std::vector<std::uint8_t> bytes = input_.Bytes(isInt ? 4 : length);
  // Fills up with zeros when the input ran out.
  if (isInt) bytes.resize(4);
  // The size is taken before the next line moves the bytes away.
  auto size = isInt ? -1 : static_cast<std::int32_t>(bytes.size());
  host_.Reply(request.code, 0, std::move(bytes), size, request.name, 1);
}

// The element at an index of the input takes a value of the input, read in that order.
template <class Element, class Value>
void FuzzedReplies::ChangeElement(std::vector<Element>& elements, Value value) {
  // Also keeps the modulo below from dividing by zero; nothing is read from the input in this
  // case.
  if (elements.empty()) return;
  std::size_t at = input_.Word() % elements.size();
  elements[at] = value();
}

void FuzzedReplies::ChangeData(Item& item) {
  switch (item.form) {
    case DataForm::Int: item.value = input_.Int(); break;
    case DataForm::Words: ChangeElement(item.words, [this] { return input_.Word(); }); break;
    case DataForm::Ints: ChangeElement(item.ints, [this] { return input_.Int(); }); break;
    case DataForm::Text: {
      std::vector<std::uint8_t> text = input_.Bytes(input_.Byte());
      item.text.assign(text.begin(), text.end());
      break;
    }
    case DataForm::Raw: item.raw = input_.Bytes(input_.Byte()); break;
  }
}

// A table or map of another length; the first element keeps the byte size (in its 16 or 32
// bits) unless the input says otherwise.
void FuzzedReplies::ChangeLength(Item& item) {
  // All three values are read before the form is looked at, so an item of another form uses up the
  // same input and stays unchanged.
  std::size_t count = input_.Word();
  std::size_t period = input_.Byte() % 16 + 1;
  bool keepSize = (input_.Byte() & 1) == 0;
  if (item.form == DataForm::Words) {
    Resize(item.words, count, period);
    if (keepSize && !item.words.empty()) item.words[0] = static_cast<std::uint16_t>(count * 2);
  } else if (item.form == DataForm::Ints) {
    // For integers the count is in bytes: 10 gives two elements and a first element of 8. For
    // words it is the number of elements, so 10 gives a first word of 20.
    Resize(item.ints, count / 4, period);
    if (keepSize && !item.ints.empty()) item.ints[0] = static_cast<std::int32_t>(item.ints.size() * 4);
  }
}

void FuzzedReplies::ChangeAttribute(Item& item) {
  switch (input_.Byte() % 8) {
    case 0: {
      // Read on its own line because the order in which call arguments are evaluated is not fixed.
      // Nothing sorts the two, so low may exceed high.
      std::int32_t low = input_.Int();
      item.range = std::make_pair(low, input_.Int());
      break;
    }
    case 1: item.range.reset(); break;
    case 2: item.enabled = input_.Int(); break;
    case 3: item.valid = input_.Int(); break;
    case 4: item.listMask = input_.Int(); break;
    case 5: item.accessWord = input_.Int(); break;
    case 6: item.kind = static_cast<ItemKind>(input_.Byte() % 3); break;
    default: item.id = input_.Int(); break;
  }
}

void FuzzedReplies::ChangeMachine(Machine& machine) {
  // One signed byte, -128 to 127, is read before the choice and goes unused when the host time is
  // picked.
  std::int32_t value = static_cast<std::int8_t>(input_.Byte());
  switch (input_.Byte() % 5) {
    case 0: machine.generation = value; break;
    case 1: machine.accessLevel = value; break;
    case 2: machine.connection = value; break;
    case 3: machine.hostTime = input_.Int(); break;
    default: machine.name = std::string(8, static_cast<char>(value)); break;
  }
}

Plugin& LoadedPlugin(const std::string& stem) {
  static auto* plugins = new std::map<std::string, std::unique_ptr<Plugin>>;  // never unloaded
  // Each stem is loaded once, and the reference stays good for the rest of the process. If loading
  // throws, the entry stays null and the next call tries again.
  std::unique_ptr<Plugin>& plugin = (*plugins)[stem];
  if (!plugin) plugin = std::make_unique<Plugin>(PluginPath(stem));
  return *plugin;
}

std::vector<DataSet> WithExamples(std::vector<DataSet> sets, const std::string& folder,
                                  std::initializer_list<const char*> examples) {
  for (const char* example : examples) sets.push_back(LoadDataSet(folder + "/" + example));
  return sets;
}

Target::Target(const std::string& stem, std::vector<DataSet> dataSets)
    : plugin(LoadedPlugin(stem)), sets(std::move(dataSets)) {}

std::int32_t NextMachine(bool older) {
  // Older machines cycle through 0 to 7 and the others through 8 to 1023. The counters outlive a
  // session, so a plug-in that stays loaded meets a number again only after 8 or 1016 machines of
  // its group.
  static std::int32_t nextOlder = 0, next = kOlderMachines;
  if (older) return std::exchange(nextOlder, (nextOlder + 1) % kOlderMachines);
  std::int32_t machine = next;
  next = next + 1 < kMachines ? next + 1 : kOlderMachines;
  return machine;
}

// The ledger is shared by the whole process, so records of an earlier session have to go first.
Session::Session(const std::uint8_t* data, std::size_t size) : input(data, size) { BlockLedger::Instance().Reset(); }

Session::~Session() {
  // Removed first, because its destructor still uses the host.
  replies_.reset();
  const BlockLedger& ledger = BlockLedger::Instance();
  std::vector<std::string> problems = ledger.Problems();
  for (const auto& leak : ledger.Outstanding()) problems.push_back(leak);
  if (problems.empty()) return;
  for (const auto& problem : problems) std::fprintf(stderr, "block ledger: %s\n", problem.c_str());
  std::abort();
}

std::int32_t Session::AddMachine(const std::vector<DataSet>& sets) {
  // A copy, so changes made during the session do not reach the examples. The list must not be
  // empty.
  DataSet set = sets[input.Byte() % sets.size()];
  // The new number stays in the group of the example's own number, below 8 or from 8 up.
  set.machine.number = NextMachine(set.machine.number < kOlderMachines);
  host.AddMachine(set);
  return set.machine.number;
}

void Session::FuzzReplies() { replies_ = std::make_unique<FuzzedReplies>(host, input); }

void Session::Call(Plugin& plugin, const std::string& exportName, std::int32_t machine, const std::string& argument) {
  plugin.Call(exportName, machine, argument.c_str());
  // Work the host has put off until the export returns is done here, so each call is complete
  // before the next.
  host.RunDeferred();
}

void Session::CallChosen(Plugin& plugin, std::int32_t machine, const std::vector<fuzz::Call>& calls, int most) {
  // Stops early once the input is used up, as further calls would all pick the first entry.
  for (int i = 0; i < most && !input.Ended(); ++i) {
    const fuzz::Call& call = calls[input.Byte() % calls.size()];
    Call(plugin, call.exportName, machine, call.argument);
  }
}

void Session::CallWhileWaiting(Plugin& plugin, std::int32_t machine, const std::vector<fuzz::Call>& calls, int most) {
  // Called inside the export that waits: what the host does once an export has returned runs
  // after that one.
  auto callOfTheInput = [this, &plugin, machine, calls] {
    // One more choice than there are calls, with 0 for no call: with three calls, byte 4 calls
    // nothing and byte 5 makes the first call.
    const std::size_t choice = input.Byte() % (calls.size() + 1);
    if (choice > 0) plugin.Call(calls[choice - 1].exportName, machine, calls[choice - 1].argument.c_str());
  };
  // Queues as many box answers as dialog steps, because it is not known beforehand which of the
  // two an export will wait in.
  for (int i = 0; i < most; ++i) {
    desktop.AnswerNextBox([callOfTheInput](const platform::MessageBoxInfo& box) {
      callOfTheInput();
      return platform::MessageBoxDefaultButton(box.type);
    });
    desktop.AddStep([callOfTheInput](CWnd&) { callOfTheInput(); });
  }
}

}  // namespace host::fuzz
