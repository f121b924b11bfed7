/*
 * Checks how the tuning record gets its values: defaults from a key table, then overrides read
 * from an XML file. Most tests write a small file into a scratch folder, load it into a fresh
 * record and compare fields through the table's member pointers. Together they fix the rule that a
 * bad value, a damaged document or an absent file leaves a field as it was, while the load result
 * tells a readable file from a missing one. The last test reads the generated run folder instead,
 * so the data generator must have run before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "app/Parameter.h"
#include "support/Scratch.h"

namespace {

// Writes res/<file> in a scratch folder and reads it into a fresh record.
struct ParameterFile {
  // The load below passes the relative folder "res", so it depends on the scratch folder being the
  // working folder.
  testsupport::ScratchDir dir;
  Parameter parameters;
  bool Load(const std::string& text, const char* file = "parameters.xml") {
    dir.Write(std::string("res/") + file, text);
    // True means that the file could be read, not that it changed anything: an empty or damaged
    // file gives true as well.
    return parameters.InitParameters(file, "res");
  }
};

std::string Root(const std::string& children) { return "<parameters>" + children + "</parameters>"; }

void ExpectAllDefaults(const Parameter& p) {
  // Exact comparison is right here, because an untouched field holds the very float from the
  // table.
  for (const Parameter::Key& key : Parameter::kKeys) EXPECT_EQ(p.*key.field, key.defaultValue) << key.name;
}

}  // namespace

TEST(Parameter, DefaultsFollowTheTableInFieldOrder) {
  // Rules out padding, a virtual table or a field without a key, any of which would upset the
  // address arithmetic below.
  static_assert(sizeof(Parameter) == Parameter::kCount * sizeof(float), "135 floats and nothing else");
  const Parameter p;
  // The fields lie in table order: each key's field sits right after the previous one.
  for (int i = 0; i < Parameter::kCount; ++i) {
    const float* field = &(p.*Parameter::kKeys[i].field);
    // Entry i must lie i floats from the start: mTicksEachTurn, entry 61, is 244 bytes in with
    // four-byte floats. A field added or moved without its table row fails here.
    EXPECT_EQ(field, reinterpret_cast<const float*>(&p) + i) << Parameter::kKeys[i].name;
  }
  struct Row { int index; const char* name; float value; };
  // Written out by hand, from the first entry to the last, so that a wrong default or a shifted
  // row in the table is noticed.
  const Row rows[] = {
      {0, "mTicksForDebug", 70.0f},           {2, "mGravitateY", 4.0f},
      {8, "mCharacterDensity", 0.7f},         {36, "mJumpSpeed", -4.6f},
      {61, "mTicksEachTurn", 1800.0f},        {71, "mBulletStickRotateLimit", 1.8324629f},
      {116, "mBulletHadoukenSpeed", 0.03f},   {121, "mBulletShoryukenJumpSpeed", -3.5f},
      {134, "mBulletTreasure04Value", 150.0f},
  };
  for (const Row& row : rows) {
    EXPECT_STREQ(Parameter::kKeys[row.index].name, row.name);
    EXPECT_EQ(p.*Parameter::kKeys[row.index].field, row.value) << row.name;
  }
  EXPECT_EQ(p.GetBulletNailCount(), 4.0f);
  EXPECT_EQ(p.GetBulletNailScatterScale(), 0.1f);
  EXPECT_EQ(p.GetBulletWormCount(), 4.0f);
  EXPECT_EQ(p.GetBulletWormScatterScale(), 0.1f);
  // A damage number lasts 2.3 s, that is 138 whole frames.
  EXPECT_EQ(Parameter::ToCount(p.mHurValueItemLastSeconds * 60.0f), 138);
}

TEST(Parameter, ValuesAreReadLikeTheCLibraryReadsALeadingNumber) {
  struct Case { const char* text; bool taken; float expected; };
  // Trailing text after a number is dropped, but a number must come first. 3.5e38 and 1e39 fit a
  // double but not a float, and 1e400 fits neither; these are refused, as are nan and inf.
  const Case cases[] = {
      {"7e1", true, 70.0f},   {"12abc", true, 12.0f},  {" 25", true, 25.0f},
      {"-0.5", true, -0.5f},  {"abc", false, 0.0f},    {"", false, 0.0f},
      {"nan", false, 0.0f},   {"inf", false, 0.0f},    {"1e39", false, 0.0f},
      {"1e400", false, 0.0f}, {"3.5e38", false, 0.0f}, {".5", true, 0.5f},
  };
  for (const Case& c : cases) {
    ParameterFile f;
    EXPECT_TRUE(f.Load(Root(std::string("<mGravitateY value=\"") + c.text + "\"/>")));
    // A refused value leaves the default of 4, and the load still reports success.
    EXPECT_EQ(f.parameters.mGravitateY, c.taken ? c.expected : 4.0f) << "'" << c.text << "'";
  }
}

TEST(Parameter, OnlyTheFirstElementWithTheExactKeyCounts) {
  ParameterFile f;
  // The first element with a key settles it, even when its value is unusable: the later 9 does not
  // replace "oops".
  EXPECT_TRUE(f.Load(Root("<mticksEachTurn value=\"5\"/>"         // wrong case: ignored
                          "<mTicksEachTurn value=\"900\"/>"
                          "<mTicksEachTurn value=\"100\"/>"       // duplicate: ignored
                          "<mGravitateY value=\"oops\"/>"
                          "<mGravitateY value=\"9\"/>"            // first is bad: key keeps default
                          "<mJumpSpeed/>"                          // no value attribute
                          "<mUnknownKey value=\"3\"/>"
                          "<group><mWalkingSpeed value=\"3\"/></group>"  // not a child of the root
                          "<mBulletTreasure04Value value=\"175\">text</mBulletTreasure04Value>")));
  const Parameter& p = f.parameters;
  EXPECT_EQ(p.mTicksEachTurn, 900.0f);
  EXPECT_EQ(p.mGravitateY, 4.0f);
  EXPECT_EQ(p.mJumpSpeed, -4.6f);
  EXPECT_EQ(p.mWalkingSpeed, 1.0f);
  // The text inside the element does not disturb its attribute.
  EXPECT_EQ(p.mBulletTreasure04Value, 175.0f);
  EXPECT_EQ(p.mTicksForDebug, 70.0f);
}

TEST(Parameter, FilesThatGiveNothingKeepEveryDefault) {
  struct Case { const char* what; const char* text; bool result; };
  // Each result is true because each file can be read. The damaged ones hold a usable
  // mTicksForDebug of 1 before the break, so a partial load would show as 1 instead of 70.
  const Case cases[] = {
      {"empty root", "<parameters/>", true},
      {"empty root with children elsewhere", "<other><mTicksForDebug value=\"1\"/></other><parameters></parameters>", true},
      {"no root", "<settings><mTicksForDebug value=\"1\"/></settings>", true},
      {"empty file", "", true},
      {"not XML", "mTicksForDebug=1", true},
      // TinyXML keeps what it read before an error; a damaged file must not be taken in part.
      {"truncated", "<parameters><mTicksForDebug value=\"1\"/><mGravitateY val", true},
      {"unclosed root", "<parameters><mTicksForDebug value=\"1\"/>", true},
  };
  for (const Case& c : cases) {
    ParameterFile f;
    EXPECT_EQ(f.Load(c.text), c.result) << c.what;
    ExpectAllDefaults(f.parameters);
  }
}

TEST(Parameter, AMissingFileIsReportedAndKeepsTheValues) {
  testsupport::ScratchDir dir;
  Parameter p;
  // Differs from the default of 1800, so a failed load that reset the record would be caught too.
  p.mTicksEachTurn = 5.0f;
  EXPECT_FALSE(p.InitParameters("parameters.xml", "res"));
  EXPECT_EQ(p.mTicksEachTurn, 5.0f);
  // Writing a file below that name turns parameters.xml into a folder. The next call's result is
  // left unchecked; what counts is that the value stays.
  dir.Write("res/parameters.xml/inner", "");  // a folder where the file should be
  p.InitParameters("parameters.xml", "res");
  EXPECT_EQ(p.mTicksEachTurn, 5.0f);
}

TEST(Parameter, AnOversizedFileIsNotLoaded) {
  ParameterFile f;
  std::string text = Root("<mTicksForDebug value=\"1\"/>");
  // Adds 2,097,152 spaces after the closing tag. White space there is valid XML, so size alone is
  // the reason to refuse the file; if it were read, mTicksForDebug would become 1.
  text += std::string(2u << 20, ' ');
  EXPECT_TRUE(f.Load(text));
  ExpectAllDefaults(f.parameters);
}

TEST(Parameter, EveryKeyCanBeOverridden) {
  // A value of its own for every key, inside the range of the few keys that have one.
  auto value = [](int i) {
    const float distinct = static_cast<float>(i + 1000);
    // Entry 71 gets 1071, for example. A key that refuses such a number gets one from 10 to 29
    // instead, which suits the limited body counts.
    return Parameter::Accepts(Parameter::kKeys[i].field, distinct) ? distinct : static_cast<float>(10 + i % 20);
  };
  std::string children;
  // These are whole numbers, so the six decimals written by std::to_string read back as exactly
  // the same float.
  for (int i = 0; i < Parameter::kCount; ++i)
    children += std::string("<") + Parameter::kKeys[i].name + " value=\"" + std::to_string(value(i)) + "\"/>";
  ParameterFile f;
  EXPECT_TRUE(f.Load(Root(children)));
  for (int i = 0; i < Parameter::kCount; ++i)
    EXPECT_EQ(f.parameters.*Parameter::kKeys[i].field, value(i)) << Parameter::kKeys[i].name;
}

TEST(Parameter, ValuesThatWouldStopTheGameKeepTheValueTheyHad) {
  struct Case { const char* key; const char* text; float expected; };
  // Both ends of each range are allowed: 10 to 1000 for the frame rate and 1 to 32 for the counts.
  // A refused value shows the default, as that is what a fresh record held.
  const Case cases[] = {
      // Frames per second: near zero a window never draws, far beyond the screen it only spins.
      {"mTicksForDebug", "0.001", 70.0f}, {"mTicksForDebug", "0", 70.0f},   {"mTicksForDebug", "-70", 70.0f},
      {"mTicksForDebug", "9.9", 70.0f},   {"mTicksForDebug", "1e6", 70.0f}, {"mTicksForDebug", "10", 10.0f},
      {"mTicksForDebug", "1000", 1000.0f},
      // Bodies made by one shot: millions would never let the shot end.
      {"mBulletNailCount", "1e9", 4.0f},  {"mBulletNailCount", "0", 4.0f},  {"mBulletNailCount", "-3", 4.0f},
      {"mBulletNailCount", "32", 32.0f},  {"mBulletWormCount", "33", 4.0f}, {"mBulletWormCount", "1", 1.0f},
  };
  for (const Case& c : cases) {
    ParameterFile f;
    EXPECT_TRUE(f.Load(Root(std::string("<") + c.key + " value=\"" + c.text + "\"/>")));
    // Zero is not expected in any row, so a misspelt key fails instead of passing unnoticed.
    float value = 0.0f;
    for (const Parameter::Key& key : Parameter::kKeys)
      if (std::strcmp(key.name, c.key) == 0) value = f.parameters.*key.field;
    EXPECT_EQ(value, c.expected) << c.key << " = " << c.text;
  }
}

TEST(Parameter, CountsTruncateTowardZeroAndStayInRange) {
  EXPECT_EQ(Parameter::ToCount(1800.9f), 1800);
  EXPECT_EQ(Parameter::ToCount(-2.7f), -2);
  // Converting a float beyond the range of int is undefined in C++, so the result is held at the
  // nearest limit, and a NaN becomes zero.
  EXPECT_EQ(Parameter::ToCount(1e30f), INT_MAX);
  EXPECT_EQ(Parameter::ToCount(-1e30f), INT_MIN);
  EXPECT_EQ(Parameter::ToCount(NAN), 0);
}

TEST(Parameter, TheSingletonReadsTheRunFolderOnce) {
  // The instance is made the first time anybody asks; later asks get the same values.
  Parameter* first = Parameter::Instance();
  // Compares addresses and not values, so it does not matter which tuning file the working folder
  // holds.
  EXPECT_EQ(first, Parameter::Instance());
}

TEST(Parameter, TheGeneratedTuningFileGivesEveryKeyItsDefault) {
  const std::string folder = std::string(BRAK_RUN_DIR) + "/res";
  Parameter p;
  // Overwrites the defaults first; otherwise a key left out of the generated file would keep its
  // default and pass.
  for (const Parameter::Key& key : Parameter::kKeys) p.*key.field = -12345.0f;
  ASSERT_TRUE(p.InitParameters("parameters.xml", folder.c_str())) << "run the data generator first";
  // The comparison is exact, so the file must write each number with enough digits to give back
  // the same float.
  for (const Parameter::Key& key : Parameter::kKeys) EXPECT_EQ(p.*key.field, key.defaultValue) << key.name;
}
