// Every XML text the game reads reaches TinyXML only once it is measured: a text nested deeply
// enough to run the recursive parse off the stack, or an element with attributes enough to keep
// its duplicate search busy for minutes, is refused by every reader as a damaged file, while
// the same reader takes the plain form of the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ai/ParameterAI.h"
#include "app/Parameter.h"
#include "app/PlaygroundNameConverter.h"
#include "app/Profile.h"
#include "engine/JParticleEffect.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/XmlText.h"
#include "host/TestPictures.h"
#include "support/GLContext.h"
#include "support/Scratch.h"
#include "world/PlaygroundManager.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  text.reserve(piece.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Some 300 KB of elements, each inside the one before.
std::string DeepNest() { return Repeat("<a>", 100000); }

// One element with that many attributes; 40,000 make some 300 KB.
std::string WideElement(int attributes) {
  std::string text = "<w";
  for (int i = 0; i < attributes; ++i) text += " a" + std::to_string(i) + "=''";
  return text + "/>";
}

int TreeDepth(const TiXmlNode* node) {
  int deepest = 0;
  for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
    if (child->ToElement()) deepest = std::max(deepest, 1 + TreeDepth(child));
  return deepest;
}

// One reader of the game: the text around the part under test, and whether the reader took
// anything from a text.
struct Reader {
  const char* name;
  std::string head;
  std::string tail;
  std::function<bool(const std::string&)> takes;
};

class XmlReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok()) << SDL_GetError();
    ASSERT_TRUE(testpictures::WriteSolidPng("res/pic.png", 8, 8, 255, 0, 0));
  }
  void TearDown() override {
    JResourceManager::Destroy();
    if (JRenderer::HasInstance()) JRenderer::Destroy();
  }

  std::vector<Reader> Readers() {
    const std::string playground = "<playground version=\"1\"><bricks><brick type=\"0\" col=\"0\" row=\"0\" /></bricks>"
                                   "<players><player characterType=\"0\"><character col=\"1\" row=\"4\" /></player>"
                                   "<player characterType=\"1\"><character col=\"4\" row=\"4\" /></player></players>";
    return {
        {"parameters.xml", "<parameters><mGravitateY value=\"9\"/>", "</parameters>",
         [](const std::string& text) {
           Parameter p;
           p.ParseParameters(text.c_str());
           return p.mGravitateY == 9.0f;
         }},
        {"parameters_ai.xml", "<parameters><mWalkSpeedScale value=\"2\"/>", "</parameters>",
         [](const std::string& text) {
           ParameterAI p;
           p.ParseParameters(text.c_str());
           return p.mWalkSpeedScale == 2.0f;
         }},
        {"profile.xml", "<properties><property key=\"PlayerName\" value=\"ANNA\"/>", "</properties>",
         [](const std::string& text) {
           Profile p;
           p.ParseProperties(text.c_str());
           return !p.Properties().empty();
         }},
        {"playground_names.xml", "<playgrounds><playground name=\"x\" label=\"Hills\"/>", "</playgrounds>",
         [](const std::string& text) {
           PlaygroundNameConverter names;
           names.ParsePlaygroundNames(text.c_str());
           std::string shown;
           names.GetPlaygroundName("x", shown);
           return shown == "Hills";
         }},
        {"playground file", playground, "</playground>",
         [](const std::string& text) {
           PlaygroundInfo info;
           return PlaygroundManager::Instance()->ParsePlayground(text, &info, false) == kParseOk;
         }},
        {"atlas", "<resource><img name=\"quad.png\" texture=\"pic.png\" w=\"4\" h=\"4\"/>", "</resource>",
         [](const std::string& text) {
           JResourceManager* rm = JResourceManager::GetInstance();
           rm->RemoveAll();
           rm->CreateTexture("pic.png", "res");
           rm->ParseAtlas(text);
           return rm->GetQuad("quad.png") != nullptr;
         }},
        {".eff effect", "<effect><emitter life=\"1\"><param name=\"lifex\" base=\"0\" max=\"1\"/></emitter>", "</effect>",
         [](const std::string& text) {
           JParticleEffect effect(JResourceManager::GetInstance());
           effect.Parse(text);
           return effect.GetEmitterCount() > 0;
         }},
    };
  }

  testsupport::ScratchDir scratch;
  testsupport::GLContext gl;
};

}  // namespace

TEST_F(XmlReaders, DeepOrWideTextsAreRefusedLikeDamagedFilesByEveryReader) {
  for (const Reader& reader : Readers()) {
    EXPECT_TRUE(reader.takes(reader.head + reader.tail)) << reader.name;
    EXPECT_TRUE(reader.takes(reader.head + WideElement(200) + reader.tail)) << reader.name;
    EXPECT_FALSE(reader.takes(reader.head + DeepNest() + reader.tail)) << reader.name;
    EXPECT_FALSE(reader.takes(DeepNest())) << reader.name;
    EXPECT_FALSE(reader.takes(reader.head + WideElement(40000) + reader.tail)) << reader.name;
  }
}

TEST(XmlText, BoundsAreInclusiveAndTheTextEndsAtItsFirstZeroByte) {
  auto nest = [](int depth) { return Repeat("<a>", depth) + Repeat("</a>", depth); };
  auto attributes = [](int count) {
    std::string text = "<a";
    for (int i = 0; i < count; ++i) text += " x" + std::to_string(i) + "='1'";
    return text + "/>";
  };
  TiXmlDocument document;
  EXPECT_TRUE(ParseXmlText(nest(kMaxXmlDepth).c_str(), TIXML_DEFAULT_ENCODING, &document));
  EXPECT_FALSE(ParseXmlText(nest(kMaxXmlDepth + 1).c_str(), TIXML_DEFAULT_ENCODING, &document));
  EXPECT_EQ(document.FirstChild(), nullptr) << "a refused text leaves the document empty";
  EXPECT_TRUE(ParseXmlText(attributes(kMaxXmlAttributes).c_str(), TIXML_ENCODING_LEGACY, &document));
  EXPECT_FALSE(ParseXmlText(attributes(kMaxXmlAttributes + 1).c_str(), TIXML_ENCODING_LEGACY, &document));

  XmlLimits small;
  small.maxBytes = 10;
  EXPECT_TRUE(ParseXmlText("<abcdefg/>", TIXML_DEFAULT_ENCODING, &document, small));
  EXPECT_FALSE(ParseXmlText("<abcdefgh/>", TIXML_DEFAULT_ENCODING, &document, small));
  const std::string zero("<a/>\0<b><b><b>", 14);
  small.maxDepth = 1;
  EXPECT_TRUE(ParseXmlText(zero.c_str(), TIXML_DEFAULT_ENCODING, &document, small));
  EXPECT_FALSE(ParseXmlText(nullptr, TIXML_DEFAULT_ENCODING, &document)) << "no text is an empty document";
  EXPECT_FALSE(ParseXmlText("<a><b></a>", TIXML_DEFAULT_ENCODING, &document)) << "TinyXML's own error";
}

// The measure reads each text the way TinyXML does, also where TinyXML's reading hides a '<':
// an entity may run on to the next ';' of its kind, a UTF-8 lead byte takes the bytes after it,
// a quoted '>' does not end the declaration, and the declaration decides the encoding.
TEST(XmlText, TheMeasureFollowsTinyXmlWhereItsReadingHidesElements) {
  struct Case {
    const char* what;
    std::string text;
    TiXmlEncoding encoding;
    int measured;  // at least TinyXML's depth, more only where two readings are possible
  };
  const Case cases[] = {
      {"hex entity", "<a>&#x<b><c>x0;<d/></a>", TIXML_ENCODING_LEGACY, 2},
      {"decimal entity", "<a>&#<b><c>#1;<d><e/></d></a>", TIXML_DEFAULT_ENCODING, 3},
      {"UTF-8 lead byte", "\xEF\xBB\xBF<a>\xE0</a><b/><c/></a>", TIXML_DEFAULT_ENCODING, 2},
      {"declared UTF-8", "<?xml version=\"1.0\"?><a>\xE0</a><b><c/></b></a>", TIXML_DEFAULT_ENCODING, 3},
      // The measure cannot tell which encoding a declaration names: it takes the deeper reading.
      {"declared legacy", "<?xml version=\"1.0\" encoding=\"latin1\"?><a>\xE0</a><b/></a>", TIXML_DEFAULT_ENCODING, 2},
      {"quoted '>'", "<?xml version=\">\" encoding=\"<!--\"?><a><b><c/></b></a>", TIXML_DEFAULT_ENCODING, 3},
      {"CDATA", "<a><![CDATA[<b>]]><c x=\"<d>\"/></a>", TIXML_ENCODING_LEGACY, 2},
      {"comment", "<a><!-- <b> --><c><d/></c></a>", TIXML_ENCODING_LEGACY, 3},
      {"unquoted value", "<a x=1><b y=2/></a>", TIXML_ENCODING_LEGACY, 2},
      {"end tag with space", "<a><b></b ><c/></a >", TIXML_DEFAULT_ENCODING, 2},
      {"cut-off lead byte", "\xEF\xBB\xBF<a><b>\xF0", TIXML_DEFAULT_ENCODING, 2},
  };
  for (const Case& c : cases) {
    std::string padded = c.text;
    padded.append(kXmlPadding, '\0');
    TiXmlDocument document;
    document.Parse(padded.c_str(), nullptr, c.encoding);
    const int measured = MeasureXmlText(padded.c_str(), c.encoding).depth;
    EXPECT_EQ(measured, c.measured) << c.what;
    EXPECT_GE(measured, TreeDepth(&document)) << c.what;
  }
}
