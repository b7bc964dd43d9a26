// The application core and the export frame, seen through the test plug-in's exports.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/host_test.h"
#include "host/plugin.h"
#include "platform/ui.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test loads the plug-in anew and drives it only through its exports. What the context did is
// read from the host's request log: a read of CONFIG or OTHER proves that a run reached the
// context.
class PluginCoreTest : public host::HostTest {
 protected:
  PluginCoreTest() {
    host.Set().Add(host::IntItem("CONFIG", 1));
    host.Set().Add(host::IntItem("OTHER", 2));
  }

  // Gives one "machine name" text per EndAction request, in log order, such as "8 CONFIG".
  std::vector<std::string> EndedActions() const {
    std::vector<std::string> names;
    for (const auto& r : host.Requests(EndAction)) names.push_back(std::to_string(r.machine) + " " + r.name);
    return names;
  }

  host::Plugin plugin{host::PluginPath("Vektest")};
};

// Generation and name are asked for while the context is made, so two runs log one request of each
// but two reads of CONFIG. The text export then finds the same context.
TEST_F(PluginCoreTest, ARunCreatesTheContextOnceAndHandsItTheName) {
  plugin.Call("RUNSETTST", 8, "CONFIG");
  plugin.Call("RUNSETTST", 8, "CONFIG");
  EXPECT_EQ(host.Requests(GetMachineGeneration).size(), 1u);
  EXPECT_EQ(host.Requests(GetMachineName).size(), 1u);
  EXPECT_EQ(host.Requests(ReadData, "CONFIG").size(), 2u);
  EXPECT_EQ(plugin.CallText("TXTSETTST", 8), "context ");
  EXPECT_THAT(EndedActions(), IsEmpty());
}

// 1024 is the first number above the range and -1 lies below it. Both runs end the action before
// anything is asked of the host, and the text export answers eight blanks in place of a context's
// text.
TEST_F(PluginCoreTest, AMachineAbove1023IsToldTheActionEndedAndGetsNoContext) {
  plugin.Call("RUNSETTST", 1024, "CONFIG");
  plugin.Call("RUNSETTST", -1, "OTHER");
  EXPECT_THAT(EndedActions(), ElementsAre("1024 CONFIG", "-1 OTHER"));
  EXPECT_THAT(host.Requests(GetMachineGeneration), IsEmpty());
  EXPECT_THAT(host.Requests(ReadData), IsEmpty());
  EXPECT_EQ(plugin.CallText("TXTSETTST", 1024), "        ");
}

// Generation 2 is refused after it has been read, and no context stays behind. The next run
// therefore asks again, which makes two generation requests, and generation 3 is accepted.
TEST_F(PluginCoreTest, AnOldMachineGenerationDestroysTheContextAndTheNextRunTriesAgain) {
  host.Set().machine.generation = 2;
  plugin.Call("RUNSETTST", 8, "CONFIG");
  EXPECT_THAT(EndedActions(), ElementsAre("8 CONFIG"));
  EXPECT_THAT(host.Requests(ReadData), IsEmpty());
  EXPECT_EQ(plugin.CallText("TXTSETTST", 8), "        ");

  host.Set().machine.generation = 3;
  plugin.Call("RUNSETTST", 8, "CONFIG");
  EXPECT_EQ(host.Requests(GetMachineGeneration).size(), 2u);
  EXPECT_EQ(host.Requests(ReadData, "CONFIG").size(), 1u);
  EXPECT_EQ(plugin.CallText("TXTSETTST", 8), "context ");
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
}

// The first failure is limited to one call, so the second run gets past the generation and fails
// at the title. The box's first line names the failed step: "ECU" for the generation, "Machine"
// for the title. Each failed run also ends its action and never reaches the read of CONFIG.
TEST_F(PluginCoreTest, AFailedGenerationOrTitleIsReportedAndEndsTheAction) {
  host.Fail(GetMachineGeneration, 5, std::nullopt, 1);
  plugin.Call("RUNSETTST", 8, "CONFIG");
  host.Fail(GetMachineName, 1);
  plugin.Call("RUNSETTST", 8, "CONFIG");
  ASSERT_EQ(desktop.Boxes().size(), 2u);
  EXPECT_EQ(desktop.Boxes()[0].text, "ECU\nAction canceled\nDll transfert error");
  EXPECT_EQ(desktop.Boxes()[1].text, "Machine\nAction canceled\nDll data error");
  EXPECT_THAT(EndedActions(), ElementsAre("8 CONFIG", "8 CONFIG"));
  EXPECT_THAT(host.Requests(ReadData), IsEmpty());
}

// This variant never asks for the generation, so the value 2 that stops the other variant has no
// effect here.
TEST_F(PluginCoreTest, TheTitleOnlyRuleKeepsAContextOnAnOldMachine) {
  host.Set().machine.generation = 2;
  host::Plugin titleOnly(host::PluginPath("Vektitle"));
  titleOnly.Call("RUNSETTST", 8, "CONFIG");
  EXPECT_THAT(host.Requests(GetMachineGeneration), IsEmpty());
  EXPECT_THAT(EndedActions(), IsEmpty());
  EXPECT_EQ(titleOnly.CallText("TXTSETTST", 8), "context ");
  EXPECT_EQ(host.Requests(ReadData, "CONFIG").size(), 1u);
}

// Machine 8 has had no run yet, and 5000 is out of range. Unlike a run, these exports do not even
// end an action, so the host's log stays empty.
TEST_F(PluginCoreTest, ExportsForAMachineWithoutAContextDoNothing) {
  EXPECT_EQ(plugin.CallText("TXTSETTST", 8), "        ");
  plugin.Call("ERRSETTST", 8, "1");
  plugin.Call("ERRSETTST", 5000, "1");
  EXPECT_THAT(desktop.Boxes(), IsEmpty());
  EXPECT_THAT(host.Log(), IsEmpty());
}

TEST_F(PluginCoreTest, MessageBoxesTakeTheLibraryNameAsCaption) {
  plugin.Call("RUNSETTST", 8, "CONFIG");
  plugin.Call("ERRSETTST", 8, "7");
  ASSERT_EQ(desktop.Boxes().size(), 1u);
  EXPECT_EQ(desktop.Boxes()[0].caption, "Vektest");
  EXPECT_EQ(desktop.Boxes()[0].text, "ECU\nAction canceled\nUnknown error");
  EXPECT_EQ(desktop.Boxes()[0].type, MB_ICONERROR | MB_OK);
}

// The answer callback runs inside ERRSETTST, while its box is still open. Both nested calls must
// find the context of machine 8, and the outer call must still finish with its own answer.
TEST_F(PluginCoreTest, TheHostMayCallExportsWhileAMessageBoxIsOpen) {
  plugin.Call("RUNSETTST", 8, "CONFIG");
  std::string textDuringBox;
  desktop.AnswerNextBox([&](const platform::MessageBoxInfo&) {
    textDuringBox = plugin.CallText("TXTSETTST", 8);
    plugin.Call("RUNSETTST", 8, "OTHER");
    return IDOK;
  });
  plugin.Call("ERRSETTST", 8, "3");
  EXPECT_EQ(textDuringBox, "context ");
  EXPECT_EQ(host.Requests(ReadData, "OTHER").size(), 1u);
  ASSERT_EQ(desktop.Boxes().size(), 1u);
  EXPECT_EQ(desktop.Boxes()[0].answer, IDOK);
}

// The inner block ends the plug-in's life, so its contexts go before the log is read. Machine 8
// ran first, yet machine 3 exits first.
TEST_F(PluginCoreTest, UnloadingDestroysEveryContext) {
  host::DataSet second;
  second.machine.number = 3;
  host.AddMachine(second);
  {
    host::Plugin another(host::PluginPath("Vektitle"));
    another.Call("RUNSETTST", 8, "CONFIG");
    another.Call("RUNSETTST", 3, "CONFIG");
  }
  auto exits = host.Requests(SetDataState, "EXIT");
  ASSERT_EQ(exits.size(), 2u);
  EXPECT_EQ(exits[0].machine, 3);
  EXPECT_EQ(exits[1].machine, 8);
  // With RTLD_NOLOAD, dlopen gives a handle only if the library is still in memory, so null proves
  // that it is gone.
  EXPECT_EQ(dlopen(host::PluginPath("Vektitle").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
      << "the library really unloads, so each test starts from a fresh one";
}

// The plug-in keeps no pointer to this window, so only the unloading at the end of the inner block
// can remove it.
TEST_F(PluginCoreTest, UnloadingDestroysTheWindowsThePluginLeftOpen) {
  {
    host::Plugin another(host::PluginPath("Vektitle"));
    another.Call("RUNSETTST", 8, "CONFIG");
    another.Call("OPNSETTST", 8, "left open");
    std::vector<platform::Ui> windows = platform::Ui::TopLevelWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(CStringA(windows[0].Text()).Str(), "left open");
    EXPECT_TRUE(windows[0].Visible());
  }
  EXPECT_THAT(platform::Ui::TopLevelWindows(), IsEmpty());
}

}  // namespace
