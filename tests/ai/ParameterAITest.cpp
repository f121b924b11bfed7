/*
 * Checks how the AI's tuning values get from an XML file into ParameterAI and from there into the
 * shot evaluation. The table kKeys ties each name to a field and a default, and most tests walk it
 * instead of naming fields. A TuningFile writes XML text to a scratch directory and loads it
 * through InitParameters, whose result tells whether there was a file to read, not whether its
 * content was usable. Whatever a file does not supply in usable form stays at its default.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/AIConstants.h"
#include "ai/ParameterAI.h"
#include "app/Parameter.h"
#include "support/Scratch.h"

namespace {

// Owns its directory and its parameters, so a new object starts from the defaults with nothing
// left over from an earlier load.
struct TuningFile {
  testsupport::ScratchDir dir;
  ParameterAI parameters;
  bool Load(const std::string& text) {
    dir.Write("res/parameters_ai.xml", text);
    return parameters.InitParameters("parameters_ai.xml", "res");
  }
};

std::string Root(const std::string& children) { return "<parameters>" + children + "</parameters>"; }
// The value goes in unescaped, so it must not contain a quote, an ampersand or a less-than sign.
std::string Element(const std::string& key, const std::string& value) {
  return "<" + key + " value=\"" + value + "\"/>";
}

// Exact float comparison works here because a default is stored as it is, not computed.
void ExpectAllDefaults(const ParameterAI& p) {
  for (const ParameterAI::Key& key : ParameterAI::kKeys) EXPECT_EQ(p.*key.field, key.defaultValue) << key.name;
}

}  // namespace

TEST(ParameterAI, DefaultsFollowTheTableInFieldOrder) {
  // Sized by kCount: if the table grows and this list does not, the remaining entries are null and
  // the name check fails.
  const char* names[ParameterAI::kCount] = {
      "mWeightingCoefficientOfDistance", "mWeightingCoefficientOfTargetLife",
      "mWeightingCoefficientOfBulletNearestDistance", "mWeightingCoefficientOfHurtExpected",
      "mHurtExpectedByGun", "mHurtExpectedByCannon", "mHurtExpectedByStick", "mAngleRandomFactorForGrenade",
      "mAngleRandomFactorForCannon", "mSpeedRandomFactorForCannon", "mAngleRandomFactorForGun",
      "mEvalutingRandomFactor", "mWalkSpeed_Debug_Test_Flag", "mWalkSpeedScale"};
  const float defaults[ParameterAI::kCount] = {1, 10, 5, 10, 0.5f, 1, 2, 0.25f, 0.20943952f, 0.2f, 0.1f, 18, 0, 0.79f};
  const ParameterAI p;
  const float* first = &p.mWeightingCoefficientOfDistance;
  for (int i = 0; i < ParameterAI::kCount; ++i) {
    EXPECT_STREQ(ParameterAI::kKeys[i].name, names[i]);
    EXPECT_EQ(p.*ParameterAI::kKeys[i].field, defaults[i]) << names[i];
    // Comparing addresses ties the table's order to the memory layout: field i has to lie i floats
    // after the first, so reordering either one alone fails.
    EXPECT_EQ(&(p.*ParameterAI::kKeys[i].field), first + i) << names[i];
  }
}

TEST(ParameterAI, KeysAreReadExactlyAndOnlyFromTheirFirstElement) {
  TuningFile f;
  EXPECT_TRUE(f.Load(Root(Element("mEvaluatingRandomFactor", "3") +  // not the key's spelling
                          Element("mEvalutingRandomFactor", "7") +
                          Element("mEvalutingRandomFactor", "9") +   // duplicate: ignored
                          Element("mHurtExpectedByGun", "lots") +    // not a number: default
                          Element("mHurtExpectedByStick", "2.5e0") +
                          "<mWalkSpeedScale value=\"0.5\" other=\"1\">text</mWalkSpeedScale>" +
                          Element("mUnknown", "1"))));
  const ParameterAI& p = f.parameters;
  // The 3 under the other spelling and the later 9 both lose to the 7.
  EXPECT_EQ(p.mEvalutingRandomFactor, 7.0f);
  EXPECT_EQ(p.mHurtExpectedByGun, 0.5f);
  EXPECT_EQ(p.mHurtExpectedByStick, 2.5f);
  // An extra attribute or text inside the element does not disturb its value.
  EXPECT_EQ(p.mWalkSpeedScale, 0.5f);
  EXPECT_EQ(p.mWeightingCoefficientOfDistance, 1.0f);
}

TEST(ParameterAI, EveryKeyCanBeOverridden) {
  std::string children;
  // The values run from 100 upwards, differ from each other and equal no default, so two swapped
  // keys or one left unread would show. Whole numbers this small are exact in a float.
  for (int i = 0; i < ParameterAI::kCount; ++i) children += Element(ParameterAI::kKeys[i].name, std::to_string(i + 100));
  TuningFile f;
  EXPECT_TRUE(f.Load(Root(children)));
  for (int i = 0; i < ParameterAI::kCount; ++i)
    EXPECT_EQ(f.parameters.*ParameterAI::kKeys[i].field, static_cast<float>(i + 100)) << ParameterAI::kKeys[i].name;
}

TEST(ParameterAI, ValuesThatCannotBeUsedKeepTheirDefaults) {
  struct Case { const char* key; const char* value; float expected; };
  const Case cases[] = {
      // The walking time is a distance divided by the scaled speed.
      {"mWalkSpeedScale", "0", 0.79f},
      {"mWalkSpeedScale", "-1", 0.79f},
      {"mWalkSpeedScale", "1e-3", 0.001f},
      {"mEvalutingRandomFactor", "inf", 18.0f},
      {"mEvalutingRandomFactor", "nan", 18.0f},
      {"mEvalutingRandomFactor", "1e39", 18.0f},
      // Weights and widths take any finite value, also zero or negative.
      {"mEvalutingRandomFactor", "0", 0.0f},
      {"mWeightingCoefficientOfDistance", "-2", -2.0f},
  };
  // The value 1e39 is past the largest float, about 3.4e38, and is treated like inf. The scale is
  // stricter than the other keys because it is a divisor: 0 and -1 are refused while 0.001 passes.
  for (const Case& c : cases) {
    TuningFile f;
    EXPECT_TRUE(f.Load(Root(Element(c.key, c.value))));
    // The field is found by name, so a case's key has to match a kKeys name exactly for its
    // comparison to run.
    for (const ParameterAI::Key& key : ParameterAI::kKeys)
      if (std::string(key.name) == c.key) {
        EXPECT_EQ(f.parameters.*key.field, c.expected) << c.key << "=" << c.value;
      }
  }
}

TEST(ParameterAI, FilesThatGiveNothingKeepEveryDefault) {
  struct Case { const char* what; const char* text; };
  const Case cases[] = {
      {"other root", "<tuning><mWalkSpeedScale value=\"2\"/></tuning>"},
      {"empty", ""},
      {"damaged", "<parameters><mWalkSpeedScale value=\"2\"/><mHurt"},
      {"nested", "<parameters><group><mWalkSpeedScale value=\"2\"/></group></parameters>"},
  };
  for (const Case& c : cases) {
    TuningFile f;
    // True even for empty or damaged text. The damaged case holds one complete element before the
    // break, and its 2 must not be kept: a file that fails to parse changes nothing.
    EXPECT_TRUE(f.Load(c.text)) << c.what;
    ExpectAllDefaults(f.parameters);
  }
  testsupport::ScratchDir dir;
  ParameterAI p;
  // Nothing was written to this scratch directory, so there is no file, the one situation here
  // that returns false.
  EXPECT_FALSE(p.InitParameters("parameters_ai.xml", "res"));
  ExpectAllDefaults(p);
}

TEST(ParameterAI, TheGeneratedFileGivesEveryKeyItsDefault) {
  const std::string folder = std::string(BRAK_RUN_DIR) + "/res";
  ParameterAI p;
  // Each field first gets a value that is no default, so the defaults expected below cannot simply
  // be left over from construction.
  for (const ParameterAI::Key& key : ParameterAI::kKeys) p.*key.field = 12345.0f;
  // Reads a file the data generator must have produced beforehand; fatal, because the comparison
  // means nothing without it.
  ASSERT_TRUE(p.InitParameters("parameters_ai.xml", folder.c_str())) << "run the data generator first";
  ExpectAllDefaults(p);
}

TEST(ParameterAI, TheEvaluationTakesItsValuesFromBothTuningRecords) {
  Parameter game;
  game.mBulletCannonExplodeScope = 0.9f;
  game.mBulletCannonMinSpeed = 2.0f;
  ParameterAI ai;
  ai.mHurtExpectedByStick = 3.0f;
  const ShotTuning t = ShotTuning::From(game, ai);
  // One game value feeds two fields: the explosion scope of 0.9 is also the cannon's least
  // distance, so changing it moves both.
  EXPECT_EQ(t.minCannonDist, 0.9f);
  EXPECT_EQ(t.cannonExplodeScope, 0.9f);
  EXPECT_EQ(t.minCannonSpeed, 2.0f);
  EXPECT_EQ(t.maxCannonSpeed, 6.0f);
  EXPECT_EQ(t.gravitateY, 4.0f);
  EXPECT_EQ(t.gunCharacterHeadPosition, 0.12f);
  EXPECT_EQ(t.hurtExpectedByStick, 3.0f);
  // Not set above, so this is ParameterAI's default passing through, whereas the stick's 3
  // replaces its default of 2.
  EXPECT_EQ(t.evalutingRandomFactor, 18.0f);
  // Equal addresses mean that Game() hands out one lasting object instead of building a new record
  // for each call.
  EXPECT_EQ(&ShotTuning::Game(), &ShotTuning::Game());
}
