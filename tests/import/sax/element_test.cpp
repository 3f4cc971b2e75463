/*
 * Parses small XML parts and checks what the element tree hands on to its readers. Branches of
 * markup compatibility are resolved while the children are walked, so a reader sees the chosen
 * content as if it stood there directly. Capturing an element turns it back into XML that can be
 * parsed on its own.
 */
#include "import/sax/element.h"

#include <gmock/gmock.h>

#include "core/text.h"
#include "support/docx.h"

namespace nq {
namespace {

// Lists the names without prefix, a space after each, in document order. An empty result means
// that nothing came through.
std::string ChildNames(std::string_view parent, const std::string& content) {
  const ParsedPart part(AsBytes(test::XmlPart(parent, content)));
  std::string names;
  for (const Element& child : part.Root().Children()) names.append(LocalName(child.Name())).append(" ");
  return names;
}

std::string Alternatives(const std::string& branches) {
  return "<mc:AlternateContent>" + branches + "</mc:AlternateContent>";
}
std::string Choice(const std::string& required, const std::string& content) {
  return "<mc:Choice Requires='" + required + "'>" + content + "</mc:Choice>";
}
std::string Fallback(const std::string& content) { return "<mc:Fallback>" + content + "</mc:Fallback>"; }

// A Choice needs all of its listed prefixes: "wps" is enough, "wps wpg" is not and leads to the
// first Fallback. Prefixes are looked up by their namespace, so 's' bound to the wps URI counts.
// Branches outside an AlternateContent yield nothing, and neither does an element of an unknown
// namespace or its content.
TEST(Compatibility, OnlyTheFirstBranchThatIsUnderstoodCounts) {
  const std::string orPict = Fallback("<w:pict/>");
  const std::pair<std::string, std::string> cases[] = {
      {Alternatives(Choice("wps", "<w:drawing/>") + orPict) + "<w:t/>", "drawing t "},
      {Alternatives(Choice("wps wpg", "<w:drawing/>") + orPict + Fallback("<w:t/>")), "pict "},
      {Alternatives(Choice("v", "<w:t/><w:object/>") + orPict), "object "},
      {Alternatives(Choice("wps", Alternatives(Fallback("<w:br/>"))) + orPict), "br "},
      {Choice("wps", "<w:drawing/>") + orPict, ""},
      {"<mc:AlternateContent xmlns:s='" + std::string(UriOf(Ns::wps)) + "'>" + Choice("s", "<w:drawing/>") +
           orPict + "</mc:AlternateContent>",
       "drawing "},
      {"<x:p xmlns:x='urn:unknown'><w:t/></x:p><w:br/>", "br "},
  };
  for (const auto& [content, names] : cases) EXPECT_EQ(ChildNames("w:r", content), names) << content;
  // The parent matters too: the content that gave a drawing within a run gives the fallback
  // directly within a paragraph.
  EXPECT_EQ(ChildNames("w:p", cases[0].first), "pict t ");
}

// The namespaces declared on the body are repeated on the captured element, in their transitional
// form. The capture ends before sdtContent, so neither it nor the paragraph after it appears, but
// the open sdt is still closed. The '<' in the attribute has to be escaped again.
TEST(Element, CaptureIsTransitionalSelfContainedAndStopsEarly) {
  const ParsedPart part(AsBytes(
      "<body xmlns='" + std::string(UriOf(Ns::strictW)) + "' xmlns:w='" + std::string(UriOf(Ns::strictW)) +
      "'><w:sdt w:id='1'><sdtPr><tag w:val='&lt;'/></sdtPr><sdtContent/><p/></w:sdt></body>"));
  const std::string uri(UriOf(Ns::w));
  EXPECT_EQ(
      ToUtf8(part.Root().WordChild(El::sdt)->CaptureXml(El::sdtContent)),
      "<w:sdt xmlns=\"" + uri + "\" xmlns:w=\"" + uri + "\"><sdtPr><tag w:val=\"&lt;\"/></sdtPr></w:sdt>");
}

}  // namespace
}  // namespace nq
