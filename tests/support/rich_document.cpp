/*
 * Puts the body together from XML strings and then attaches the parts that it refers to by id. The
 * ids have to agree on both sides: Heading1 with the styles, numId 1 with the numbering, and h, f
 * and link with the header, the footer and the external link.
 */
#include "support/rich_document.h"

#include "support/drawings.h"

namespace nq::test {

Docx RichDocument() {
  const std::string item =
      TextParagraph("item", "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr>");
  // A field with a stored result: the 3 between the separate and end marks is what a reader can
  // show without working out PAGE. The body and the footer both use it.
  const std::string page =
      "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>3</w:t></w:r>"
      "<w:r><w:fldChar w:fldCharType='end'/></w:r>";
  // This field has no separate mark and no result. Its state is in the form field data, where a
  // default of 1 means checked.
  const std::string checkBox =
      "<w:r><w:fldChar w:fldCharType='begin'><w:ffData><w:name w:val='Check1'/><w:checkBox><w:default "
      "w:val='1'/></w:checkBox></w:ffData></w:fldChar></w:r><w:r><w:instrText>FORMCHECKBOX</w:instrText></"
      "w:r>"
      "<w:r><w:fldChar w:fldCharType='end'/></w:r>";
  // Three rows over two columns. "wide" spans both columns; "tall" starts a vertical merge that
  // the bare vMerge in the last row continues. That continuing cell still needs a paragraph, hence
  // the empty one.
  const std::string table =
      "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>"
      "<w:tr><w:tc><w:tcPr><w:gridSpan w:val='2'/></w:tcPr>" +
      TextParagraph("wide") +
      "</w:tc></w:tr>"
      "<w:tr><w:tc><w:tcPr><w:vMerge w:val='restart'/></w:tcPr>" +
      TextParagraph("tall") + "</w:tc><w:tc>" + TextParagraph("c") +
      "</w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc><w:tc>" + TextParagraph("d") +
      "</w:tc></w:tr></w:tbl>";
  // The item goes in twice to make a list of two entries. The section properties have to be the
  // last child of the body. Sizes are in twentieths of a point, so 12240 by 15840 is 8.5 by 11
  // inches and 1440 is one inch.
  const std::string body =
      TextParagraph("Title", "<w:pStyle w:val='Heading1'/>") +
      "<w:p><w:bookmarkStart w:id='1' w:name='start'/>" + TextRun("bold", "<w:b/>") +
      TextRun(" and coloured", "<w:color w:val='FF0000'/><w:sz w:val='28'/>") +
      "<w:bookmarkEnd w:id='1'/><w:hyperlink r:id='link'>" + TextRun("a link") + "</w:hyperlink>" + page +
      checkBox + "</w:p>" + item + item + table + "<w:p>" + InlineRun(Picture()) +
      AnchorRun(Shape("<a:prstGeom prst='ellipse'/>")) + AnchorRun(TextBox(TextParagraph("boxed"))) +
      "</w:p>" +
      "<w:sectPr><w:headerReference w:type='default' r:id='h'/><w:footerReference w:type='default' r:id='f'/>"
      "<w:pgSz w:w='12240' w:h='15840'/><w:pgMar w:top='1440' w:right='1440' w:bottom='1440' w:left='1440'/>"
      "</w:sectPr>";
  Docx package = Body(body);
  package
      .Styles(
          "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
          "<w:style w:type='paragraph' w:styleId='Heading1'><w:name w:val='heading 1'/>"
          "<w:basedOn w:val='Normal'/><w:rPr><w:b/><w:sz w:val='32'/></w:rPr></w:style>")
      .Numbering(
          "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/>"
          "<w:lvlText w:val='%1.'/></w:lvl></w:abstractNum><w:num w:numId='1'><w:abstractNumId "
          "w:val='0'/></w:num>")
      .Settings("<w:documentProtection w:edit='readOnly' w:enforcement='1'/>")
      .CoreProperties("<dc:title>Rich</dc:title><dc:creator>Someone</dc:creator>")
      .Header("h", TextParagraph("top"))
      .Footer("f", "<w:p>" + page + "</w:p>")
      .Image("img", "png", AsBytes(kPngBytes))
      .ExternalLink("link", "hyperlink", "https://example.org/");
  return package;
}

}  // namespace nq::test
