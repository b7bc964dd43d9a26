/*
 * Plays scenario lines against a test host with its plug-ins loaded and prints what happens to
 * standard output. Run sets up the data set, plug-ins and host, then hands the lines to
 * ScenarioRun, which is also the installed desktop driver. One cursor, next_, is shared by Play
 * and the driver callbacks: a line that opens a dialog stays unfinished while the dialog pulls the
 * following lines, so Execute can run inside Execute. Host requests are read from the host's log
 * after the fact; pending ones are flushed before a line, a message box or a dialog event is
 * printed, which keeps the transcript in order.
 */
#include "run.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "host/configuration_watches.h"
#include "host/dataset.h"
#include "host/host_behaviour.h"
#include "host/plugin.h"
#include "host/test_host.h"
#include "platform/codepage.h"
#include "platform/desktop.h"
#include "platform/ui.h"
#include "platform/wnd.h"
#include "plugins.h"
#include "scenario.h"
#include "transcript.h"

namespace vekhost {
namespace {

using Words = std::vector<std::string>;

// A failure of a scenario line, its number in front; lines inside a dialog that another line
// opened pass it on as it is.
struct LineFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A decimal, hexadecimal (0x) or octal (0) number.
int Number(const std::string& text) {
  std::size_t used = 0;
  int value = 0;
  try {
    // Base 0 lets the prefix pick the base: "0x1F" gives 31 and "010" gives 8. stoi stops at the
    // first character it cannot use and reports how far it got in used.
    value = std::stoi(text, &used, 0);
  } catch (const std::logic_error&) {
    // No digits at all and a value beyond int are both logic errors; they get the same message as
    // a partial read.
    used = 0;
  }
  // A partial read is refused: "12a" uses 2 of 3 characters, and "08" uses 1 of 2, since 8 is no
  // octal digit.
  if (used == 0 || used != text.size()) throw std::runtime_error("not a number: " + text);
  return value;
}

// The exports that begin an action: DEBxxx, and the outputs' rev-counter (CTOSETCMD) and map
// normalisation (NORSETCMD) actions.
bool IsBegin(const std::string& exportName) {
  // rfind from position 0 can match only at the start, so a name with DEB further in does not
  // count.
  for (const char* prefix : {"DEB", "CTO", "NOR"})
    if (exportName.rfind(prefix, 0) == 0) return true;
  return false;
}

// Words separated by blanks, each a 16-bit number: all the words of a table or map.
std::vector<std::uint16_t> Words16(const std::string& text) {
  std::vector<std::uint16_t> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const int value = Number(word);
    // Checked before the cast, which would otherwise store 65536 as 0 and -1 as 65535.
    if (value < 0 || value > 0xFFFF) throw std::runtime_error("not a 16-bit word: " + word);
    words.push_back(static_cast<std::uint16_t>(value));
  }
  return words;
}

CString Wide(const std::string& text) { return CString(platform::AnsiToWide(text)); }

// The snapshot without its last line break.
std::string Snapshot(CWnd& dialog) {
  std::string snapshot = platform::Ui(dialog).Snapshot();
  // PrintIndented would show a final line break as one more, empty line.
  if (!snapshot.empty() && snapshot.back() == '\n') snapshot.pop_back();
  return snapshot;
}

// The number of words of a line, its step's word included; the last argument is optional when
// a step may take fewer.
struct StepForm {
  std::size_t most;
  // A lone number sets both bounds: {2} means exactly one argument, {3, 2} means one or two.
  std::size_t fewest = most;
};

// Throws unless the word count fits the form. The message leaves out the step's own word, so {3,
// 2} reads "takes 1 or 2 argument(s)".
void Expect(const Words& words, StepForm form) {
  if (words.size() >= form.fewest && words.size() <= form.most) return;
  const std::string fewer = form.fewest < form.most ? std::to_string(form.fewest - 1) + " or " : "";
  throw std::runtime_error("\"" + words[0] + "\" takes " + fewer + std::to_string(form.most - 1) + " argument(s)");
}

// The user's steps in the dialog that waits: each needs its control shown and enabled.
using UserStep = std::function<bool(platform::Ui, const Words&)>;
// The table is built at the first call and shared afterwards, so UserLine may compare an iterator
// from one call with the end() of another. Each entry pairs the allowed word count with an action
// that returns false when the step could not be taken. "drag" releases the control only if the
// drag itself succeeded.
const std::map<std::string, std::pair<StepForm, UserStep>>& UserSteps() {
  using platform::Ui;
  // The entries capture this by value, because they outlive the call and the local does not.
  auto item = [](Ui dialog, const Words& w) { return dialog.Item(Number(w[1])); };
  static const std::map<std::string, std::pair<StepForm, UserStep>> steps = {
      {"click", {{2}, [=](Ui d, const Words& w) { return item(d, w).Click(); }}},
      {"mousedown", {{2}, [=](Ui d, const Words& w) { return item(d, w).MouseDown(); }}},
      {"mouseup", {{2}, [=](Ui d, const Words& w) { return item(d, w).MouseUp(true); }}},
      {"mouseup-outside", {{2}, [=](Ui d, const Words& w) { return item(d, w).MouseUp(false); }}},
      {"choose", {{3}, [=](Ui d, const Words& w) { return item(d, w).Choose(Number(w[2])); }}},
      {"pick", {{3}, [=](Ui d, const Words& w) { return item(d, w).Choose(Wide(w[2])); }}},
      {"dismiss", {{3, 2}, [=](Ui d, const Words& w) {
                     return w.size() == 3 ? item(d, w).Dismiss(Number(w[2])) : item(d, w).Dismiss();
                   }}},
      {"type", {{3}, [=](Ui d, const Words& w) { return item(d, w).Type(Wide(w[2])); }}},
      {"tab", {{3}, [=](Ui d, const Words& w) { return item(d, w).ClickTab(Number(w[2])); }}},
      {"drag", {{3}, [=](Ui d, const Words& w) { return item(d, w).Drag(Number(w[2])) && item(d, w).Release(); }}},
      {"up", {{2}, [=](Ui d, const Words& w) { return item(d, w).PressUpArrow(); }}},
      {"down", {{2}, [=](Ui d, const Words& w) { return item(d, w).PressDownArrow(); }}},
      {"help", {{2}, [=](Ui d, const Words& w) { return item(d, w).PressF1(); }}},
      {"cell", {{4}, [=](Ui d, const Words& w) { return item(d, w).ClickCell(Number(w[2]), Number(w[3])); }}},
      {"enter", {{1}, [](Ui d, const Words&) { return d.PressEnter(); }}},
      {"escape", {{1}, [](Ui d, const Words&) { return d.PressEscape(); }}},
      {"closebox", {{1}, [](Ui d, const Words&) { return d.CloseBox(); }}},
  };
  return steps;
}

// Feeds waiting dialogs and message boxes from the scenario's lines and writes the transcript. It
// holds only references to the host and its behaviour, so both must outlive it.
class ScenarioRun : public platform::DesktopDriver {
 public:
  // Registers this object both as desktop driver and as observer of the host's calls. Both keep
  // its address, which is why it cannot be copied.
  ScenarioRun(host::TestHost& testHost, host::HostBehaviour& behaviour, std::vector<ScenarioLine> lines)
      : host_(testHost),
        behaviour_(behaviour),
        lines_(std::move(lines)),
        previous_(platform::InstallDesktopDriver(this)) {
    behaviour_.Observe([this](const std::string& exportName, const std::string& argument) {
      HostCall(exportName, argument);
    });
  }
  // Puts back the driver found at construction, so nested drivers must be removed in reverse order
  // of their installation.
  ~ScenarioRun() override { platform::InstallDesktopDriver(previous_); }
  ScenarioRun(const ScenarioRun&) = delete;
  ScenarioRun& operator=(const ScenarioRun&) = delete;

  // Plays every line, or the lines until the host stops.
  void Play() {
    while (next_ < lines_.size() && !host_.Stopped()) Execute(lines_[next_++], nullptr);
    // The last line has no following line whose Execute would print its requests.
    FlushRequests();
  }

  // The answer comes from the queue first, then from an "answer" line that comes next in the
  // scenario, then from the box's default button. With "answer YES" and "answer NO" queued before
  // a click that shows two boxes, the first gets YES and the second NO.
  int AnswerMessageBox(const platform::MessageBoxInfo& box) override {
    FlushRequests();
    std::printf("  [message box \"%s\", %s]\n", platform::WideToAnsi(box.caption.Str()).c_str(), IconName(box.type));
    PrintIndented(platform::WideToAnsi(box.text.Str()), "    ");
    // Taken only when the queue is empty, so answers given ahead keep their turn. words[0] exists
    // because ReadScenario skips lines without a word.
    if (answers_.empty() && next_ < lines_.size() && lines_[next_].words[0] == "answer" && !host_.Stopped())
      Execute(lines_[next_++], nullptr);
    int answer = platform::MessageBoxDefaultButton(box.type);
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    std::printf("  -> %s\n", ButtonName(answer));
    return answer;
  }

  // Runs one line with this dialog as its target; host steps are accepted here too. False means
  // that no step was taken, because the host has stopped or the lines have run out. next_ moves on
  // before Execute starts, so a second dialog opened by this line continues with the line after
  // it.
  bool TakeModalStep(CWnd& dialog) override {
    if (host_.Stopped()) return false;
    if (next_ == lines_.size()) {
      std::printf("  (no step left: the dialog is cancelled)\n");
      return false;
    }
    Execute(lines_[next_++], &dialog);
    return true;
  }

  // An export the host calls: as a step, or on its own (the cancel after an action, the end of a
  // transfer, a change notice).
  void HostCall(const std::string& exportName, const std::string& argument) {
    // Only the first call reported after a call, tick or live line is silent; what the host then
    // calls by itself during the same line is printed.
    if (ownCall_) {  // the scenario line's own call, printed already
      ownCall_ = false;
      return;
    }
    FlushRequests();
    std::printf("  host calls %s \"%s\"\n", exportName.c_str(), argument.c_str());
  }

  void ShowHelpPopup(const platform::HelpPopup& popup) override {
    FlushRequests();
    std::printf("  [help pop-up]\n");
    PrintIndented(platform::WideToAnsi(popup.text.Str()), "    ");
  }

  // The controls are printed here and again at closing; the steps in between print no snapshot.
  void ModalDialogOpened(CWnd& dialog) override {
    FlushRequests();
    std::printf("  [dialog opens]\n");
    PrintIndented(Snapshot(dialog), "    ");
  }

  void ModalDialogClosing(CWnd& dialog, INT_PTR result) override {
    FlushRequests();
    // A result that is not one of the known button ids prints as "?".
    std::printf("  [dialog closes: %s]\n", ButtonName(static_cast<int>(result)));
    PrintIndented(Snapshot(dialog), "    ");
  }

 private:
  // Prints one line and carries it out, trying host steps before user steps. A null dialog means
  // none is waiting, and a user step then fails.
  void Execute(const ScenarioLine& line, CWnd* dialog) {
    // Requests still pending belong to what ran before; below the new line they would seem to be
    // caused by it.
    FlushRequests();
    std::printf("> %s\n", line.text.c_str());
    try {
      if (!HostLine(line.words) && !UserLine(line.words, dialog))
        throw std::runtime_error("unknown step \"" + line.words[0] + "\"");
    } catch (const LineFailure&) {
      throw;
    } catch (const std::exception& failure) {
      throw LineFailure("line " + std::to_string(line.number) + ": " + failure.what());
    }
  }

  // Returns false for a word that is no host step, which leaves it to UserLine; wrong arguments
  // throw.
  bool HostLine(const Words& w) {
    const std::string& step = w[0];
    // Must be set before the call, because HostCall consumes it while the call runs. It is
    // assigned for every line, so a flag that no call consumed does not silence a later one.
    ownCall_ = step == "call" || step == "tick" || step == "live";
    if (step == "call") {
      if (w.size() != 2 && w.size() != 3) throw std::runtime_error("\"call\" takes an export and its argument");
      std::string argument = w.size() == 3 ? w[2] : std::string();
      if (IsBegin(w[1])) behaviour_.Begin(w[1], argument);
      else behaviour_.Call(w[1], argument);
    } else if (step == "tick") {
      Expect(w, {3});
      behaviour_.Tick(w[1], Number(w[2]));
    } else if (step == "live") {
      Expect(w, {4});
      behaviour_.SetLive(w[1], w[2], Number(w[3]));
    } else if (step == "set") {
      Expect(w, {3});
      Set(w[1], w[2]);
    } else if (step == "answer") {
      Expect(w, {2});
      int button = ButtonByName(w[1]);
      if (!button) throw std::runtime_error("no button " + w[1]);
      // Queued rather than used at once, so an answer may stand several lines ahead of its box.
      answers_.push_back(button);
    } else {
      return false;
    }
    return true;
  }

  // Returns false only for an unknown word. A missing dialog or a wrong word count throws and ends
  // the run, while a step that the control refuses is just noted and the scenario goes on.
  bool UserLine(const Words& w, CWnd* dialog) {
    auto step = UserSteps().find(w[0]);
    if (step == UserSteps().end()) return false;
    if (!dialog) throw std::runtime_error("no dialog waits for \"" + w[0] + "\"");
    // Has to come before the action, which reads w[1] and beyond without a check.
    Expect(w, step->second.first);
    if (!step->second.second(platform::Ui(*dialog), w)) std::printf("  (the step could not be taken)\n");
    return true;
  }

  // ITEM VALUE (the item's int value), ITEM.ATTRIBUTE VALUE (ITEM.words: all its words, blank
  // separated) or machine.FIELD VALUE.
  void Set(const std::string& target, const std::string& value) {
    // Splits at the first dot: "A.words" gives item A and attribute "words", while "A" alone gives
    // attribute "value".
    std::size_t dot = target.find('.');
    std::string name = target.substr(0, dot), attribute = dot == std::string::npos ? "value" : target.substr(dot + 1);
    host::DataSet& set = behaviour_.Set();
    // Tested before the items are searched, so an item called "machine" cannot be reached.
    // "machine" without a field fails, as "value" is not among the fields.
    if (name == "machine") {
      std::map<std::string, std::int32_t*> fields = {{"connection", &set.machine.connection},
                                                     {"accessLevel", &set.machine.accessLevel},
                                                     {"hostTime", &set.machine.hostTime},
                                                     {"language", &set.machine.language}};
      // Looked up with count first, because operator[] would insert a null pointer for an unknown
      // name and the assignment would write through it.
      if (!fields.count(attribute)) throw std::runtime_error("no machine field " + attribute);
      *fields[attribute] = Number(value);
      return;
    }
    host::Item* item = set.Find(name);
    if (!item) throw std::runtime_error("no item " + name);
    if (attribute == "value") {
      // The form follows the last kind written: setting the value makes a Words item an Int one,
      // and setting its words turns it back.
      item->form = host::DataForm::Int;
      item->value = Number(value);
    } else if (attribute == "label") {
      item->label = value;
    } else if (attribute == "listMask") {
      item->listMask = Number(value);
    } else if (attribute == "transferError") {
      item->transferError = Number(value);
    } else if (attribute == "transferErrorText") {
      item->transferErrorText = value;
    } else if (attribute == "words") {
      item->form = host::DataForm::Words;
      item->words = Words16(value);
    } else {
      throw std::runtime_error("no item attribute " + attribute);
    }
  }

  // Prints the log from printed_ to its end and moves printed_ there, so a request appears once.
  // This relies on the log only growing while the scenario plays.
  void FlushRequests() {
    const std::vector<host::Request>& log = host_.Log();
    for (; printed_ < log.size(); ++printed_) std::printf("  %s\n", DescribeRequest(log[printed_]).c_str());
  }

  host::TestHost& host_;
  host::HostBehaviour& behaviour_;
  std::vector<ScenarioLine> lines_;
  // The line to play next. It is advanced before that line runs, so nested calls never play a line
  // twice.
  std::size_t next_ = 0;
  std::size_t printed_ = 0;
  std::deque<int> answers_;
  bool ownCall_ = false;
  // Declared last, so the driver is installed only after the members its callbacks use are
  // initialised.
  platform::DesktopDriver* previous_;
};

}  // namespace

// Reads the scenario first, so an unclosed quote is reported before a plug-in is loaded. Failures
// leave as exceptions; 0 is the only value returned.
int Run(const std::string& dataSetPath, const std::string& scenarioPath) {
  std::vector<ScenarioLine> lines = ReadScenario(scenarioPath);
  host::DataSet dataSet = host::LoadDataSet(dataSetPath);
  // Copied now, as the runs are below, because dataSet is moved into the host.
  const std::int32_t machine = dataSet.machine.number;
  const std::vector<host::Run> runs = dataSet.runs;
  std::vector<std::unique_ptr<host::Plugin>> plugins = LoadPlugins();
  CheckRuns(dataSetPath, runs, plugins);
  host::TestHost testHost(std::move(dataSet));

  std::vector<host::Plugin*> loaded;
  for (const auto& plugin : plugins) {
    plugin->Handshake(machine);
    // Plain pointers: plugins keeps the ownership and, being declared earlier, outlives the host
    // and its behaviour.
    loaded.push_back(plugin.get());
  }
  // Drops the requests logged during the handshakes, so the transcript starts with the scenario.
  // It must precede ScenarioRun, whose count of printed requests starts at 0.
  testHost.ClearLog();
  host::HostBehaviour behaviour(testHost, loaded, machine, host::HostTimings{});
  ScenarioRun scenario(testHost, behaviour, std::move(lines));
  for (const host::Run& run : runs) {
    host::Notify notify = host::NotifyPlugin(*FindPlugin(plugins, run.plugin));
    host::WatchConfiguration(testHost, machine, run,
                             [&scenario, notify](const std::string& e, std::int32_t m, const std::string& a) {
                               // Reported before the plug-in is notified, so the call is printed
                               // above the requests it leads to.
                               scenario.HostCall(e, a);
                               notify(e, m, a);
                             });
  }
  scenario.Play();
  // Play returns quietly when the host stops, so the stop has to be raised here, after the
  // transcript is printed.
  testHost.ThrowIfStopped();
  return 0;
}

}  // namespace vekhost
