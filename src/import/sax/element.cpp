/*
 * Parses parts into trees through the compatibility filter and answers lookups on their elements.
 * The lookups walk Children() and Attributes(), so what those iterators hide is never found here.
 * The typed value readers all start from Val() and differ in how they treat a value that is
 * missing or malformed.
 */
#include "import/sax/element.h"

#include "core/numbers.h"
#include "core/text.h"
#include "import/sax/compatibility.h"
#include "xml/tree_builder.h"

namespace nq {
namespace {

// Events run from the reader through the filter into the builder. The filter holds a reference to
// the builder, so the builder is declared first, and the tree is taken only when the whole
// document has been read.
CDoxDomTree ParseWithCompatibility(ByteView document) {
  xml::TreeBuilder builder;
  CompatibilityFilter filter(builder);
  xml::ReadXml(document, filter);
  return builder.Finish();
}

CDoxDomTree ParseWithCompatibility(const xml::PieceSource& document) {
  xml::TreeBuilder builder;
  CompatibilityFilter filter(builder);
  xml::ReadXmlPieces(document, filter);
  return builder.Finish();
}

}  // namespace

std::optional<Element> Element::Parent() const {
  if (const xml::Node parent = node_.Parent()) return Element(parent);
  return std::nullopt;
}

std::optional<Element> Element::Child(Ns ns, El name) const {
  for (const Element& child : Children()) {
    if (child.Is(ns, name)) return child;
  }
  return std::nullopt;
}

std::optional<std::u16string_view> Element::FindAttribute(At name) const {
  for (const Attribute& attribute : Attributes()) {
    if (attribute.name == name) return attribute.value;
  }
  return std::nullopt;
}

std::optional<std::u16string_view> Element::FindQualifiedAttribute(Ns ns, At name) const {
  for (const Attribute& attribute : Attributes()) {
    if (attribute.NameIn(ns) == name) return attribute.value;
  }
  return std::nullopt;
}

// An absent value and a bad one stay apart: with a fallback of 0, val="abc" gives 0, while an
// element without the attribute gives nothing.
std::optional<int32_t> Element::ReadValInt(int32_t fallback) const {
  if (const auto val = Val()) return ParseInt32(*val).value_or(fallback);
  return std::nullopt;
}

std::optional<uint32_t> Element::ReadValUnsigned(uint32_t fallback) const {
  if (const auto val = Val()) return ParseUnsignedDecimal(*val).value_or(fallback);
  return std::nullopt;
}

bool Element::ReadValOnOff() const { return OnOffToBool(Val().value_or(u"")).value_or(true); }

std::optional<Color> Element::ReadValColor() const {
  if (const auto rgb = ParseHexValue(Val().value_or(u""), 6)) return FromHexRgb(*rgb);
  return std::nullopt;
}

// Stops at the first attribute with the local name `val`, the same one that Val() returns, so the
// answer is about the value that the other readers use.
bool Element::HasWordValAttribute() const {
  for (const Attribute& attribute : Attributes()) {
    if (attribute.name == At::val) return attribute.ns == Ns::w;
  }
  return false;
}

// For "dcterms:W3CDTF" the colon is at 7, and the first seven characters are the prefix. A value
// without a prefix is not looked up in the default namespace.
Ns Element::ResolveQNameValue(std::u16string_view value) const {
  const size_t colon = value.find(u':');
  if (colon == 0 || colon == value.npos) return kUnknownNamespace;
  return node_.ResolvePrefix(value.substr(0, colon));
}

std::u16string Element::CaptureXml(El stop) const { return xml::CaptureXmlText(node_, stop); }

ParsedPart::ParsedPart(ByteView document) : tree_(ParseWithCompatibility(document)) {}

ParsedPart ParsedPart::FromPieces(const xml::PieceSource& document) {
  return ParsedPart(ParseWithCompatibility(document));
}

// The copy goes through text: the element is written as XML and parsed again, so the new part has
// a tree and ordinals of its own. The temporary bytes last until the constructor has finished with
// them.
ParsedPart ParsedPart::CopyOf(const Element& element) {
  return ParsedPart(AsBytes(ToUtf8(xml::ToXmlText(element.node_))));
}

}  // namespace nq
