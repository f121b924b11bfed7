// The measure of an XML text must never fall short of what TinyXML's parse really reaches: the
// parse of every text the measure finds shallow enough is made and its tree walked without
// recursion, in each encoding the game's readers use. A text the measure let through while it
// nests deeper than measured would stop here (or run the parse off the stack).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/XmlText.h"

namespace {

// Shallow enough to parse without any danger to the stack, even under the sanitizers, and with
// few enough attributes to an element for TinyXML's search for duplicates to end soon.
constexpr int kParseableDepth = 500;
constexpr int kParseableAttributes = 2000;

XmlShape TreeShape(const TiXmlDocument& document) {
  XmlShape shape;
  std::vector<std::pair<const TiXmlNode*, int>> pending{{&document, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
      const TiXmlElement* element = child->ToElement();
      if (!element) continue;
      int attributes = 0;
      for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) ++attributes;
      shape.depth = std::max(shape.depth, depth + 1);
      shape.attributes = std::max(shape.attributes, attributes);
      pending.push_back({child, depth + 1});
    }
  }
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The readers hand their texts over up to the first zero byte, and so does this target.
  std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  text.append(kXmlPadding, '\0');
  XmlLimits unbounded;
  unbounded.maxDepth = kParseableDepth;
  unbounded.maxAttributes = kParseableAttributes;
  for (TiXmlEncoding encoding : {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_LEGACY}) {
    const XmlShape measured = MeasureXmlText(text.c_str(), encoding, unbounded);
    if (measured.depth > kParseableDepth || measured.attributes > kParseableAttributes) continue;
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, encoding);
    const XmlShape real = TreeShape(document);
    if (real.depth > measured.depth || real.attributes > measured.attributes) std::abort();

    TiXmlDocument bounded;
    if (ParseXmlText(text.c_str(), encoding, &bounded) &&
        (measured.depth > kMaxXmlDepth || measured.attributes > kMaxXmlAttributes))
      std::abort();
  }
  return 0;
}
