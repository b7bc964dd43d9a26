// The version and language handshake of the five plug-ins, loaded together into one host.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "host/host_test.h"
#include "host/plugin.h"
#include "platform/afx.h"

namespace {

using ::testing::IsEmpty;
using Answer = std::pair<std::int32_t, std::int32_t>;

// What the tests expect of one plug-in. The stem names its file and, with FRA added, its French
// library; moduleId is both the name it registers under and, with 100 added, the name of its
// version export.
struct Library {
  const char* stem;
  const char* moduleId;
  std::int32_t version;
};

// Hoskel has a version of its own, 0x00010001, where the others have 0x00010004. The numbers must
// follow the product version in the libraries' resources.
const Library kLibraries[] = {{"Dralen", "DRALEN", 0x00010004},
                              {"Plovar", "PLOVAR", 0x00010004},
                              {"Kestun", "KESTUN", 0x00010004},
                              {"Hoskel", "HOSKEL", 0x00010001},
                              {"Wibrox", "WIBROX", 0x00010004}};
// 0x0409 is 1033, the number some tests write out for a host in English; 1036 is 0x040C.
constexpr std::int32_t kEnglish = 0x0409;
constexpr std::int32_t kFrench = 1036;

// All five libraries stay loaded during a test, though only one is the subject. This lets a test
// check that a change in one, such as its resource language, does not reach the others.
class HandshakeTest : public host::HostTest, public ::testing::WithParamInterface<Library> {
 protected:
  HandshakeTest() {
    for (const Library& library : kLibraries) loaded.push_back(std::make_unique<host::Plugin>(host::PluginPath(library.stem)));
  }

  // Finds the plug-in of the current parameter by its stem. It throws instead of returning
  // nothing, so a stem that does not match fails the test at once.
  host::Plugin& Subject() {
    for (auto& plugin : loaded)
      if (plugin->Stem() == GetParam().stem) return *plugin;
    throw std::logic_error("library not loaded");
  }
  Answer Expected(std::int32_t language) const { return {GetParam().version, language}; }
  // The language of the resources in use: with the host's language unreadable the plug-in
  // answers the translation of its current resource module.
  std::int32_t ResourceLanguage(host::Plugin& plugin) {
    // The failure has to be set before the handshake that meets it. The tests call this between
    // ordinary handshakes, so it must cover a single request and leave the next one readable.
    host.Fail(GetHostLanguage, 1, std::nullopt, 1);
    return plugin.Handshake(8).second;
  }

  std::vector<std::unique_ptr<host::Plugin>> loaded;
};

// Three ways to be refused: no answer, an answer of the wrong form, and a version just below the
// limit. 0x4FFFF is refused here, while 0x50000 is accepted in the next test.
TEST_P(HandshakeTest, RefusesAHostThatCannotTellItsVersionOrIsTooOld) {
  host.Fail(GetHostVersion, 1, std::nullopt, 1);
  EXPECT_EQ(Subject().Handshake(8), Answer(0, 0));
  host.FailWithForm(GetHostVersion, host::WrongForm::IntOfSize4, std::nullopt, 1);
  EXPECT_EQ(Subject().Handshake(8), Answer(0, 0));
  host.Set().machine.hostVersion = 0x4FFFF;
  EXPECT_EQ(Subject().Handshake(8), Answer(0, 0));
  // A refused handshake ends after the version request, so the host never sees a registration from
  // a plug-in that will not work with it.
  EXPECT_THAT(host.Requests(RegisterModule), IsEmpty());
  EXPECT_THAT(host.Requests(GetHostLanguage), IsEmpty());
}

TEST_P(HandshakeTest, RegistersItsModuleAndAnswersItsVersionInTheHostsLanguage) {
  host.Set().machine.hostVersion = 0x50000;
  EXPECT_EQ(Subject().Handshake(8), Expected(1033));
  auto registrations = host.Requests(RegisterModule);
  ASSERT_EQ(registrations.size(), 1u);
  EXPECT_EQ(registrations[0].name, GetParam().moduleId);
  EXPECT_EQ(registrations[0].sentSize, -1);
  EXPECT_EQ(registrations[0].SentInt(), 1);
  // The order matters as well as the set: the version decides whether to go on, the module is
  // registered next, and the language is asked last.
  std::vector<std::int32_t> order;
  for (const auto& r : host.Log()) order.push_back(r.code);
  EXPECT_EQ(order, (std::vector<std::int32_t>{GetHostVersion, RegisterModule, GetHostLanguage}));
}

TEST_P(HandshakeTest, AnswersItsOwnLanguageWhenTheHostsCannotBeRead) {
  // Each failure is used up by one handshake. That is why the three cases can follow one another,
  // and why the last one reads 1033 from the host again.
  host.Fail(GetHostLanguage, 3, std::nullopt, 1);
  EXPECT_EQ(Subject().Handshake(8), Expected(kEnglish));
  host.FailWithForm(GetHostLanguage, host::WrongForm::IntOfSize4, std::nullopt, 1);
  EXPECT_EQ(Subject().Handshake(8), Expected(kEnglish));
  host.Fail(RegisterModule, 3, std::nullopt, 1);
  EXPECT_EQ(Subject().Handshake(8), Expected(1033)) << "a refused registration changes nothing";
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// The answered language and the language of the resources are two things: the plug-in repeats the
// host's 1031 but goes on using its English resources, which the second check brings out.
TEST_P(HandshakeTest, AnotherLanguageThanFrenchKeepsTheEnglishResources) {
  host.Set().machine.language = 1031;
  EXPECT_EQ(Subject().Handshake(8), Expected(1031));
  EXPECT_EQ(ResourceLanguage(Subject()), kEnglish);
}

TEST_P(HandshakeTest, AFrenchHostSwitchesToTheFrenchLibraryBesideIt) {
  host.Set().machine.language = kFrench;
  EXPECT_EQ(Subject().Handshake(8), Expected(kFrench));
  // By now the current resources are the French ones, so the version is read from them; both
  // libraries must therefore carry the same version.
  EXPECT_EQ(Subject().Handshake(8), Expected(kFrench)) << "a second handshake reads the French library's version";
  EXPECT_EQ(ResourceLanguage(Subject()), kFrench);
  // The host is still set to French here, but its language is unreadable during these handshakes,
  // so the others answer from their own resources. English shows that the switch stayed within the
  // subject.
  for (auto& other : loaded)
    if (other.get() != &Subject()) {
      EXPECT_EQ(ResourceLanguage(*other), kEnglish) << other->Stem();
    }

  host.Set().machine.language = 1033;
  EXPECT_EQ(Subject().Handshake(8), Expected(1033)) << "back to English";
  EXPECT_EQ(ResourceLanguage(Subject()), kEnglish);
}

TEST_P(HandshakeTest, AFrenchHostWithoutTheFrenchLibraryGetsEnglish) {
  // The process number in the folder name keeps test programs running at the same time apart.
  auto folder = std::filesystem::temp_directory_path() / ("vek-alone-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  auto copy = folder / (std::string(GetParam().stem) + ".so");
  // Only the plug-in itself is copied, so its search for a French library beside it finds nothing.
  std::filesystem::copy_file(host::PluginPath(GetParam().stem), copy, std::filesystem::copy_options::overwrite_existing);
  {
    // The inner block unloads the copy before its folder is removed.
    host::Plugin alone(copy.string());
    host.Set().machine.language = kFrench;
    // Unlike a host set to 1031, which gets its own number back, a French host is answered 0x0409
    // when the switch fails.
    EXPECT_EQ(alone.Handshake(8), Expected(kEnglish));
    EXPECT_EQ(ResourceLanguage(alone), kEnglish);
  }
  std::filesystem::remove_all(folder);
}

TEST_P(HandshakeTest, SendsTheMachineItWasGivenOrElse0) {
  Subject().Handshake(5);
  Subject().Handshake(std::nullopt);
  auto log = host.Log();
  // A completed handshake makes three requests (version, registration, language), so two make six:
  // entries 0 to 2 carry machine 5, and entries 3 to 5 carry 0 for the machine not given.
  ASSERT_EQ(log.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(log[i].machine, 5);
  for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(log[i].machine, 0);
}

TEST_P(HandshakeTest, ShowsOnlyItsOwnVersionExport) {
  for (const Library& library : kLibraries)
    EXPECT_EQ(Subject().Has(std::string(library.moduleId) + "100"), library.stem == std::string(GetParam().stem));
  // Internal names must stay hidden, since the libraries share one process. The next two are C++
  // names in mangled form, which includes the parameter types; if a signature changes, the
  // spelling here has to change too, or the check would pass without testing anything.
  EXPECT_FALSE(Subject().Has("theApp"));
  EXPECT_FALSE(Subject().Has("_Z17ReportActionErrorR14MachineContexti"));
  EXPECT_FALSE(Subject().Has("_Z16VersionHandshakeP11ActionBlockPKc"));
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, HandshakeTest, ::testing::ValuesIn(kLibraries),
                         [](const auto& param) { return std::string(param.param.stem); });

// Leaves out the five plug-ins: these tests load special libraries of their own.
class VersionResourceTest : public host::HostTest {};

TEST_F(VersionResourceTest, WithoutVersionInformationTheAnswerIsMinusOne) {
  host::Plugin bare(host::PluginPath("Vekbare"));
  EXPECT_EQ(bare.Handshake(8), Answer(-1, -1));
  // The registration has already happened when the missing version is noticed; the handshake stops
  // there and does not ask for the language.
  EXPECT_EQ(host.Requests(RegisterModule).size(), 1u);
  EXPECT_THAT(host.Requests(GetHostLanguage), IsEmpty());
}

TEST_F(VersionResourceTest, WithoutTranslationTheLanguageIsMinusOneAndTheHostIsNotAsked) {
  host::Plugin untranslated(host::PluginPath("Veknotr"));
  host.Set().machine.language = kFrench;
  // The version is still answered when only the translation is missing. The host is set to French
  // to show that its language has no influence here.
  EXPECT_EQ(untranslated.Handshake(8), Answer(0x00020007, -1));
  EXPECT_THAT(host.Requests(GetHostLanguage), IsEmpty());
}

// Loads the same library twice at different addresses. Version information remembered by address
// from the first load would be wrong or gone in the second.
TEST_F(VersionResourceTest, APlugInLoadedAgainAtAnotherAddressKeepsItsVersionInformation) {
  void* firstBase = nullptr;
  {
    host::Plugin first(host::PluginPath("Vektest"));
    EXPECT_EQ(first.Handshake(8), Answer(0x00020007, 0x0409));
    Dl_info info{};
    // dladdr turns the address of an exported function into the base address of the library that
    // holds it.
    ASSERT_NE(dladdr(first.Symbol("VEKTEST100"), &info), 0);
    firstBase = info.dli_fbase;
  }
  // Holding the first page of its old place sends the library elsewhere.
  void* held = mmap(firstBase, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
  // The mapping can fail or land elsewhere, for instance when the page is still in use. The
  // library could then return to its old address and the test would prove nothing, so it is
  // skipped.
  if (held != firstBase) GTEST_SKIP() << "the old address could not be held";
  {
    host::Plugin again(host::PluginPath("Vektest"));
    Dl_info info{};
    ASSERT_NE(dladdr(again.Symbol("VEKTEST100"), &info), 0);
    EXPECT_NE(info.dli_fbase, firstBase);
    EXPECT_EQ(again.Handshake(8), Answer(0x00020007, 0x0409));
  }
  munmap(held, 4096);
}

}  // namespace

namespace {

// Two 16-bit words laid out as in the version resource. VersionOf casts raw bytes to this type, so
// the order and the size of four bytes must not change.
struct Translation {
  WORD language;
  WORD codePage;
};

// The version information of a module file, as the system reads it.
std::pair<VS_FIXEDFILEINFO, std::vector<Translation>> VersionOf(const std::string& path) {
  std::wstring file = platform::AnsiToWide(path);
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  // A file without version information gives size 0 and an empty block; the check on the next line
  // then reports the path.
  std::vector<char> block(size);
  EXPECT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, block.data())) << path;
  void* value = nullptr;
  UINT length = 0;
  // Starts at zero, so a missing root block gives zeros that the callers' comparisons reject. The
  // queries return pointers into the local block, which is why the values are copied out before
  // the return.
  VS_FIXEDFILEINFO fixed{};
  if (VerQueryValueW(block.data(), L"\\", &value, &length)) fixed = *static_cast<VS_FIXEDFILEINFO*>(value);
  std::vector<Translation> translations;
  // The length is in bytes and an entry takes four, so a length of 4 gives one translation.
  if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length))
    translations.assign(static_cast<Translation*>(value), static_cast<Translation*>(value) + length / 4);
  return {fixed, translations};
}

class ResourceLibraryTest : public host::HostTest, public ::testing::WithParamInterface<Library> {};

TEST_P(ResourceLibraryTest, BothLibrariesCarryTheVersionInformation) {
  host::Plugin plugin(host::PluginPath(GetParam().stem));
  HINSTANCE french = AfxLoadLibrary(platform::AnsiToWide(host::PluginPath(std::string(GetParam().stem) + "FRA")).c_str());
  ASSERT_NE(french, nullptr);
  // Both files must show the same product version and differ in language, 0x0409 against 0x040C.
  // The handshake depends on this, as it answers from whichever library is in use.
  for (const auto& [path, language] : {std::pair{host::PluginPath(GetParam().stem), WORD{0x0409}},
                                       std::pair{host::PluginPath(std::string(GetParam().stem) + "FRA"), WORD{0x040C}}}) {
    auto [fixed, translations] = VersionOf(path);
    EXPECT_EQ(static_cast<std::int32_t>(fixed.dwProductVersionMS), GetParam().version) << path;
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010000u) << path;
    EXPECT_EQ(fixed.dwFileVersionLS, 0u) << path;
    ASSERT_EQ(translations.size(), 1u) << path;
    EXPECT_EQ(translations[0].language, language) << path;
    EXPECT_EQ(translations[0].codePage, 1252) << path;
  }
  AfxFreeLibrary(french);
}

TEST_P(ResourceLibraryTest, TheFrenchLibraryHoldsEveryResourceOfThePlugIn) {
  host::Plugin plugin(host::PluginPath(GetParam().stem));
  // Looks up a module that is already loaded, so the plugin object above must stay alive while the
  // handle is used.
  HINSTANCE own = GetModuleHandleW(platform::AnsiToWide(plugin.Path()).c_str());
  HINSTANCE french = AfxLoadLibrary(platform::AnsiToWide(host::PluginPath(std::string(GetParam().stem) + "FRA")).c_str());
  ASSERT_NE(own, nullptr);
  ASSERT_NE(french, nullptr);
  std::vector<UINT> strings = platform::StringResourceIds(own);
  // Guards the loop below, which would pass without checking anything if the list of identifiers
  // came back empty.
  EXPECT_THAT(strings, ::testing::Contains(17010u));
  for (UINT id : strings) {
    const wchar_t* text = platform::FindStringResource(french, id);
    // An empty French text counts as missing too.
    EXPECT_TRUE(text && *text) << GetParam().stem << " string " << id << " is missing in French";
  }
  // For dialogs only the presence of a template is checked, not its contents.
  for (UINT id : platform::DialogTemplateIds(own))
    EXPECT_NE(platform::FindDialogTemplate(french, id), nullptr) << GetParam().stem << " dialog " << id;
  AfxFreeLibrary(french);
}

// The messages every library shares, and those it holds in its own variant or at its own ids.
const std::pair<UINT, const wchar_t*> kSharedTexts[] = {
    {17000, L"Action canceled\nUnknown error"},
    {17001, L"Action canceled\nPandrix internal error"},
    {17002, L"Action canceled\nDll data error"},
    {17003, L"Action canceled\nDll target error"},
    {17004, L"Action canceled\nDll action error"},
    {17005, L"Action canceled\nAcces rights too low"},
    {17006, L"Action canceled\nDll transfert error"},
    {17010, L"This function can not be executed\nAn other action is running on this machine"},
    {17012, L"Final transmission error"},
    {17013, L"Action aborted"}};

// The texts that differ between plug-ins, and the identifiers under which each holds the three
// reset messages. The wording of those three is the same everywhere; only their numbers vary.
struct OwnTexts {
  const char* stem;
  const wchar_t* connectionLost;  // 17011
  // Null means that the string must be absent, which the test compares as "(none)".
  const wchar_t* majorError;      // 17014, none in the display library
  UINT resetIds[3];               // failed, question, switch off
};

const wchar_t kActionAbortedLost[] = L"Machine connection switch off\nAction aborted";
const wchar_t kCalibrationAbortedLost[] = L"Machine connection switch off\nCalibration aborted";
// Each stem in kLibraries needs a row here, because the lookup in the test uses what it finds
// without checking for the end. Plovar's reset identifiers are not consecutive: 17015, 17020 and
// 17021.
const OwnTexts kOwnTexts[] = {
    {"Dralen", kActionAbortedLost,
     L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of gearbox "
     L"calibration aborted.\nContact Quiral",
     {18100, 18101, 18102}},
    {"Plovar", kCalibrationAbortedLost,
     L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of measurement "
     L"inputs management aborted\nContact Quiral",
     {17015, 17020, 17021}},
    {"Kestun", kActionAbortedLost,
     L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of auxiliary "
     L"commands configurations aborted.\nContact Quiral",
     {18100, 18101, 18102}},
    {"Hoskel", kActionAbortedLost,
     L"VELTRANE MAJOR ERROR\nThis Veltrane cannot be used and cannot be saved:\nHomogeneity control of variables type "
     L"of maps limit overshoot configurations aborted.\nContact Quiral",
     {18100, 18101, 18102}},
    {"Wibrox", kCalibrationAbortedLost, nullptr, {19000, 19001, 19002}}};

TEST_P(ResourceLibraryTest, HoldsTheCommonMessagesInItsOwnVariants) {
  host::Plugin plugin(host::PluginPath(GetParam().stem));
  HINSTANCE own = GetModuleHandleW(platform::AnsiToWide(plugin.Path()).c_str());
  auto text = [own](UINT id) {
    // A missing string gives a null pointer, from which a std::wstring cannot be built; the marker
    // also tells it apart from an empty text.
    const wchar_t* found = platform::FindStringResource(own, id);
    return std::wstring(found ? found : L"(none)");
  };
  for (const auto& [id, shared] : kSharedTexts) EXPECT_EQ(text(id), shared) << id;
  // These numbers lie in a gap of the shared range and must stay free in all five libraries.
  for (UINT unused : {17007u, 17008u, 17009u}) EXPECT_EQ(text(unused), L"(none)") << unused;
  const OwnTexts& mine = *std::find_if(std::begin(kOwnTexts), std::end(kOwnTexts),
                                       [](const OwnTexts& t) { return t.stem == std::string(GetParam().stem); });
  EXPECT_EQ(text(17011), mine.connectionLost);
  EXPECT_EQ(text(17014), mine.majorError ? mine.majorError : L"(none)");
  EXPECT_EQ(text(mine.resetIds[0]), L"Machine reset failed\nSorry, you have to switch off machine by hand");
  EXPECT_EQ(text(mine.resetIds[1]),
            L"The machine must be reset to activate this configuration\nDo you want that Pandrix do it now ?");
  EXPECT_EQ(text(mine.resetIds[2]), L"The machine must be switched off and engine stopped to activate this configuration");
}

// The same prefix as above is allowed because the suite is another one. The stem as suffix names
// the plug-in in a failure.
INSTANTIATE_TEST_SUITE_P(EveryPlugin, ResourceLibraryTest, ::testing::ValuesIn(kLibraries),
                         [](const auto& param) { return std::string(param.param.stem); });

}  // namespace
