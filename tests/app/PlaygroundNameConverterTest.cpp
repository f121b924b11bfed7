/*
 * Checks how labels from res/playground_names.xml are matched to names, and what a caller gets
 * when there is no label. The first two tests run in a scratch folder, let the converter read the
 * file there and ask for names through Shown; the last one parses the file in the run folder
 * instead. A name without a label comes back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/PlaygroundNameConverter.h"
#include "support/Scratch.h"

namespace {
std::string Shown(const PlaygroundNameConverter& c, const std::string& name) {
  std::string shown;
  c.GetPlaygroundName(name, shown);
  return shown;
}
}  // namespace

TEST(PlaygroundNameConverter, LabelsFromTheFileAndNamesWithoutOne) {
  testsupport::ScratchDir dir;
  dir.Write("res/playground_names.xml",
            "<playgrounds>\n"
            "    <playground name=\"arcade_01\" label=\"Green Hills\" />\n"
            "    <any name=\"vs_01\" label=\"Twin Towers\" />\n"      // any element name
            "    <playground name=\"vs_02\" />\n"                      // no label: skipped
            "    <playground label=\"Orphan\" />\n"                    // no name: skipped
            "    <playground name=\"vs_01\" label=\"Two Towers\" />\n" // a later duplicate wins
            "</playgrounds>\n");
  PlaygroundNameConverter c;
  c.ReadPlaygroundNames();
  EXPECT_EQ(Shown(c, "arcade_01"), "Green Hills");
  EXPECT_EQ(Shown(c, "vs_01"), "Two Towers");
  EXPECT_EQ(Shown(c, "vs_02"), "vs_02");
  EXPECT_EQ(Shown(c, "ARCADE_01"), "ARCADE_01");  // exact, case-sensitive
  // Only arcade_01 and vs_01 count: the second vs_01 replaced the first, and looking up unknown
  // names added nothing.
  EXPECT_EQ(c.Labels().size(), 2u);
}

TEST(PlaygroundNameConverter, AMissingOrDamagedFileLeavesEveryNameAsItself) {
  // The second text breaks off after a complete entry for "a", yet "a" must get no label: a
  // damaged file counts for nothing, not for its readable part.
  const char* cases[] = {
      nullptr,  // no file
      "<playgrounds><playground name=\"a\" label=\"A\"/><playground name=\"b\" lab",
      "<names><playground name=\"a\" label=\"A\"/></names>",
      "<playgrounds/>",
  };
  for (const char* text : cases) {
    testsupport::ScratchDir dir;
    if (text) dir.Write("res/playground_names.xml", text);
    PlaygroundNameConverter c;
    // Gives "a" a label beforehand, so the check below also proves that a failed or empty read
    // drops the labels held before.
    c.ParsePlaygroundNames("<playgrounds><p name=\"a\" label=\"stale\"/></playgrounds>");
    c.ReadPlaygroundNames();
    EXPECT_EQ(Shown(c, "a"), "a") << (text ? text : "no file");
  }
}

TEST(PlaygroundNameConverter, TheGeneratedFileReads) {
  PlaygroundNameConverter c;
  std::string text = testsupport::ReadFileBytes(std::string(BRAK_RUN_DIR) + "/res/playground_names.xml");
  ASSERT_FALSE(text.empty()) << "run the data generator first";
  c.ParsePlaygroundNames(text.c_str());
  for (const auto& entry : c.Labels()) EXPECT_FALSE(entry.second.empty()) << entry.first;
}
