// The string loaders through the test plug-in, before and after a French handshake.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/host_test.h"
#include "host/plugin.h"

namespace {

// Loads strings through the test plug-in's exports, so the texts pass through the plug-in's own
// resource modules.
class StringLoaderTest : public host::HostTest {
 protected:
  StringLoaderTest() {
    // The export writes its 8-bit text to this item. The run after it creates the context, without
    // which STRSETTST would do nothing.
    host.Set().Add(host::TextItem("TEXT_A", ""));
    plugin.Call("RUNSETTST", 8, "TEXT_A");
  }

  // The text the loaders give for "id" or "id format-id": (the wide loader's box, the 8-bit loader).
  std::pair<std::string, std::string> Load(const char* ids) {
    // Clears earlier boxes so that box 0 belongs to this call.
    desktop.ClearBoxes();
    plugin.Call("STRSETTST", 8, ids);
    return {desktop.Boxes().at(0).text, host.Set().Find("TEXT_A")->text};
  }

  host::Plugin plugin{host::PluginPath("Vektest")};
};

// An unknown id still opens a box, but an empty one. In the format case every %1 is filled, so
// "gear" appears twice.
TEST_F(StringLoaderTest, LoadsTextsByIdAndGivesNothingForAnUnknownId) {
  EXPECT_EQ(Load("17010").first, "This function can not be executed\nAn other action is running on this machine");
  EXPECT_EQ(Load("16999"), std::make_pair(std::string(), std::string()));
  EXPECT_EQ(Load("17101 17102").first, "Value of gear: gear");
}

// The euro sign becomes byte 0x80, and the omega, which has no place in the code page, becomes a
// question mark.
TEST_F(StringLoaderTest, TheEightBitLoaderUsesTheAnsiCodePage) {
  EXPECT_EQ(Load("17100").second, "Cr\xE8me br\xFBl\xE9" "e costs 5 \x80; ? is not in the code page");
}

TEST_F(StringLoaderTest, AfterAFrenchHandshakeEveryLoaderGivesTheFrenchText) {
  host.Set().machine.language = 1036;
  // The handshake answers version 2.7, major number in the high word, and the language.
  EXPECT_EQ(plugin.Handshake(8), std::make_pair(0x00020007, 1036));
  // The literals are split because a hex escape would otherwise take in a following letter such as
  // "c" or "e".
  EXPECT_EQ(Load("17010").first, "Cette fonction ne peut pas \xEAtre ex\xE9" "cut\xE9" "e\nUne autre action est en cours sur cette machine");
  EXPECT_EQ(Load("17100"), std::make_pair(std::string("Cr\xE8me br\xFBl\xE9" "e \xE0 5 \x80"), std::string("Cr\xE8me br\xFBl\xE9" "e \xE0 5 \x80")));
  EXPECT_EQ(Load("17101 17102").first, "Valeur de rapport : rapport");
  EXPECT_EQ(Load("17012").first, "Erreur de transmission finale");
}

}  // namespace
