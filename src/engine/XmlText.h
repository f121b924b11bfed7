#pragma once
// The one way every XML text of the game reaches TinyXML. TinyXML parses nested elements by
// recursion and finds duplicate attributes by a linear search, so a hostile text nested some
// thousands deep runs it off the stack, and an element with a hundred thousand attributes keeps
// it busy for minutes. The text is therefore measured first, without building anything, along
// the same path TinyXML's parse would take; only a text within the bounds is parsed.
#include <tinyxml.h>

#include <cstddef>

// Our own XML files are small and flat; a text beyond these bounds is not one of them.
constexpr size_t kMaxXmlTextBytes = 1u << 20;
constexpr int kMaxXmlDepth = 64;          // element nesting, the root element counting as 1
constexpr int kMaxXmlAttributes = 256;    // attributes of one element

struct XmlLimits {
  size_t maxBytes = kMaxXmlTextBytes;
  int maxDepth = kMaxXmlDepth;
  int maxAttributes = kMaxXmlAttributes;
};

// What TinyXML's parse of a text could reach at most: the deepest element nesting and the most
// attributes of one element. The measure follows the parse until the parse would stop (at the
// first error or the end of the text), and it stops early once a bound of the limits is passed.
struct XmlShape {
  int depth = 0;
  int attributes = 0;
};

// Measures the text (ended by a zero byte, followed by at least kXmlPadding more zero bytes,
// which TinyXML may step into on a cut-off multi-byte character) as TinyXML would parse it with
// the given encoding.
constexpr size_t kXmlPadding = 4;
XmlShape MeasureXmlText(const char* text, TiXmlEncoding encoding, const XmlLimits& limits = XmlLimits());

// Parses the text up to its first zero byte into the document. False, with the document left
// empty, when the text is longer than the limits allow, nests deeper or has an element with
// more attributes than they allow; false also when TinyXML reports an error (the document then
// holds what TinyXML read before it). A null text is an empty one.
bool ParseXmlText(const char* text, TiXmlEncoding encoding, TiXmlDocument* document,
                  const XmlLimits& limits = XmlLimits());
