/*
 * Checks how hyperlinks and tables of contents get their targets, and that the targets still fit
 * after export and import. Links come either as w:hyperlink elements, with a relationship or an
 * anchor, or as HYPERLINK fields. LinkTargets reads the targets out of the first block's records
 * in order. The tables of contents are checked for levels, flags and the text they cover, and for
 * links and bookmarks being renamed together.
 */
#include <gmock/gmock.h>

#include "field_support.h"
#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

std::string Link(const std::string& attributes, const std::string& content = TextRun("x")) {
  return "<w:hyperlink " + attributes + ">" + content + "</w:hyperlink>";
}

// The start and end of the bookmark are paired by the id, so each heading in a document needs its
// own.
std::string Heading(const std::string& id, const std::string& bookmark) {
  return InParagraph("<w:bookmarkStart w:id='" + id + "' w:name='" + bookmark + "'/>" + TextRun("heading") +
                     "<w:bookmarkEnd w:id='" + id + "'/>");
}

// Fits only documents in which every record of the first block has a field text, because each
// result is dereferenced directly.
Tokens LinkTargets(const Imported& imported) {
  Tokens targets;
  for (const HostRecord& record : imported.blocks.At(0)->records)
    targets.push_back(*ReadFieldText(record.payload));
  return targets;
}

TEST(Links, OnlyFilePathsLoseTheirEscapes) {
  QV_Parameters parameters = ImportParametersWith();
  // Relative targets are resolved against this folder, so "sub/my%20file.doc" becomes a full path
  // with backslashes and a real blank. Web addresses keep their escapes. The anchor is added
  // behind "#" unless the target already has a fragment of its own, which then wins.
  parameters.documentLocation = u"C:\\docs\\";
  const std::pair<const char*, std::u16string> cases[] = {
      {"http://a.example/%C3%A9?q=a%26b", u"http://a.example/%C3%A9?q=a%26b#top"},
      {"http://a.example/#own", u"http://a.example/#own"},
      {"sub/my%20file.doc", u"C:\\docs\\sub\\my file.doc#top"},
  };
  for (const auto& [target, expected] : cases) {
    const Docx docx =
        Body(InParagraph(Link("r:id='l' w:anchor='top'"))).ExternalLink("l", "hyperlink", target);
    EXPECT_THAT(LinkTargets(Import(docx, parameters)), ElementsAre(expected));
  }
}

TEST(Links, TargetsNameTheSameFileOverThreeRoundTrips) {
  QV_Parameters parameters = ImportParametersWith();
  parameters.documentLocation = u"C:\\docs\\sub\\";
  // Escapes may only go where the name stays the same. "%23" must remain, since a bare "#" would
  // begin a fragment, and "%2520" must too, since "%20" would be read as a blank. "%C3%A9" can be
  // written as the letter itself. Backslashes are doubled inside the instruction, and localhost is
  // dropped from a file address.
  const std::pair<const char*, const char*> cases[] = {
      {"notes%23draft.docx", R"( HYPERLINK "notes%23draft.docx" \l "top" )"},
      {"caf%C3%A9.docx", " HYPERLINK \"caf\u00E9.docx\" \\l \"top\" "},
      {"a%2520b.docx", R"( HYPERLINK "a%2520b.docx" \l "top" )"},
      {"\\\\server\\share\\y.doc", R"( HYPERLINK "\\\\server\\share\\y.doc" \l "top" )"},
      {"file://localhost/Users/a%20b.docx", R"( HYPERLINK "file:///Users/a%20b.docx" \l "top" )"},
  };
  for (const auto& [target, expected] : cases) {
    SCOPED_TRACE(target);
    const Docx docx =
        Body(InParagraph(Link("r:id='l' w:anchor='top'"))).ExternalLink("l", "hyperlink", target);
    Exported exported = Export(Import(docx, parameters));
    // The next round trip happens after each check, so trip 1 looks at the first export. The
    // document location is given to the first import only.
    for (int trip = 1; trip <= 3; ++trip, exported = RoundTrip(exported)) {
      EXPECT_THAT(Texts(exported.Body(), "instrText"), ElementsAre(expected)) << "trip " << trip;
    }
  }
}

// The five cases are an unknown relationship, one that is not of the hyperlink type, an anchor
// without a bookmark, a link without text and a field without a target. All but the fourth leave
// their "x" as plain text.
TEST(Links, WithoutAUsableTargetOrTextThereIsNone) {
  const Docx docx =
      Body(InParagraph(Link("r:id='missing'") + Link("r:id='image'") + Link("w:anchor='_Toc1'") +
                       Link("w:anchor='a'", "") + Field("HYPERLINK", "x")))
          .ExternalLink("image", "image", "http://a.example/");
  EXPECT_EQ(MarkedText(Import(docx).MainStory()), "xxxx\n");
}

// Inside the quotes a doubled backslash stands for one and \" for a quote. Single quotes also
// enclose a target, so the blank in the last one does not end it. With only \l the target is the
// anchor.
TEST(Links, AnInstructionIsUnescapedAndSurvivesRoundTrips) {
  const Docx docx = Body(
      InParagraph(Field(R"(HYPERLINK "C:\\a\\b.doc")", "x") + Field(R"(HYPERLINK "\\\\srv\\s\\x")", "y") +
                  Field(R"(HYPERLINK \l "a \"b\"")", "z") + Field("HYPERLINK 'http://a.example/b c'", "w")));
  EXPECT_THAT(LinkTargets(Import(docx)),
              ElementsAre(u"C:\\a\\b.doc", u"\\\\srv\\s\\x", u"a \"b\"", u"http://a.example/b c"));
  // QV_OPTION_FIELDS alone does not create link records.
  EXPECT_THAT(LinkTargets(Import(docx, QV_OPTION_FIELDS)), testing::IsEmpty());

  const Exported once = RoundTrip(docx);
  EXPECT_EQ(Texts(RoundTrip(once).Body(), "instrText"), Texts(once.Body(), "instrText"));
}

// Naming HYPERLINK makes the host get the link as tokens. The tooltip's quotes and its backslash
// are escaped, so \t stays within the argument of \o and does not become a switch of its own.
TEST(Links, AQuoteInAStoredLinkInjectsNoSwitch) {
  QV_Parameters parameters = ImportParametersWith();
  parameters.fieldNames = u"HYPERLINK\0";
  const Imported imported =
      Import(Body(InParagraph(Link(R"(w:anchor='a' w:tooltip='say "hi" \t x')"))), parameters);
  EXPECT_EQ(TokensOf(imported.MainStory().records.at(0)),
            (Tokens{u"HYPERLINK", uR"(\l "a")", uR"(\o "say \"hi\" \\t x")", uR"(\h)"}));
}

// A range that runs backwards, such as "3-1", falls back to levels 1 to 9, just as a missing \o
// does. The range behind \n has no effect on the levels.
TEST(TableOfContents, SwitchesGiveLevelsAndFlags) {
  const std::tuple<const char*, int, int, int> cases[] = {
      {R"(TOC \o "2-4" \h \z)", 2, 4, 7}, {R"(TOC \o "3-1" \n)", 1, 9, 0}, {R"(TOC \n 1-2 \p "-")", 1, 9, 2}};
  for (const auto& [instruction, first, last, flags] : cases) {
    const HostFieldRecord toc =
        Import(Body(InParagraph(Field(instruction, "x")))).MainStory().fieldRecords.at(0);
    EXPECT_EQ(std::tuple(toc.firstLevel, toc.lastLevel, toc.flags.Bits()), std::tuple(first, last, flags))
        << instruction;
  }
  // A table built from captions with \c gets no such record.
  EXPECT_TRUE(Import(Body(InParagraph(Field(R"(TOC \c "Figure")", "x")))).MainStory().fieldRecords.empty());
}

// The title before the field is found by its style and becomes part of the table's text and its
// name. Targets of _Toc bookmarks are renamed in step, so both tables point to TOC_65537 for
// _Toc7, while "own" keeps its name. The PAGEREF result "1" is just text within its entry.
TEST(TableOfContents, TakesItsHeadingAndEveryLinkStillFindsItsTarget) {
  const Docx docx =
      Body(TextParagraph("Contents", "<w:pStyle w:val='TOCHeading'/>") +
           InParagraph(FieldStart(R"(TOC \h)") +
                       Link("w:anchor='_Toc7'", TextRun("one") + Field("PAGEREF _Toc7", "1")) +
                       Link("w:anchor='_Toc8'")) +
           InParagraph(Link("w:anchor='own'") + FieldChar("end")) + Heading("1", "_Toc7") +
           Heading("2", "_Toc8") + Heading("3", "own") +
           InParagraph(FieldStart(R"(TOC \h)") + Link("w:anchor='_Toc7'") + FieldChar("end")))
          .Styles(
              R"(<w:style w:type="paragraph" w:styleId="TOCHeading"><w:name w:val="TOC Heading"/></w:style>)");
  const Imported imported = Import(docx);
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(story.TextIn(story.fieldRecords.at(0)), u"Contents\none1x\nx");
  EXPECT_EQ(story.strings.Get(story.fieldRecords.at(0).name), u"Contents");
  EXPECT_THAT(LinkTargets(imported), ElementsAre(u"TOC_65537", u"TOC_65538", u"own", u"TOC_65537"));

  const Exported exported = Export(imported);
  // These names must match the renamed link targets, or the exported links would lead nowhere.
  EXPECT_THAT(Values(exported.Body(), "bookmarkStart", "name"), ElementsAre("_Toc65537", "_Toc65538", "own"));
}

// GOTOBUTTON has no separator, so the page number sits in its instruction, where text is normally
// not shown. Here the inner PAGEREF result "12" has to appear all the same.
TEST(TableOfContents, AnOldStyleEntryShowsThePageNumberInsideItsInstruction) {
  const Docx docx =
      Body(InParagraph(FieldStart("TOC") + FieldChar("begin") + Instruction("GOTOBUTTON _Toc1 ") +
                       FieldStart("PAGEREF _Toc1") + Instruction("12") + FieldChar("end") + FieldChar("end") +
                       FieldChar("end")));
  EXPECT_EQ(Import(docx).Text(), u"12\n");
}

}  // namespace
}  // namespace nq::test
