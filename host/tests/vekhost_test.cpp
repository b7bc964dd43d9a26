// vekhost as a person runs it: the data sets and scenarios a person writes, with their mistakes.
// Each test starts the program beside it and reads its exit status, its transcript and its
// messages; a runaway vekhost is ended by the limits set on it, so no test hangs.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/plugin.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Outcome {
  int status;  // the exit status, or 128 and the signal that ended vekhost
  std::string out, err;
};

// A file that cannot be opened reads as empty text, with no error raised.
std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// VEK_EXAMPLES has to be defined by the build as the path of the examples' directory.
fs::path Example(const std::string& name) { return fs::path(VEK_EXAMPLES) / name; }

json ExampleSet(const std::string& name) { return json::parse(Read(Example(name))); }

class VekhostTest : public ::testing::Test {
 protected:
  // Takes the captured output with it, so an Outcome holds its texts as strings and not as paths.
  ~VekhostTest() override { fs::remove_all(scratch_); }

  // The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
  // before its path is returned; a program started next reads the whole text. Writing the same
  // name again in one test replaces the file.
  fs::path Write(const std::string& name, const std::string& text) {
    fs::path path = scratch_ / name;
    std::ofstream(path) << text;
    return path;
  }
  fs::path WriteSet(const std::string& name, const json& set) { return Write(name, set.dump(2)); }

  // Runs the program to its end in a child process and returns its status with both output
  // streams. The streams go to files in the scratch directory, not to pipes, so the child cannot
  // block on a full pipe while the parent waits, and the parent can read everything after waitpid.
  Outcome Vekhost(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{host::ProgramDirectory() + "/vekhost"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of words, so words must neither grow nor change from here
    // to execv. The null pointer at the end is what tells execv where the arguments stop.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const fs::path out = scratch_ / "stdout", err = scratch_ / "stderr";
    pid_t child = fork();
    if (child == 0) {
      // A vekhost that runs away writes no more than this and stops within a minute.
      const rlimit output{16 << 20, 16 << 20}, processor{60, 60};
      // Set in the child, so the test process keeps its own limits; resource limits stay in force
      // across execv. 16 << 20 is 16777216 bytes, and the processor limit is counted in seconds.
      setrlimit(RLIMIT_FSIZE, &output);
      setrlimit(RLIMIT_CPU, &processor);
      // O_TRUNC drops what an earlier call in the same test left, so a second Outcome holds
      // nothing of the first.
      dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
      dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
      execv(argv[0], argv.data());
      // Reached only if execv failed. _exit ends the child at once, without running the exit
      // handlers or flushing the stream buffers it inherited from the test process; 127 is the
      // shell's status for a command that could not be run.
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An ordinary exit gives its own status; an end by a signal is moved above 128, so signal 9 is
    // reported as 137 and cannot pass for the 0 or 1 the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Read(out), Read(err)};
  }

  Outcome Run(const fs::path& set, const fs::path& scenario) { return Vekhost({"run", set, scenario}); }

 private:
  // Made once per test object, before the test body runs. The process number in the name keeps
  // test processes that run at the same time out of each other's files.
  fs::path scratch_ = [] {
    fs::path path = fs::temp_directory_path() / ("vekhost_test." + std::to_string(getpid()));
    fs::create_directories(path);
    return path;
  }();
};

// Each name stands for a pair of files in the examples' directory, the data set NAME.json and the
// scenario NAME.scenario; a new entry needs both.
const char* const kExamples[] = {"gearbox_new_potentiometer", "gearbox_new_paddle_shift", "gearbox_new_speed_ratio"};

fs::path ScenarioOf(const std::string& example) { return Example(example + ".scenario"); }

// Returns a reference into the set, so an assignment through it changes the set itself. It is good
// only until the items array grows: a push_back may move the items. The first match wins, and a
// name that is not found throws, which fails the test instead of quietly editing nothing.
json& ItemNamed(json& set, const std::string& name) {
  for (json& item : set["items"])
    if (item["name"] == name) return item;
  throw std::out_of_range("no item " + name);
}

// The example with a second configuration of its own gearbox map that names the example's
// downshift speed map; the runs still name the first only.
json WithSecondConfiguration(json set) {
  // A copy, not a reference: the changes below leave the original item as it was, and the later
  // push_back cannot invalidate it. The set is passed by value too, so the caller's own stays
  // unchanged.
  json map = ItemNamed(set, "GEA_CONFIG");
  map["name"] = "GEA_CONFIG2";
  // The identifiers 200 and 201 must be free in every example, since a data set with one
  // identifier on two items is refused.
  map["id"] = 200;
  json descriptor = ItemNamed(set, "GEA_DESC");
  descriptor["name"] = "GEA_DESC2";
  descriptor["id"] = 201;
  // Entry 2 holds the identifier of the descriptor's gearbox map, so it must equal the 200 given
  // to the copied map. Entry 31, the downshift speed map, is left alone, and that is what makes
  // the two configurations share it.
  descriptor["ints"][2] = 200;
  set["items"].push_back(map);
  set["items"].push_back(descriptor);
  return set;
}

TEST_F(VekhostTest, AConfigurationNamedTwiceInTheRunsPlaysAsIfNamedOnce) {
  for (const std::string example : kExamples) {
    SCOPED_TRACE(example);
    json set = ExampleSet(example + ".json");
    // Only the runs differ between the two data sets; the scenario is the same, so a notice or
    // request that came twice would show up in the comparison of the whole transcripts.
    set["runs"].push_back(set["runs"][0]);
    Outcome once = Run(Example(example + ".json"), ScenarioOf(example));
    Outcome twice = Run(WriteSet("twice.json", set), ScenarioOf(example));
    EXPECT_EQ(twice.status, 0);
    EXPECT_EQ(twice.err, "");
    EXPECT_EQ(twice.out, once.out);
  }
}

TEST_F(VekhostTest, TwoConfigurationsSharingTheDownshiftSpeedMapPlayAsOne) {
  for (const std::string example : kExamples) {
    SCOPED_TRACE(example);
    // Both data sets hold the second configuration's items and differ only in whether a run names
    // it. A difference in the transcript therefore comes from the second run and not from the
    // added items.
    json one = WithSecondConfiguration(ExampleSet(example + ".json"));
    json both = one;
    // The copy keeps the plug-in and the exports of the first run; only the descriptor's name
    // changes.
    both["runs"].push_back(both["runs"][0]);
    both["runs"][1]["name"] = "GEA_DESC2";
    Outcome single = Run(WriteSet("one.json", one), ScenarioOf(example));
    Outcome shared = Run(WriteSet("both.json", both), ScenarioOf(example));
    EXPECT_EQ(single.status, 0);
    EXPECT_EQ(shared.status, 0);
    EXPECT_EQ(shared.err, "");
    EXPECT_EQ(shared.out, single.out);
  }
}

TEST_F(VekhostTest, CommentsAndBlankLinesAreSkippedWhateverTheyHold) {
  const std::string example = "gearbox_new_potentiometer";
  // The added comments hold quotes that are not closed, which would be an error in a step; one is
  // indented, and one line is blank but for a space and a tab. The last comment comes after the
  // final step, so the end of the file is covered as well.
  std::string commented = "# the user says \"go\n   # an indented \"comment\n\n \t\n" + Read(ScenarioOf(example)) +
                          "#\"\n";
  Outcome plain = Run(Example(example + ".json"), ScenarioOf(example));
  Outcome withComments = Run(Example(example + ".json"), Write("commented.scenario", commented));
  EXPECT_EQ(withComments.status, 0);
  EXPECT_EQ(withComments.err, "");
  EXPECT_EQ(withComments.out, plain.out);
}

// A descriptor that names the gearbox map as its downshift speed map too once made the plug-in's
// check of every write notice write the map again, without end; the plug-in now refuses it, and
// vekhost plays to the end.
TEST_F(VekhostTest, ADescriptorNamingOneMapTwiceIsRefusedAndEnds) {
  json set = ExampleSet("gearbox_new_potentiometer.json");
  // Entry 31 is the downshift speed map; with the identifier of GEA_CONFIG in it, both roles fall
  // on one map.
  ItemNamed(set, "GEA_DESC")["ints"][31] = ItemNamed(set, "GEA_CONFIG")["id"];
  fs::path path = WriteSet("same_map.json", set);
  fs::path scenario = Write("run.scenario", "call RUNSETGEA GEA_DESC\ncall SAVSETGEA GEA_DESC\n");
  // Both commands have to come through this: check takes the exports from the data set's runs,
  // while run takes them from the scenario written above. Both outcomes are complete before the
  // loop body starts.
  for (const Outcome& outcome : {Vekhost({"check", path}), Run(path, scenario)}) {
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("This Veltrane cannot be used and cannot be saved"), std::string::npos) << outcome.out;
  }
}

// A host call chain that does not end on its own: past the request bound vekhost stops, names
// the request and the export, and ends with status 1.
TEST_F(VekhostTest, AChainPastTheRequestBoundStops) {
  std::string scenario;
  // The loop makes 16000 calls in 8000 rounds, so the bound of 200000 is passed only if a round
  // averages more than 25 requests. Should the plug-in come to ask less, the number of rounds must
  // go up.
  for (int i = 0; i < 8000; ++i) scenario += "call CLSSETGEA GEA_DESC\ncall RUNSETGEA GEA_DESC\n";
  Outcome outcome = Run(Example("gearbox_new_potentiometer.json"), Write("many.scenario", scenario));
  EXPECT_EQ(outcome.status, 1);
  // The text is compared whole, and the request it names is the one at which the count passed the
  // bound. A change in how many requests these exports make, or in their order, can therefore
  // change the name expected here.
  EXPECT_EQ(outcome.err,
            "vekhost: the host stops: more than 200000 requests; the last was GetDataId \"GEA_CONFIG\" during "
            "RUNSETGEA \"GEA_DESC\"\n");
}

// "dismiss ID INDEX" moves the list's highlight to the entry before the list closes without a
// choice; the banks' dialog shows its stored entry again and OK writes nothing. An entry the
// list has not is a step a person cannot take.
TEST_F(VekhostTest, ADismissalMayMoveTheHighlightFirst) {
  // The three dismissals cover an entry the list has, one it has not, and none given. The
  // impossible step is noted in the transcript and the play goes on, which is why the status is
  // still 0 and the error output empty.
  fs::path scenario = Write("dismiss.scenario",
                            "call RUNSETBNK BNK_CONFIG\ncall DEBECHBNK XMAP_TURBO_LOVR_0\n"
                            "dismiss 1023 1\ndismiss 1023 2\ndismiss 1023\nclick 1\n");
  Outcome outcome = Run(Example("banks.json"), scenario);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  // One unbroken piece of text, so it also shows that nothing else was printed between the
  // dismissals and the closing of the dialog.
  const std::size_t closes = outcome.out.find("> dismiss 1023 1\n> dismiss 1023 2\n  (the step could not be taken)\n"
                                              "> dismiss 1023\n> click 1\n  [dialog closes: OK]\n");
  // Must end the test on failure, because the position is the starting point of the next search.
  ASSERT_NE(closes, std::string::npos) << outcome.out;
  // Searched from the closing onwards, so that a listing of the same box printed before the
  // dismissals cannot satisfy it.
  EXPECT_NE(outcome.out.find("      ComboBox 1023 \"Bank 0 pressure\"\n          * \"Bank 0 pressure\"\n", closes),
            std::string::npos)
      << outcome.out;
  EXPECT_EQ(outcome.out.find("WriteData \"BNK_OPTIONS\""), std::string::npos) << outcome.out;
}

// A line vekhost cannot play: the message names it, and vekhost ends with status 1.
struct ScenarioCase {
  // Becomes the last part of the test's name, so it must be unique in its suite and made of
  // letters and digits.
  const char* name;
  const char* scenario;
  // Without the leading "vekhost: " and the final newline, which the test adds.
  const char* message;
};

class ScenarioErrors : public VekhostTest, public ::testing::WithParamInterface<ScenarioCase> {};

// Comparing the whole error output also shows that the first bad line ends the play with a single
// message.
TEST_P(ScenarioErrors, NameTheirLine) {
  Outcome outcome = Run(Example("gearbox_new_potentiometer.json"), Write("case.scenario", GetParam().scenario));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "vekhost: " + std::string(GetParam().message) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Vekhost, ScenarioErrors,
    ::testing::Values(
        ScenarioCase{"UnclosedQuote", "# a comment\ntype 1200 \"abc\n", "line 2: unclosed quote in: type 1200 \"abc"},
        ScenarioCase{"UnknownStep", "\n\njump 3\n", "line 3: unknown step \"jump\""},
        ScenarioCase{"NoSuchExport", "call RUNSETGEA GEA_DESC\ncall NOSUCHGEA x\n",
                     "line 2: no plug-in exports NOSUCHGEA"},
        ScenarioCase{"NotANumber", "tick TIMSETGEA soon\n", "line 1: not a number: soon"},
        ScenarioCase{"NumberTooLarge", "tick TIMSETGEA 99999999999\n", "line 1: not a number: 99999999999"},
        ScenarioCase{"NoSuchLiveItem", "live NIVSETGEA NO_SUCH_ITEM 5\n", "line 1: no item NO_SUCH_ITEM"},
        ScenarioCase{"NoSuchButton", "answer MAYBE\n", "line 1: no button MAYBE"},
        ScenarioCase{"NoSuchMachineField", "set machine.speed 3\n", "line 1: no machine field speed"},
        ScenarioCase{"StepWithoutDialog", "click 1\n", "line 1: no dialog waits for \"click\""},
        ScenarioCase{"WrongStepInADialog", "call RUNSETGEA GEA_DESC\ncall DEBSETGEA SETGEA_1\nclick 1176 now\n",
                     "line 3: \"click\" takes 1 argument(s)"},
        ScenarioCase{"DismissWithTwoEntries", "call RUNSETGEA GEA_DESC\ncall DEBSETGEA SETGEA_1\ndismiss 1176 1 2\n",
                     "line 3: \"dismiss\" takes 1 or 2 argument(s)"}),
    [](const ::testing::TestParamInfo<ScenarioCase>& test) { return std::string(test.param.name); });

// A data set vekhost refuses before it calls any plug-in, naming the place; the file stays as it
// was.
struct DataSetCase {
  const char* name;
  // Kept as text, not as a json value, because some cases are not valid JSON and the test compares
  // the file with it byte for byte afterwards.
  const char* json;
  const char* message;  // after the file's path
};

class DataSetErrors : public VekhostTest, public ::testing::WithParamInterface<DataSetCase> {};

// Both commands must refuse the set with the same message. The empty standard output shows that
// the refusal comes before the first handshake line is printed, and the last check that the file
// was not rewritten.
TEST_P(DataSetErrors, AreRefusedWithTheirPlace) {
  fs::path path = Write("case.json", std::string(GetParam().json));
  for (const Outcome& outcome : {Vekhost({"check", path}), Run(path, ScenarioOf("gearbox_new_potentiometer"))}) {
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "vekhost: " + path.string() + ": " + GetParam().message + "\n");
  }
  EXPECT_EQ(Read(path), GetParam().json);
}

// Builds the JSON of one run by joining adjacent string literals, so its arguments must be
// literals themselves and not variables. The name is the same in each run, since these cases are
// about the plug-in and its exports; an empty save stands for a run without a save export.
#define RUN(plugin, runExport, save) \
  "{\"plugin\": \"" plugin "\", \"export\": \"" runExport "\", \"name\": \"GEA_DESC\", \"save\": \"" save "\"}"

// Places count from 0, so items[3].words[2] is the third word of the fourth item; the faulty entry
// is often put behind good ones to show that the index is right. 4294967296 is 2 to the power 32
// and would turn into 0 if cut to 32 bits. The NotJson text has 12 characters, hence column 13,
// and its message is worded by the JSON library, so another release of that library may need
// another text here.
INSTANTIATE_TEST_SUITE_P(
    Vekhost, DataSetErrors,
    ::testing::Values(
        DataSetCase{"NotAnObject", "[]", "the data set: an object is expected, not an array"},
        DataSetCase{"NotJson", "{\"machine\": ",
                    "[json.exception.parse_error.101] parse error at line 1, column 13: syntax error while parsing "
                    "value - unexpected end of input; expected '[', '{', or a literal"},
        DataSetCase{"MachineNumberAsText", R"({"machine": {"number": "8"}})",
                    R"(machine.number: a whole number is expected, not "8")"},
        DataSetCase{"MachineNumberTooLarge", R"({"machine": {"number": 4294967296}})",
                    "machine.number: a whole number from -2147483648 to 2147483647 is expected, not 4294967296"},
        DataSetCase{"MachineNotAnObject", R"({"machine": 8})", "machine: an object is expected, not 8"},
        DataSetCase{"ItemsNotAnArray", R"({"items": {"name": "A"}})", "items: an array is expected, not an object"},
        DataSetCase{"WordOutOfRange",
                    R"({"items": [{"name": "A"}, {"name": "B"}, {"name": "C"}, )"
                    R"({"name": "D", "words": [4, 0, 70000]}]})",
                    "items[3].words[2]: a word from 0 to 65535 is expected, not 70000"},
        DataSetCase{"IntAsFraction", R"({"items": [{"name": "A", "int": 1.5}]})",
                    "items[0].int: a whole number is expected, not 1.5"},
        DataSetCase{"ItemWithoutName", R"({"items": [{"name": "A"}, {"id": 7}]})", "items[1]: \"name\" is missing"},
        DataSetCase{"ItemWithEmptyName", R"({"items": [{"name": ""}]})", "items[0].name: a name is expected, not \"\""},
        DataSetCase{"TwoItemsOneName", R"({"items": [{"name": "A"}, {"name": "B"}, {"name": "A"}]})",
                    "items[2].name: \"A\" is already the name of items[0]"},
        DataSetCase{"TwoItemsOneIdentifier", R"({"items": [{"name": "A", "id": 5}, {"name": "B", "id": 5}]})",
                    "items[1].id: 5 is already the identifier of items[0] \"A\""},
        DataSetCase{"UnknownKind", R"({"items": [{"name": "A", "kind": "tabel"}]})",
                    "items[0].kind: \"variable\", \"table\" or \"map\" is expected, not \"tabel\""},
        DataSetCase{"RangeOfOne", R"({"items": [{"name": "A", "range": [1]}]})",
                    "items[0].range: a pair of whole numbers is expected, not an array"},
        DataSetCase{"FormatOfNoValue", R"({"items": [{"name": "A", "formats": {"x": "one"}}]})",
                    "items[0].formats: the member name \"x\" is not a whole number"},
        DataSetCase{"LabelAsNumber", R"({"items": [{"name": "A", "label": 3}]})",
                    "items[0].label: a text is expected, not 3"},
        DataSetCase{"UserValueAsBoolean", R"({"userValues": {"VALUSER_LSTSEL": true}})",
                    "userValues.VALUSER_LSTSEL: a whole number is expected, not true"},
        DataSetCase{"RunWithoutExport", R"({"runs": [{"plugin": "Dralen", "name": "GEA_DESC"}]})",
                    "runs[0]: \"export\" is missing"},
        DataSetCase{"RunOfNoPlugin", "{\"runs\": [" RUN("Gearbox", "RUNSETGEA", "SAVSETGEA") "]}",
                    "runs[0].plugin: no plug-in \"Gearbox\" beside vekhost"},
        DataSetCase{"RunOfNoExport",
                    "{\"runs\": [" RUN("Dralen", "RUNSETGEA", "SAVSETGEA") ", " RUN("Dralen", "RUNSETGEX", "") "]}",
                    "runs[1].export: Dralen has no export \"RUNSETGEX\""},
        DataSetCase{"RunOfNoSaveExport", "{\"runs\": [" RUN("Dralen", "RUNSETGEA", "SAVSETGEX") "]}",
                    "runs[0].save: Dralen has no export \"SAVSETGEX\""}),
    [](const ::testing::TestParamInfo<DataSetCase>& test) { return std::string(test.param.name); });

#undef RUN

}  // namespace
