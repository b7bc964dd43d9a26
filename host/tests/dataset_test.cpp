// The data set's JSON form: what is saved loads back the same.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/dataset.h"

namespace {

// The five flags take the different values 2 to 6, so two of them swapped on the way through the
// JSON would show. An attribute added to the item has to be set here and compared in the test
// below, or its loss would go unnoticed.
host::Item EveryAttribute() {
  host::Item item = host::TableItem("GEA_MAP", {1, 2}, host::ItemKind::Map);
  item.id = 17;
  // The top bit is set, so the signed word is negative (-2013265920); the JSON form must keep the
  // sign.
  item.accessWord = static_cast<std::int32_t>(0x88000000u);
  item.flag10 = 2;
  item.flag12 = 3;
  item.flag23 = 4;
  item.flag24 = 5;
  item.flag28 = 6;
  item.enabled = 0;
  item.valid = 0;
  item.errorMark = 1;
  item.range = std::make_pair(-5, 500);
  item.defaultValue = 7;
  item.listMask = 0x30;
  item.state = 9;
  item.label = "label";
  item.comment = "comment";
  // The empty second title must survive: dropping it would load one title and fail the vector
  // comparison.
  item.titles = {"t1", ""};
  item.help = {"h1"};
  item.prefixes = {"p1"};
  item.valueTexts = {"v1"};
  item.formats = {{12, "1.2 bar"}};
  // The blanks at both ends belong to the text, so loading must not trim them.
  item.valueText = " 12.5 ";
  item.verticalInput = 21;
  item.horizontalInput = 22;
  item.editing = 1;
  item.editWords = host::WithSizeWord({3});
  item.editVerticalInput = 23;
  item.editHorizontalInput = 24;
  item.axisSelect = 0x00030004;
  item.transferError = 2;
  item.transferErrorText = "lost";
  return item;
}

TEST(DataSetJson, EveryAttributeOfAnItemLoadsBackAsSaved) {
  host::DataSet saved;
  saved.Add(EveryAttribute());
  host::DataSet loaded = host::ParseDataSet(host::DataSetToJson(saved));
  // A fatal check, because items[0] below would read past the end of an empty list.
  ASSERT_EQ(loaded.items.size(), 1u);
  const host::Item& a = saved.items[0];
  const host::Item& b = loaded.items[0];
  EXPECT_EQ(b.name, a.name);
  EXPECT_EQ(b.id, a.id);
  EXPECT_EQ(b.kind, a.kind);
  EXPECT_EQ(b.words, a.words);
  EXPECT_EQ(b.accessWord, a.accessWord);
  EXPECT_EQ(std::vector({b.flag10, b.flag12, b.flag23, b.flag24, b.flag28}),
            std::vector({a.flag10, a.flag12, a.flag23, a.flag24, a.flag28}));
  EXPECT_EQ(b.enabled, a.enabled);
  EXPECT_EQ(b.valid, a.valid);
  EXPECT_EQ(b.errorMark, a.errorMark);
  EXPECT_EQ(b.range, a.range);
  EXPECT_EQ(b.defaultValue, a.defaultValue);
  EXPECT_EQ(b.listMask, a.listMask);
  EXPECT_EQ(b.state, a.state);
  EXPECT_EQ(b.label, a.label);
  EXPECT_EQ(b.comment, a.comment);
  EXPECT_EQ(b.titles, a.titles);
  EXPECT_EQ(b.help, a.help);
  EXPECT_EQ(b.prefixes, a.prefixes);
  EXPECT_EQ(b.valueTexts, a.valueTexts);
  EXPECT_EQ(b.formats, a.formats);
  EXPECT_EQ(b.valueText, a.valueText);
  EXPECT_EQ(b.verticalInput, a.verticalInput);
  EXPECT_EQ(b.horizontalInput, a.horizontalInput);
  EXPECT_EQ(b.editing, a.editing);
  EXPECT_EQ(b.editWords, a.editWords);
  EXPECT_EQ(b.editVerticalInput, a.editVerticalInput);
  EXPECT_EQ(b.editHorizontalInput, a.editHorizontalInput);
  EXPECT_EQ(b.axisSelect, a.axisSelect);
  EXPECT_EQ(b.transferError, a.transferError);
  EXPECT_EQ(b.transferErrorText, a.transferErrorText);
}

TEST(DataSetJson, TheMachineAndTheHostsTablesLoadBackAsSaved) {
  host::DataSet saved;
  // The values are given by position, so a field added in the middle of the machine shifts those
  // after it; the last one, 1036, is the language checked below.
  saved.machine = {3, 4, "ECU 3", -1, 5, 600, 0x60000, 1036};
  saved.userValues["VALUSER_LSTSEL"] = 0x12;
  saved.actionRights["SETGEA_1"] = 0;
  saved.actionTargets["SETGEA_1"] = "GEA_MAP";
  saved.fncItems["FNC_A"] = 1;
  saved.supItems["SUP_A"] = 2;
  saved.dlgItems["DLG_A"] = {{7, -1}};
  saved.runs.push_back({"Dralen", "RUNSETGEA", "GEA_DESC", "SAVSETGEA"});
  host::DataSet loaded = host::ParseDataSet(host::DataSetToJson(saved));
  // Comparing the two texts covers all that is written, but a value left out on saving would be
  // missing from both. The direct checks that follow catch that for a few values.
  EXPECT_EQ(host::DataSetToJson(loaded), host::DataSetToJson(saved));
  EXPECT_EQ(loaded.machine.language, 1036);
  // A lost entry would be created here as 0, so the test still fails.
  EXPECT_EQ(loaded.dlgItems["DLG_A"][7], -1);
  ASSERT_EQ(loaded.runs.size(), 1u);
  EXPECT_EQ(loaded.runs[0].saveExport, "SAVSETGEA");
}

// An identifier given later in the file is not handed out to an item without one.
TEST(DataSetJson, ItemsWithoutAnIdentifierGetTheNextFreeOnes) {
  // The identifiers 1 and 7 are taken, so A gets 8 and C gets 9: counting starts after the highest
  // one given, and the gap from 2 to 6 is not filled.
  host::DataSet loaded = host::ParseDataSet(
      R"({"items": [{"name": "A"}, {"name": "B", "id": 1}, {"name": "C"}, {"name": "D", "id": 7}]})");
  std::vector<std::int32_t> ids;
  for (const host::Item& item : loaded.items) ids.push_back(item.id);
  EXPECT_EQ(ids, std::vector<std::int32_t>({8, 1, 9, 7}));
}

}  // namespace
