#include "engine/XmlText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// TinyXML's own steps over white space, names, keywords and text with its entities. They are
// protected members of its base class; this class, never made, opens them to the measure, so
// that every character is read exactly as the parse reads it (in UTF-8 a lead byte takes the
// bytes after it, an entity may take a long run of text, white space skips byte-order marks).
class TinyXmlSteps : public TiXmlBase {
 public:
  using TiXmlBase::IsAlpha;
  using TiXmlBase::IsWhiteSpace;
  using TiXmlBase::ReadName;
  using TiXmlBase::ReadText;
  using TiXmlBase::SkipWhiteSpace;
  using TiXmlBase::StringEqual;
};

// The UTF-8 byte-order mark that makes TinyXML read a text of unknown encoding as UTF-8.
bool StartsWithByteOrderMark(const char* p) { return std::strncmp(p, "\xEF\xBB\xBF", 3) == 0; }

const char* SkipWhiteSpace(const char* p, TiXmlEncoding encoding) {
  return p ? TinyXmlSteps::SkipWhiteSpace(p, encoding) : nullptr;
}

// The kinds of node TinyXML tells apart by their first characters.
enum class Node { kNone, kDeclaration, kComment, kCData, kUnknown, kElement };

Node Identify(const char* p, TiXmlEncoding encoding) {
  p = SkipWhiteSpace(p, encoding);
  if (!p || *p != '<') return Node::kNone;
  if (TinyXmlSteps::StringEqual(p, "<?xml", true, encoding)) return Node::kDeclaration;
  if (TinyXmlSteps::StringEqual(p, "<!--", false, encoding)) return Node::kComment;
  if (TinyXmlSteps::StringEqual(p, "<![CDATA[", false, encoding)) return Node::kCData;
  if (TinyXmlSteps::StringEqual(p, "<!", false, encoding)) return Node::kUnknown;
  const unsigned char next = static_cast<unsigned char>(p[1]);
  if (TinyXmlSteps::IsAlpha(next, encoding) || next == '_') return Node::kElement;
  return Node::kUnknown;
}

// Past the first occurrence of the end, or at the text's terminating zero when it has none.
const char* SkipPast(const char* p, const char* end) {
  const char* at = std::strstr(p, end);
  return at ? at + std::strlen(end) : p + std::strlen(p);
}

// One attribute, name = value, the value quoted or not, as TinyXML reads an attribute; null
// where its parse stops.
const char* SkipAttribute(const char* p, TiXmlEncoding encoding, std::string* scratch) {
  p = SkipWhiteSpace(p, encoding);
  if (!p || !*p) return nullptr;
  p = TinyXmlSteps::ReadName(p, scratch, encoding);
  if (!p || !*p) return nullptr;
  p = SkipWhiteSpace(p, encoding);
  if (!p || *p != '=') return nullptr;
  p = SkipWhiteSpace(p + 1, encoding);
  if (!p || !*p) return nullptr;
  if (*p == '\'') return TinyXmlSteps::ReadText(p + 1, scratch, false, "'", false, encoding);
  if (*p == '"') return TinyXmlSteps::ReadText(p + 1, scratch, false, "\"", false, encoding);
  for (; *p && !TinyXmlSteps::IsWhiteSpace(*p) && *p != '/' && *p != '>'; ++p)
    if (*p == '\'' || *p == '"') return nullptr;
  return p;
}

// The declaration "<?xml ... >": its version, encoding and standalone attributes are read as
// attributes (a quoted '>' does not end it), anything else word by word.
const char* SkipDeclaration(const char* p, TiXmlEncoding encoding, std::string* scratch) {
  p += 5;
  while (p && *p) {
    if (*p == '>') return p + 1;
    p = SkipWhiteSpace(p, encoding);
    if (!p || !*p) return nullptr;
    if (TinyXmlSteps::StringEqual(p, "version", true, encoding) ||
        TinyXmlSteps::StringEqual(p, "encoding", true, encoding) ||
        TinyXmlSteps::StringEqual(p, "standalone", true, encoding)) {
      p = SkipAttribute(p, encoding, scratch);
    } else {
      while (*p && *p != '>' && !TinyXmlSteps::IsWhiteSpace(*p)) ++p;
    }
  }
  return nullptr;
}

// A node that holds no elements: declaration, comment, CDATA section or unknown "<...>".
const char* SkipLeafNode(const char* p, Node kind, TiXmlEncoding encoding, std::string* scratch) {
  p = SkipWhiteSpace(p, encoding);
  switch (kind) {
    case Node::kDeclaration:
      return SkipDeclaration(p, encoding, scratch);
    case Node::kComment:
      return SkipPast(p + 4, "-->");
    case Node::kCData: {
      const char* end = std::strstr(p + 9, "]]>");
      if (!end) return nullptr;
      return end[3] ? end + 3 : nullptr;
    }
    default: {
      const char* end = std::strchr(p + 1, '>');
      return end ? end + 1 : p + std::strlen(p);
    }
  }
}

// Text inside an element, up to the next '<' that TinyXML sees (entities and multi-byte
// characters may hide one); at that '<', or null where the parse stops.
const char* SkipText(const char* p, TiXmlEncoding encoding, std::string* scratch) {
  p = TinyXmlSteps::ReadText(p, scratch, true, "<", false, encoding);
  return p && *p ? p - 1 : nullptr;
}

class Measure {
 public:
  explicit Measure(const XmlLimits& limits) : mLimits(limits) {}

  XmlShape Run(const char* p, TiXmlEncoding encoding) {
    if (!*p) return mShape;
    if (encoding == TIXML_ENCODING_UNKNOWN && StartsWithByteOrderMark(p)) encoding = TIXML_ENCODING_UTF8;
    TopLevel(SkipWhiteSpace(p, encoding), encoding);
    return mShape;
  }

 private:
  struct Name {
    const char* start;
    size_t length;
  };

  bool Exceeded() const { return mShape.depth > mLimits.maxDepth || mShape.attributes > mLimits.maxAttributes; }

  void TopLevel(const char* p, TiXmlEncoding encoding) {
    while (p && *p && !Exceeded()) {
      const Node kind = Identify(p, encoding);
      if (kind == Node::kNone) return;
      p = kind == Node::kElement ? ElementTree(p, encoding) : SkipLeafNode(p, kind, encoding, &mScratch);
      if (kind == Node::kDeclaration && encoding == TIXML_ENCODING_UNKNOWN) {
        // TinyXML reads the rest as UTF-8 or as legacy text, as this declaration says: both
        // readings are measured.
        TopLevel(SkipWhiteSpace(p, TIXML_ENCODING_UTF8), TIXML_ENCODING_UTF8);
        TopLevel(SkipWhiteSpace(p, TIXML_ENCODING_LEGACY), TIXML_ENCODING_LEGACY);
        return;
      }
      p = SkipWhiteSpace(p, encoding);
    }
  }

  // An element with everything inside it, from the '<' of its start tag; past its end, or null
  // where the parse stops. The elements being read are kept on a list, not on the stack.
  const char* ElementTree(const char* p, TiXmlEncoding encoding) {
    std::vector<Name> open;
    bool startTag = true;
    while (p && !Exceeded()) {
      if (startTag) {
        Name name{};
        bool empty = false;
        p = StartTag(p, encoding, static_cast<int>(open.size()) + 1, &name, &empty);
        if (!p) return nullptr;
        if (!empty) open.push_back(name);
        if (open.empty()) return p;
        startTag = false;
      } else {
        p = ContentNode(p, encoding, open, &startTag);
        if (!p) return nullptr;
        if (open.empty()) return p;
        if (startTag) continue;
      }
      // Between the nodes of an element's content.
      const char* withWhiteSpace = p;
      p = SkipWhiteSpace(p, encoding);
      if (!p || !*p) return nullptr;
      if (*p != '<') p = SkipText(TiXmlBase::IsWhiteSpaceCondensed() ? p : withWhiteSpace, encoding, &mScratch);
    }
    return nullptr;
  }

  // The node of an element's content that starts at p with '<': an end tag (which closes the
  // innermost open element), a leaf node, or a child element (then startTag is set and p stays).
  const char* ContentNode(const char* p, TiXmlEncoding encoding, std::vector<Name>& open, bool* startTag) {
    if (TinyXmlSteps::StringEqual(p, "</", false, encoding)) {
      const Name& name = open.back();
      if (std::strncmp(p + 2, name.start, name.length) != 0) return nullptr;
      p = SkipWhiteSpace(p + 2 + name.length, encoding);
      if (!p || *p != '>') return nullptr;
      open.pop_back();
      return p + 1;
    }
    const Node kind = Identify(p, encoding);
    if (kind == Node::kElement) {
      *startTag = true;
      return p;
    }
    return SkipLeafNode(p, kind, encoding, &mScratch);
  }

  // A start tag at nesting depth, from its '<': past its '>', with empty set for "/>".
  const char* StartTag(const char* p, TiXmlEncoding encoding, int depth, Name* name, bool* empty) {
    mShape.depth = std::max(mShape.depth, depth);
    if (Exceeded()) return nullptr;
    p = SkipWhiteSpace(p + 1, encoding);
    const char* start = p;
    p = TinyXmlSteps::ReadName(p, &mScratch, encoding);
    if (!p || !*p) return nullptr;
    *name = Name{start, static_cast<size_t>(p - start)};
    for (int attributes = 1;; ++attributes) {
      p = SkipWhiteSpace(p, encoding);
      if (!p || !*p) return nullptr;
      if (*p == '/') {
        *empty = true;
        return p[1] == '>' ? p + 2 : nullptr;
      }
      if (*p == '>') return p + 1;
      p = SkipAttribute(p, encoding, &mScratch);
      if (!p || !*p) return nullptr;
      mShape.attributes = std::max(mShape.attributes, attributes);
      if (Exceeded()) return nullptr;
    }
  }

  XmlLimits mLimits;
  XmlShape mShape;
  std::string mScratch;  // what TinyXML's steps read out; the measure does not look at it
};

bool Within(const XmlShape& shape, const XmlLimits& limits) {
  return shape.depth <= limits.maxDepth && shape.attributes <= limits.maxAttributes;
}

}  // namespace

XmlShape MeasureXmlText(const char* text, TiXmlEncoding encoding, const XmlLimits& limits) {
  return Measure(limits).Run(text, encoding);
}

bool ParseXmlText(const char* text, TiXmlEncoding encoding, TiXmlDocument* document, const XmlLimits& limits) {
  document->Clear();
  document->ClearError();
  if (!text) text = "";
  const size_t length = strnlen(text, limits.maxBytes + 1);
  if (length > limits.maxBytes) return false;
  std::string padded(text, length);
  padded.append(kXmlPadding, '\0');
  if (!Within(MeasureXmlText(padded.c_str(), encoding, limits), limits)) return false;
  document->Parse(padded.c_str(), nullptr, encoding);
  return !document->Error();
}
