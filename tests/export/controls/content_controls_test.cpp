/*
 * Sends structured document tags through import and export and compares what is written with short
 * outlines of the XML. Small builders wrap a control around runs, paragraphs, cells or rows, so
 * that one test can cover the levels at which a control may stand. Many tests make two round
 * trips, because the output of the first must also be good input for the second. Controls that
 * cross host blocks are either made by long content or put straight into a host document. The last
 * tests cover form controls and the properties of legacy form fields.
 */
#include <gmock/gmock.h>

#include "hostdoc/fields/field_payloads.h"
#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// With this option form controls are expected as content controls with a new id and no field
// marks.
constexpr uint32_t kFormControls = kUsualOptions | QV_OPTION_HOST_FORM_FIELDS;

// The line breaks and spaces around the properties are deliberate: they become text nodes among
// the children of w:sdtPr, and the reader has to pass over them.
std::string Control(const std::string& properties, const std::string& content) {
  return "<w:sdt>\n <w:sdtPr>\n  " + properties + "\n </w:sdtPr><w:sdtContent>" + content +
         "</w:sdtContent></w:sdt>";
}
std::string Tagged(const std::string& tag, const std::string& content) {
  return Control("<w:tag w:val='" + tag + "'/>", content);
}
std::string InParagraph(const std::string& runs) { return "<w:p>" + runs + "</w:p>"; }
std::string Cell(const std::string& content) { return "<w:tc>" + content + "</w:tc>"; }
std::string Row(const std::string& cells) { return "<w:tr>" + cells + "</w:tr>"; }
// The grid always has two columns, so callers should supply rows of two cells. The empty paragraph
// keeps the table from being the last thing in the body.
std::string Table(const std::string& rows) {
  return "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>" + rows +
         "</w:tbl><w:p/>";
}

/// The properties of a block-level control after two round trips.
std::string Filtered(const std::string& properties) {
  // The second trip reads what the first one wrote, so a property that is lost or changed only on
  // re-import fails here. The empty paragraph keeps the control from taking the whole story.
  const Exported twice = RoundTrip(RoundTrip(Body(Control(properties, TextParagraph("a")) + "<w:p/>")));
  return Outline(Find(twice.Body(), "sdt/sdtPr"));
}

TEST(ContentControls, OnlyKnownPropertiesComeBack) {
  // The tables pair stored properties with those written. An empty tag survives with its empty
  // value, but multiLine, group, a false docPartUnique and a temporary set to 0 leave nothing. An
  // unknown theme name is dropped without harming the valid one beside it, and a change record
  // inside another change record is dropped.
  const std::pair<std::string, std::string> cases[] = {
      {"<w:alias w:val='A'/><w:tag w:val=''/><w:id w:val='7'/><w:text w:multiLine='1'/>",
       "alias[val=A] tag[val=] id[val=7] text"},
      {"<w:picture/><w:group/><w:body/>", "picture"},
      {"<w:temporary w:val='0'/><w:showingPlcHdr w:val='on'/>", "showingPlcHdr"},
      {"<w:docPartObj><w:docPartGallery w:val='Cover'/><w:docPartUnique w:val='false'/></w:docPartObj>",
       "docPartObj(docPartGallery[val=Cover])"},
      {"<w:rPr><w:b w:val='on'/><w:rFonts w:asciiTheme='majorAscii' w:cstheme='x' w:hint='cs'/></w:rPr>",
       "rPr(b[val=true] rFonts[asciiTheme=majorAscii])"},
      {"<w:rPr><w:rPrChange w:id='1'><w:rPr><w:i/><w:rPrChange/></w:rPr></w:rPrChange></w:rPr>",
       "rPr(rPrChange[id=1](rPr(i)))"},
  };
  for (const auto& [stored, written] : cases) EXPECT_EQ(Filtered(stored), written);
}

TEST(ContentControls, PropertiesComeBackInTheSchemasOrder) {
  // Sorting applies to the properties, not to the entries of a list: b stays before a in the
  // drop-down. That case also names two types of control, and only the first is written. Inside
  // w:rPr the change record moves behind the formatting.
  const std::pair<std::string, std::string> cases[] = {
      {"<w:placeholder><w:docPart w:val='P'/></w:placeholder><w:text/><w:id w:val='3'/><w:alias w:val='A'/>"
       "<w:rPr><w:b w:val='on'/></w:rPr>",
       "rPr(b[val=true]) alias[val=A] id[val=3] placeholder(docPart[val=P]) text"},
      {"<w:showingPlcHdr/><w:lock w:val='sdtLocked'/><w:dataBinding w:xpath='/a' w:storeItemID='{1}'/>"
       "<w:tag w:val='T'/>",
       "tag[val=T] lock[val=sdtLocked] showingPlcHdr dataBinding[xpath=/a storeItemID={1}]"},
      {"<w:rPr><w:rPrChange w:id='1'><w:rPr><w:i/></w:rPr></w:rPrChange><w:b w:val='on'/></w:rPr>",
       "rPr(b[val=true] rPrChange[id=1](rPr(i)))"},
      {"<w:dropDownList><w:listItem w:value='b'/><w:listItem w:value='a'/></w:dropDownList><w:text/>",
       "dropDownList(listItem[value=b] listItem[value=a])"},
  };
  for (const auto& [stored, written] : cases) EXPECT_EQ(Filtered(stored), written);
}

TEST(ContentControls, ADateKeepsOnlyAFullDateThatWordReads) {
  EXPECT_EQ(Filtered("<w:date w:fullDate='2009-01-02T00:00:00Z'><w:dateFormat w:val='d'/></w:date>"),
            "date[fullDate=2009-01-02T00:00:00Z](dateFormat[val=d])");
  // This date has a year but no month or day. Only the attribute is dropped; the element and its
  // format stay.
  EXPECT_EQ(Filtered("<w:date w:fullDate='2001T00:00:00Z'><w:dateFormat w:val='d'/></w:date>"),
            "date(dateFormat[val=d])");
}

TEST(ContentControls, ABindingOfWord2012KeepsItsAttributes) {
  const std::string binding = "<x:dataBinding xmlns:x='" + std::string(UriOf(Ns::w15)) + "' w:xpath='/a'/>";
  const Exported result = RoundTrip(Body(Control(binding, TextParagraph("a")) + "<w:p/>"));
  // The element is looked up by namespace because its outline would read like that of the older
  // w:dataBinding. Its attributes stay in the main namespace, and the prefix x proves that the
  // reader goes by the URI.
  EXPECT_EQ(Find(result.Body(), "sdt/sdtPr").Child(Ns::w15, El::dataBinding).Get(Ns::w, At::xpath), u"/a");
}

TEST(ContentControls, ABindingGetsTheAttributesThatTheSchemaRequires) {
  // The missing store id is written as an empty attribute, not left out.
  EXPECT_EQ(Filtered("<w:dataBinding w:xpath='/a'/>"), "dataBinding[xpath=/a storeItemID=]");
}

TEST(ContentControls, EachComesBackAtItsLevelAroundItsText) {
  const std::string a = TextParagraph("a");
  const std::string b = TextParagraph("b");
  const std::string plain = TextParagraph("x");
  // Each path names the level at which the control must stand: around runs, paragraphs, a table, a
  // row, a cell, or paragraphs inside a cell. The bold on b keeps the two runs from being alike,
  // so that they stay two texts. The third case is the second without a paragraph after the
  // control.
  const std::pair<std::string, std::string> cases[] = {
      {InParagraph(TextRun("x") + Tagged("t", TextRun("a") + TextRun("b", "<w:b/>")) + TextRun("x")),
       "p/sdt/sdtContent/r/t"},
      {plain + Tagged("t", a + b) + plain, "sdt/sdtContent/p/r/t"},
      {plain + Tagged("t", a + b), "sdt/sdtContent/p/r/t"},
      {Tagged("t", Table(Row(Cell(a) + Cell(b)))) + plain, "sdt/sdtContent/tbl/tr/tc/p/r/t"},
      {Table(Tagged("t", Row(Cell(a) + Cell(b))) + Row(Cell(plain) + Cell(plain))),
       "tbl/sdt/sdtContent/tr/tc/p/r/t"},
      {Table(Row(Cell(plain) + Tagged("t", Cell(a + b)))), "tbl/tr/sdt/sdtContent/tc/p/r/t"},
      {Table(Row(Cell(plain + Tagged("t", a + b)) + Cell(plain))), "tbl/tr/tc/sdt/sdtContent/p/r/t"},
  };
  // The list must match exactly, so an x drawn into the control fails the case just as a lost a or
  // b would.
  for (const auto& [body, path] : cases)
    EXPECT_THAT(Texts(RoundTrip(Body(body)).Body(), path), ElementsAre("a", "b")) << body;
}

TEST(ContentControls, WhatOneHoldsComesBackWithItsOwnFieldsLinksAndControls) {
  // A simple field goes in, but its instruction is expected in w:instrText, the form made of
  // separate runs.
  const std::string citation =
      "<w:fldSimple w:instr='CITATION Doe01 \\l 1033'>" + TextRun("(Doe)") + "</w:fldSimple>";
  const std::string title =
      "<w:tag w:val='Title'/><w:dataBinding w:xpath='/title' w:storeItemID='{1}'/><w:text/>";
  // Two controls at run level sit inside a block control here, each in a paragraph of its own, so
  // the inner ones must be found under w:p.
  const std::string cover = Control(
      "<w:docPartObj><w:docPartGallery w:val='Cover Pages'/></w:docPartObj>",
      InParagraph(Control(title, TextRun("My title"))) + InParagraph(Tagged("Author", TextRun("Me"))));
  const std::string body =
      Control("<w:citation/>", InParagraph(citation)) +
      Control("", InParagraph("<w:hyperlink r:id='l'>" + TextRun("web") + "</w:hyperlink>")) + cover +
      "<w:p/>";
  // The link is stored as a relationship id. On the way out its address must be resolved and
  // written into a HYPERLINK instruction.
  const Exported result = RoundTrip(Body(body).ExternalLink("l", "hyperlink", "http://a.example/"));
  const xml::Node document = result.Body();
  EXPECT_THAT(Texts(document, "instrText"),
              ElementsAre(HasSubstr("CITATION Doe01"), HasSubstr("HYPERLINK \"http://a.example/\"")));
  EXPECT_THAT(Values(document, "sdt/sdtPr/tag"), ElementsAre("Title", "Author"));
  EXPECT_EQ(Outline(Find(document, "sdt/sdtPr")),
            "tag[val=Title] dataBinding[xpath=/title storeItemID={1}] text");
  EXPECT_THAT(Texts(document, "p/sdt/sdtContent/r/t"), ElementsAre("My title", "Me"));
}

TEST(ContentControls, OneThatIsAllTheContentOfAnotherComesBackInsideIt) {
  const std::string a = TextParagraph("a");
  // Outer and inner cover exactly the same content, so their extent cannot tell which one is
  // outside. Only a kept order of nesting gives the right path after two trips.
  const std::pair<std::string, std::string> cases[] = {
      {InParagraph(Tagged("outer", Tagged("inner", TextRun("a")))), "p/sdt/sdtContent/sdt/sdtContent/r/t"},
      {Tagged("outer", Tagged("inner", a)), "sdt/sdtContent/sdt/sdtContent/p/r/t"},
      {Table(Tagged("outer", Tagged("inner", Row(Cell(a) + Cell(a))))),
       "tbl/sdt/sdtContent/sdt/sdtContent/tr/tc/p/r/t"},
      {Table(Row(Tagged("outer", Tagged("inner", Cell(a))) + Cell(a))),
       "tr/sdt/sdtContent/sdt/sdtContent/tc/p/r/t"},
  };
  for (const auto& [body, path] : cases) {
    const Exported result = RoundTrip(RoundTrip(Body(body + "<w:p/>")));
    // The tags are listed in document order, so outer must come first.
    EXPECT_THAT(Values(result.Body(), "sdt/sdtPr/tag"), ElementsAre("outer", "inner")) << body;
    // A row-level control holds two cells and yields the text twice, hence a test for presence and
    // not for an exact list.
    EXPECT_THAT(Texts(result.Body(), path), testing::Contains("a")) << body;
  }
}

// The run properties of w:sdtPr are the format of text that replaces the placeholder; the placeholder shown
// until then is drawn in the format of its own runs.
TEST(ContentControls, AShownPlaceholderKeepsTheFormatOfItsRunsAndTheControlItsFormatForNewText) {
  // The control's own format is bold at size 48 and the prompt is only italic, so either format
  // leaking into the other is visible.
  const std::string properties = "<w:rPr><w:b/><w:sz w:val='48'/></w:rPr><w:showingPlcHdr/>";
  const std::string prompt = TextRun("Click", "<w:i/>");
  const std::string plain = TextParagraph("x");
  const std::pair<std::string, std::string> cases[] = {
      {InParagraph(TextRun("x") + Control(properties, prompt)), "p/sdt/sdtContent/r"},
      {Control(properties, InParagraph(prompt)) + plain, "sdt/sdtContent/p/r"},
      {Table(Row(Cell(plain) + Control(properties, Cell(InParagraph(prompt))))), "tr/sdt/sdtContent/tc/p/r"},
  };
  for (const auto& [body, run] : cases) {
    const Exported result = RoundTrip(Body(body));
    EXPECT_THAT(Texts(result.Body(), run + "/t"), ElementsAre("Click")) << body;
    // Bold must be switched off explicitly and the size given as 20, the size of the run itself,
    // while 48 stays with the control. The spaces around i keep it from matching a letter within
    // another name.
    EXPECT_THAT(Outline(Find(result.Body(), run + "/rPr")),
                testing::AllOf(HasSubstr("b[val=off]"), HasSubstr(" i "), HasSubstr("sz[val=20]")))
        << body;
    EXPECT_THAT(Outline(Find(result.Body(), "sdt/sdtPr/rPr")), HasSubstr("sz[val=48]")) << body;
  }
}

TEST(ContentControls, OneWithoutPropertiesDoesNotStopTheNext) {
  const std::string next =
      Control("<w:alias w:val='A'/><w:tag w:val='next'/><w:id w:val='7'/><w:text w:multiLine='1'/>",
              TextParagraph("b"));
  const Exported once = RoundTrip(
      Body("<w:sdt><w:sdtContent>" + TextParagraph("a") + "</w:sdtContent></w:sdt>" + next + "<w:p/>"));
  const Exported twice = RoundTrip(once);
  for (const Exported* result : {&once, &twice}) {
    // The control without w:sdtPr is not written again, but its paragraph stays, and it must not
    // swallow the control that follows.
    EXPECT_EQ(Content(result->Body()), "p(r(t'a')) sdt(sdtContent(p(r(t'b')))) p");
    EXPECT_EQ(Outline(Find(result->Body(), "sdt/sdtPr")), "alias[val=A] tag[val=next] id[val=7] text");
  }
}

TEST(ContentControls, OneOfTheStrictVocabularyComesBackInTheTransitional) {
  const std::string strict = "xmlns:s='http://purl.oclc.org/ooxml/wordprocessingml/main'";
  // The tag has both s:val and an unqualified val, and it is the value of the unqualified one, u,
  // that comes back.
  const Exported result =
      RoundTrip(Body("<s:sdt " + strict + "><s:sdtPr><s:tag s:val='t' val='u'/></s:sdtPr><s:sdtContent>" +
                     TextParagraph("a") + "</s:sdtContent></s:sdt><w:p/>"));
  EXPECT_EQ(Outline(Find(result.Body(), "sdt/sdtPr")), "tag[val=u]");
  EXPECT_THAT(Texts(result.Body(), "sdt/sdtContent/p/r/t"), ElementsAre("a"));
}

TEST(ContentControls, OneThatSpansHostBlocksStaysOne) {
  std::string paragraphs;
  // Each paragraph has 999 letters and its mark, so the control covers about 60000 characters.
  for (int i = 0; i < 60; ++i) paragraphs += TextParagraph(std::string(999, 'a'));
  const Exported result = RoundTrip(Body(Tagged("long", paragraphs) + TextParagraph("after")));
  EXPECT_EQ(FindAll(result.Body(), "sdt").size(), 1u);
  EXPECT_EQ(FindAll(result.Body(), "sdt/sdtContent/p").size(), 60u);
}

TEST(ContentControls, OneThatTakesTheWholeStoryKeepsItAcrossHostBlocks) {
  std::string paragraphs;
  for (int i = 0; i < 25; ++i) paragraphs += TextParagraph(std::string(999, 'a'));
  // The second host block begins with the table.
  const std::string table =
      "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/></w:tblGrid>" + Row(Cell(TextParagraph("c"))) + "</w:tbl>";
  const Exported once = RoundTrip(Body(Tagged("whole", paragraphs + table + TextParagraph("z"))));
  const Exported twice = RoundTrip(once);
  for (const Exported* result : {&once, &twice}) {
    EXPECT_EQ(FindAll(result->Body(), "sdt").size(), 1u);
    // The 25 long paragraphs and z make 26; the paragraph in the table cell has another parent and
    // is not counted.
    EXPECT_EQ(FindAll(result->Body(), "sdt/sdtContent/p").size(), 26u);
    // The control closes after z, and an empty paragraph that the source did not have follows it.
    // The second trip must end the same way, without adding another.
    EXPECT_TRUE(Content(result->Body()).ends_with(" tbl(tr(tc(p(r(t'c'))))) p(r(t'z')))) p"));
  }
}

/// A block control that takes all of the first of two host blocks and `inNext` of the second.
Exported ExportControlAcrossBlocks(std::u16string_view next, std::u16string_view inNext) {
  // The stored field consists of a keyword and the control's XML with its properties but no
  // content. The content is whatever text the field covers in the host.
  const std::vector<std::u16string> tokens{
      u"SDTBLOCK",
      u"<w:sdt xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
      u"<w:sdtPr><w:tag w:val='t'/></w:sdtPr></w:sdt>"};
  HostDocument document(u"one\n");
  document.Block().AddField(u"one\n", HostFieldKind::kStored, WriteFieldTokens(tokens));
  // Each block needs a field of its own, since a field is added to one block. Both carry the same
  // tokens and are expected to come out as one control.
  document.AddBlock(next).AddField(inNext, HostFieldKind::kStored, WriteFieldTokens(tokens));
  return Export(document);
}

TEST(ContentControls, OneThatGoesOnIntoTheNextHostBlockStaysOpenWhileItIsABlockThere) {
  // In the second case the field covers the whole paragraph two but not three, so the control goes
  // on into the second block and closes between its paragraphs.
  const std::tuple<std::u16string_view, std::u16string_view, std::string> cases[] = {
      {u"two\nthree", u"two\nthree", "sdt(sdtContent(p(r(t'one')) p(r(t'two')) p(r(t'three'))))"},
      {u"two\nthree", u"two\n", "sdt(sdtContent(p(r(t'one')) p(r(t'two')))) p(r(t'three'))"},
      // Left with runs alone, it ends with the first block, and those runs get no control of their own.
      {u"two three", u"two", "sdt(sdtContent(p(r(t'one')))) p(r(t'two') r(t' three'))"},
  };
  for (const auto& [next, inNext, written] : cases)
    EXPECT_EQ(Content(ExportControlAcrossBlocks(next, inNext).Body()), written) << written;
}

TEST(FormControls, BecomeContentControlsAndNoFields) {
  // An entry without a value gets its displayed text as the value. The ampersand checks that text
  // is unescaped on reading, as A&B must match in the property and in the content. Plain text
  // becomes richText.
  const std::pair<std::string, std::string> cases[] = {
      {"<w:dropDownList><w:listItem w:displayText='A&amp;B'/></w:dropDownList>",
       "dropDownList(listItem[displayText=A&B value=A&B])"},
      {"<w:lock w:val='sdtLocked'/><w:date w:fullDate='2024-05-06T00:00:00Z'><w:dateFormat "
       "w:val='d.M.'/></w:date>",
       "lock[val=sdtLocked] date[fullDate=2024-05-06T00:00:00Z](dateFormat[val=d.M.])"},
      {"<w:text/>", "richText"},
  };
  for (const auto& [source, written] : cases) {
    const Exported result = RoundTrip(Body(InParagraph(Control(source, TextRun("A&amp;B")))), kFormControls);
    EXPECT_EQ(FindAll(result.Body(), "p/sdt").size(), 1u);
    // No source has an id, so the 1 is assigned on the way, afresh for each document.
    EXPECT_EQ(Outline(Find(result.Body(), "p/sdt/sdtPr")), "id[val=1] " + written);
    EXPECT_THAT(Texts(result.Body(), "p/sdt/sdtContent/r/t"), ElementsAre("A&B"));
    EXPECT_THAT(FindAll(result.Body(), "p/r/fldChar"), IsEmpty());
  }
}

TEST(FormFields, TheirPropertiesComeInTheSchemasOrder) {
  // The properties are given out of order or in another form. A checked box comes back as a
  // default of 1, the result of a list moves ahead of its entries, and the type of a text input
  // moves to the front.
  const struct {
    std::string keyword, source, written;
  } cases[] = {
      {"FORMCHECKBOX", "<w:checkBox><w:sizeAuto/><w:checked/></w:checkBox>", "sizeAuto default[val=1]"},
      {"FORMCHECKBOX", "<w:checkBox><w:size w:val='20'/><w:default w:val='1'/></w:checkBox>",
       "size[val=20] default[val=1]"},
      {"FORMDROPDOWN",
       "<w:ddList><w:listEntry w:val='a'/><w:listEntry w:val='b'/><w:result w:val='1'/></w:ddList>",
       "result[val=1] listEntry[val=a] listEntry[val=b]"},
      {"FORMTEXT",
       "<w:textInput><w:format w:val='0'/><w:maxLength w:val='3'/><w:type w:val='number'/></w:textInput>",
       "type[val=number] maxLength[val=3] format[val=0]"},
  };
  for (const auto& [keyword, source, written] : cases) {
    // The field has no separator and therefore no result, so all that can be compared is in the
    // data of its begin mark.
    const Exported result =
        RoundTrip(Body(InParagraph("<w:r><w:fldChar w:fldCharType='begin'><w:ffData>" + source +
                                   "</w:ffData></w:fldChar></w:r><w:r><w:instrText>" + keyword +
                                   "</w:instrText></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>")));
    // The element for the kind of field comes last in w:ffData, behind any general properties, and
    // the outline shows its children.
    EXPECT_EQ(Outline(Find(result.Body(), "p/r/fldChar/ffData").LastChild()), written);
  }
}

}  // namespace
}  // namespace nq::test
