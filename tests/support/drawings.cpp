/*
 * Builds DrawingML for test packages by joining strings, and reads the XML or text of imported
 * objects back. The content builders, such as a picture or a shape, return a string that the
 * inline or anchored run then wraps with its extent, its properties and a graphic. Nothing is
 * escaped or checked on the way, so arguments must already be XML, and a value that goes into an
 * attribute must not contain a single quote.
 */
#include "support/drawings.h"

#include "core/measures.h"
#include "core/namespaces.h"
#include "hostdoc/format/document_view.h"
#include "hostdoc/format/object_payloads.h"

namespace nq::test {
namespace {

// One inch is 1440 twips and 914400 EMU, so the default box width is written as 914400.
std::string Emu(int64_t twips) { return std::to_string(twips * kEmuPerTwip); }

std::string Offset(const std::string& name, const Box& box) {
  return "<" + name + " x='" + Emu(box.x) + "' y='" + Emu(box.y) + "'/>";
}

std::string Extent(const std::string& name, const Box& box) {
  return "<" + name + " cx='" + Emu(box.width) + "' cy='" + Emu(box.height) + "'/>";
}

// The URI has to match the kind of content, as it tells a reader what the graphic data holds. It
// is chosen from the prefix of the first element: content that begins with "<wps:wsp>" gets the
// URI of Ns::wps. An element with none of these prefixes keeps "urn:unknown".
std::string Graphic(const std::string& content) {
  std::string uri = "urn:unknown";
  for (const Ns ns : {Ns::pic, Ns::wps, Ns::wpg, Ns::wpc}) {
    // The substr(1) steps over the opening "<", so the content must start with its element, and
    // empty content throws std::out_of_range.
    if (content.substr(1).starts_with(PrefixOf(ns))) uri = UriOf(ns);
  }
  // The export writes no locked canvas, so it has the prefix that Word gives it.
  if (content.starts_with("<lc:")) uri = UriOf(Ns::lockedCanvas);
  return "<a:graphic><a:graphicData uri='" + uri + "'>" + content + "</a:graphicData></a:graphic>";
}

}  // namespace

std::string Transform(const Box& box) {
  return "<a:xfrm>" + Offset("a:off", box) + Extent("a:ext", box) + "</a:xfrm>";
}

// The second box is the coordinate space in which the group's members are placed, and it is scaled
// onto the first. With a box 1440 wide and members 2880 wide, a member of 2880 fills the group and
// shows at half its size.
std::string Transform(const Box& box, const Box& members) {
  return "<a:xfrm>" + Offset("a:off", box) + Extent("a:ext", box) + Offset("a:chOff", members) +
         Extent("a:chExt", members) + "</a:xfrm>";
}

std::string Picture(const Box& box, const std::string& blip, const std::string& picturePropertiesContent) {
  return "<pic:pic><pic:nvPicPr><pic:cNvPr id='0' name=''/><pic:cNvPicPr>" + picturePropertiesContent +
         "</pic:cNvPicPr></pic:nvPicPr><pic:blipFill><a:blip " + blip + "/></pic:blipFill><pic:spPr>" +
         Transform(box) + "</pic:spPr></pic:pic>";
}

std::string Shape(const std::string& properties, const std::string& after) {
  return "<wps:wsp><wps:cNvSpPr/><wps:spPr>" + properties + "</wps:spPr>" + after + "</wps:wsp>";
}

std::string TextBox(const std::string& content, const std::string& properties) {
  return "<wps:wsp><wps:cNvSpPr txBox='1'/><wps:spPr>" + properties + "</wps:spPr><wps:txbx><w:txbxContent>" +
         content + "</w:txbxContent></wps:txbx></wps:wsp>";
}

std::string Position(const std::string& horizontalFrom, const std::string& horizontal,
                     const std::string& verticalFrom, const std::string& vertical) {
  return "<wp:positionH relativeFrom='" + horizontalFrom + "'>" + horizontal +
         "</wp:positionH><wp:positionV relativeFrom='" + verticalFrom + "'>" + vertical + "</wp:positionV>";
}

// Of the box only the width and height count here, since an inline drawing sits in the text; its x
// and y and the frame's anchor settings are not read.
std::string InlineRun(const std::string& graphic, const Frame& frame) {
  return "<w:r><w:drawing><wp:inline>" + Extent("wp:extent", frame.box) + frame.docPr + Graphic(graphic) +
         "</wp:inline></w:drawing></w:r>";
}

// A given position replaces the x and y of the box, while its width and height still make the
// extent. The children stand in the order that the schema of `wp:anchor` asks for, so the wrap
// comes before the properties and the relative size after the graphic.
std::string AnchorRun(const std::string& graphic, const Frame& frame) {
  const auto offset = [](int64_t twips) { return "<wp:posOffset>" + Emu(twips) + "</wp:posOffset>"; };
  const std::string position = frame.position.empty()
                                   ? Position("column", offset(frame.box.x), "paragraph", offset(frame.box.y))
                                   : frame.position;
  return "<w:r><w:drawing><wp:anchor " + frame.attributes + ">" + position + Extent("wp:extent", frame.box) +
         frame.wrap + frame.docPr + Graphic(graphic) + frame.relativeSize + "</wp:anchor></w:drawing></w:r>";
}

std::string StoredXml(const HostObject& object) {
  return std::string(AsChars(HostControlBlock::Read(object.payload.View()).xml));
}

// Each block carries a NUL of its own, which Length() leaves out, so the texts of several blocks
// join without NULs between them.
std::u16string FrameText(const HostObject& object) {
  std::u16string text;
  for (const auto& block : HostDocumentView::ReadFrame(object.payload.View()).blocks) {
    text += block.text.substr(0, block.Length());
  }
  return text;
}

}  // namespace nq::test
