/*
 * Imports documents in which VML shapes with text float, and checks the frame that each becomes. A
 * frame is a document of its own inside the payload of an anchored object; FrameIn reads it back,
 * and its blocks, styles and ranges can then be checked like those of an import. The tests cover
 * what a frame shares with its surroundings, such as styles and relationships, and what it keeps
 * apart, such as ranges and list counts.
 */
#include <gmock/gmock.h>

#include "hostdoc/format/object_payloads.h"
#include "package/zip_format.h"
#include "support/drawings.h"
#include "support/import.h"

namespace nq::test {
namespace {

using testing::IsEmpty;

/// A paragraph in which a VML shape with this content floats.
std::string TextBox(const std::string& content, const std::string& shape = "v:rect") {
  // The content goes straight into w:txbxContent, so callers pass whole paragraphs. The anchor
  // paragraph has text of its own, which shows up again when one box is nested in another.
  return "<w:p><w:r><w:t>anchor</w:t><w:pict><" + shape +
         " style='position:absolute;width:100pt;height:50pt'><v:textbox><w:txbxContent>" + content +
         "</w:txbxContent></v:textbox></" + shape + "></w:pict></w:r></w:p>";
}

HostDocumentView FrameIn(const HostTextBlock& block) {
  return HostDocumentView::ReadFrame(block.anchoredObjects.at(0).payload.View());
}

TEST(TextBoxes, EachIsAStoryWithTheDocumentsStylesAndItsOwnRanges) {
  const Imported imported = Import(
      Body(TextBox("<w:bookmarkStart w:id='1' w:name='in'/>" + TextParagraph("a") + TextParagraph("b") +
                   "<w:bookmarkEnd w:id='1'/>"))
          .Styles("<w:style w:type='paragraph' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"));
  const HostDocumentView frame = FrameIn(*imported.blocks.At(0));
  EXPECT_EQ(ImportedBlock(*frame.blocks.At(0)).Text(), u"a\nb");
  EXPECT_EQ(frame.docData->styles, imported.docData->styles);
  // The bookmark goes into the frame's own list and must not appear in the document's as well.
  EXPECT_EQ(frame.docData->ranges.size(), 1u);
  EXPECT_THAT(imported.docData->ranges, IsEmpty());
}

TEST(TextBoxes, ListsStartAgainInThem) {
  const std::string item = TextParagraph("item", "<w:numPr><w:numId w:val='1'/></w:numPr>");
  const Imported imported = Import(
      Body(item + item + TextBox(item))
          .Numbering("<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl>"
                     "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>"));
  // Two items of the same list come before the box, so a count carried over would start this one
  // at 3.
  EXPECT_EQ(
      ImportedBlock(*FrameIn(*imported.blocks.At(0)).blocks.At(0)).FormatOfText(u"item").numbering.start, 1);
}

TEST(TextBoxes, OneInAHeaderUsesTheHeadersRelationships) {
  // The relationship "link" is registered for word/H.xml and not for the main document, so it is
  // found only when the box is read with the part it stands in.
  Docx package = Body("<w:sectPr><w:headerReference r:id='H' w:type='default'/></w:sectPr>");
  package.Header("H", TextBox("<w:p><w:hyperlink r:id='link'>" + TextRun("a") + "</w:hyperlink></w:p>"))
      .ExternalLink("link", "hyperlink", "http://example.org/", "word/H.xml");
  const Imported imported = Import(package);
  const HostDocumentView frame = FrameIn(*imported.sections.at(0).stories[HeaderSlot::kHeader].At(0));
  EXPECT_EQ(ImportedBlock(*frame.blocks.At(0)).RunOf(u"a").field.kind, HostFieldKind::kExternalLink);
}

constexpr std::string_view kPageNumber =
    "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>3</w:t></w:r>"
    "<w:r><w:fldChar w:fldCharType='end'/></w:r>";

TEST(TextBoxes, APageNumberInOneKeepsItsResult) {
  const Imported imported =
      Import(Body(TextBox("<w:p>" + std::string(kPageNumber) + TextRun(" of 7") + "</w:p>")));
  // In the body the stored result 3 stays as ordinary text.
  EXPECT_EQ(ImportedBlock(*FrameIn(*imported.blocks.At(0)).blocks.At(0)).Text(), u"3 of 7");
}

TEST(TextBoxes, InAHeaderOrFooterTheHostWorksOutAPageNumberInOne) {
  Docx package = Body("<w:sectPr><w:footerReference r:id='F' w:type='default'/></w:sectPr>");
  package.Footer("F", TextBox("<w:p>" + std::string(kPageNumber) + "</w:p>"));
  const Imported imported = Import(package);
  const HostDocumentView frame = FrameIn(*imported.sections.at(0).stories[HeaderSlot::kFooter].At(0));
  const ImportedBlock text(*frame.blocks.At(0));
  // In a footer the stored 3 is dropped and a page number record takes its place, so no text is
  // left.
  EXPECT_EQ(text.Text(), u"");
  EXPECT_EQ(text.records.at(0).group, HostFieldKind::kPageNumber);
}

TEST(TextBoxes, ADamagedPictureInOneCostsOnlyThatPicture) {
  // The frame is built before the document; the picture proves damaged only there.
  const Docx package = Body(TextBox("<w:p>" + TextRun("in") + InlineRun(Picture()) + "</w:p>"))
                           .Image("img", "png", AsBytes(kPngBytes));
  const Bytes intact = package.Save();
  // Raising the stored checksum by one leaves the picture's bytes as they are, but they no longer
  // match it when the entry is read.
  const Bytes damaged =
      WithEntryChanged(intact, "word/media/img.png", [](zip::EntryFields& entry) { ++entry.crc; });
  for (const ByteView source : {ByteView(intact), ByteView(damaged)}) {
    const Imported imported = TryImport(source);
    ASSERT_EQ(imported.result, QV_OK);
    const HostDocumentView frame = FrameIn(*imported.blocks.At(0));
    EXPECT_EQ(ImportedBlock(*frame.blocks.At(0)).Text(), u"in\1");
    const HostPicturePart picture = HostPicturePart::Read(frame.blocks.At(0)->objects.at(0).payload.View());
    EXPECT_EQ(picture.format, source.data() == damaged.data() ? "wmf" : "png");
  }
}

TEST(TextBoxes, AnEmptyOneIsAFrameOnlyWhenItsShapeIsMeantForText) {
  EXPECT_EQ(Import(Body(TextBox("<w:p/>"))).blocks.At(0)->anchoredObjects.size(), 1u);
  EXPECT_THAT(Import(Body(TextBox("<w:p/>", "v:oval"))).blocks.At(0)->anchoredObjects, IsEmpty());
}

TEST(TextBoxes, OneInsideAnotherGivesItsTextAndRangesToTheOuterOne) {
  const std::string inner =
      "<w:bookmarkStart w:id='1' w:name='in'/>" + TextParagraph("inner") + "<w:bookmarkEnd w:id='1'/>";
  const Imported imported = Import(Body(TextBox(TextBox(inner) + TextParagraph("outer"))));
  const HostDocumentView frame = FrameIn(*imported.blocks.At(0));
  ASSERT_EQ(frame.blocks.Count(), 2u);
  // The inner box leaves no object behind: its anchor text stays in the first block and its
  // content follows as a second one.
  EXPECT_EQ(ImportedBlock(*frame.blocks.At(0)).Text(), u"anchor\nouter");
  EXPECT_EQ(ImportedBlock(*frame.blocks.At(1)).Text(), u"inner");
  EXPECT_THAT(frame.blocks.At(0)->anchoredObjects, IsEmpty());
  ASSERT_EQ(frame.docData->ranges.size(), 1u);
  // Range positions run on through the blocks of a frame, so the start of the inner text equals
  // the length of the first block.
  EXPECT_EQ(frame.docData->ranges[0].start, frame.blocks.At(0)->Length());
  EXPECT_EQ(frame.docData->strings.Get(frame.docData->ranges[0].name), u"in");
}

}  // namespace
}  // namespace nq::test
