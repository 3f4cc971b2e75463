/*
 * Builds small Word documents out of field marks and instruction text, imports them and checks
 * what the host gets for each field. Most cases compare the story's text with braces around its
 * fields; others read the tokens stored in a field's record, or a table cell's type and formula.
 * Several export the import again and look at the instructions written back, since the first trip
 * may normalise them and later ones must not change them. The order of the begin, separate and end
 * marks decides what counts as instruction and what as result, so many inputs break that order on
 * purpose.
 */
#include <gmock/gmock.h>

#include "field_support.h"
#include "support/export.h"

namespace nq::test {
namespace {

// The content goes into a single paragraph, which is why expected texts end with one "\n" when the
// import adds nothing else.
std::string ImportedText(const std::string& content, uint32_t options = kUsualOptions) {
  return MarkedText(Import(Body(InParagraph(content)), options).MainStory());
}

// The reference and the header part are joined by the id "h". Extra section XML lands in the same
// w:sectPr, so it applies to the very section that shows this header.
Docx WithHeader(const std::string& header, const std::string& section = {}) {
  return Body("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/>" + section + "</w:sectPr>")
      .Header("h", header);
}

// A switch and its argument share one token, and switches need no blank before them: "a\h\!" gives
// three tokens. The keyword is put in upper case, and localised or oddly cased format names get
// one spelling, so ARABISCH becomes Arabic, while an unknown one such as odd is kept. A lone
// backslash, and \* or \# without an argument, are dropped. An open quote is closed, and a keyword
// that is no field type becomes a REF to that name.
TEST(Fields, AnInstructionIsStoredAsTokens) {
  const std::pair<const char*, Tokens> cases[] = {
      {R"(DATE \@ "d MMM" \* ARABISCH \*)", {u"DATE", uR"(\@ "d MMM")", uR"(\* Arabic)"}},
      {R"( \ ref a\h\! \# )", {u"REF", u"a", uR"(\h)", uR"(\!)"}},
      {"MyMark", {u"REF", u"MyMark"}},
      {"=1+2", {u"=", u"1+2"}},
      {R"(QUOTE "a \"b\" \\" "" "open)", {u"QUOTE", uR"("a \"b\" \\")", uR"("")", uR"("open")"}},
      {R"(SEQ x \* alphabetisch \* aLpHaBeTiC \* ROMAN \* odd)",
       {u"SEQ", u"x", uR"(\* alphabetic)", uR"(\* alphabetic)", uR"(\* Roman)", uR"(\* odd)"}},
  };
  for (const auto& [instruction, tokens] : cases) {
    // The result "x" matters for the MyMark case: without a result the keyword would stay and no
    // REF would be added.
    const Imported imported = Import(Body(InParagraph(Field(instruction, "x"))));
    EXPECT_EQ(TokensOf(imported.MainStory().records.at(0)), tokens) << instruction;
  }
}

// Word shows nothing of an unknown keyword before fields are updated, and a reference would show an error.
TEST(Fields, AnUnknownKeywordWithoutAResultStaysAsItIs) {
  // MyMark comes twice, first without a result and then with "b". Only the second may turn into a
  // REF.
  const std::string fields =
      Field(R"(t "-")", "") + TextRun("c") + "<w:fldSimple w:instr='MyMark'/>" + Field("MyMark", "b");
  const Imported imported = Import(Body(InParagraph(TextRun("a") + fields)));
  EXPECT_EQ(MarkedText(imported.MainStory()), "a{}c{}{b}\n");
  const std::vector<HostRecord>& records = imported.MainStory().records;
  EXPECT_EQ(TokensOf(records.at(0)), (Tokens{u"t", uR"("-")"}));
  EXPECT_EQ(TokensOf(records.at(1)), (Tokens{u"MyMark"}));
  EXPECT_EQ(TokensOf(records.at(2)), (Tokens{u"REF", u"MyMark"}));
  // The export puts a blank on both sides of an instruction. The REF that was implied in the input
  // is now written out, while the two unknown keywords come back unchanged.
  EXPECT_THAT(Texts(Export(imported).Body(), "instrText"),
              testing::ElementsAre(R"( t "-" )", " MyMark ", " REF MyMark "));
}

// A type that is not kept leaves its result behind as plain text. The usual options keep DATE and
// AUTHOR but not EMBED or SDTRUN, and options of 0 keep none of the four.
TEST(Fields, TheHostChoosesWhichTypesAreKept) {
  const std::string fields = Field("DATE", "a") + "<w:fldSimple w:instr='AUTHOR'>" + TextRun("b") +
                             "</w:fldSimple>" + Field("EMBED x", "c") + Field("SDTRUN x", "d");
  EXPECT_EQ(ImportedText(fields), "{a}{b}cd\n");
  EXPECT_EQ(ImportedText(fields, 0), "abcd\n");

  QV_Parameters parameters = ImportParametersWith();
  // The names are separated by NULs, and the written last \0 together with the literal's own
  // terminator closes the list. Case and blanks around a name don't matter. The list replaces the
  // usual choice, so DATE loses its field; EMBED stays plain text even when named, and an unknown
  // name is ignored.
  parameters.fieldNames = u" author \0EMBED\0nonsense\0";
  EXPECT_EQ(MarkedText(Import(Body(InParagraph(fields)), parameters).MainStory()), "a{b}cd\n");
}

// Marks and instruction text outside a field vanish. A field inside a result is merged into the
// outer one, which gives "{ab}", and one inside an instruction shows nothing of its own. XE stays
// as an empty field, while SET disappears along with its result. In the fifth case the braces
// belong to the link: the DATE begun inside it adds none, and its result "b" behind the link is
// plain text. In the last case the field's end comes inside the link, and the text after the link
// stays outside.
TEST(Fields, NestedStrayAndCrossingMarksLeaveOneLevelOfFields) {
  const std::string end = FieldChar("end");
  const std::string link = "<w:hyperlink w:anchor='x'>";
  const std::pair<std::string, const char*> cases[] = {
      {end + FieldChar("separate") + Instruction("a"), "a\n"},
      {FieldStart("IF 1") + Field("DATE", "a") + FieldChar("separate") + TextRun("b") + end, "{ab}\n"},
      {FieldChar("begin") + Instruction("IF ") + Field("DATE", "a") + FieldChar("separate") + TextRun("b") +
           end,
       "{b}\n"},
      {TextRun("a") + Field("XE x", "") + Field("SET x 1", "hidden") + TextRun("b"), "a{}b\n"},
      {link + TextRun("a") + FieldStart("DATE") + "</w:hyperlink>" + TextRun("b") + end + TextRun("c"),
       "{a}bc\n"},
      {FieldStart("DATE") + link + TextRun("a") + end + "</w:hyperlink>" + TextRun("b"), "{a}b\n"},
  };
  for (const auto& [content, expected] : cases) EXPECT_EQ(ImportedText(content), expected);
}

/// A field as Word writes it inside another's instruction: its result is instruction text too.
std::string InnerFieldOf(const std::string& instruction, const std::string& result) {
  // The instruction is taken as finished runs, unlike in Field, so that it can hold another inner
  // field. The IF inside an IF below is built that way.
  return FieldChar("begin") + instruction + FieldChar("separate") + Instruction(result) + FieldChar("end");
}
// For the common case of an instruction that is plain text and holds no further field.
std::string InnerField(const std::string& instruction, const std::string& result) {
  return InnerFieldOf(Instruction(instruction), result);
}

// Before the separator, a missing end closes the field at its paragraph, and text runs or nested
// results found in the instruction are not shown. After the separator the result runs on to the
// end of the story, so the closing brace comes behind the last line break: "{a\nb\n}".
TEST(Fields, OneWithoutAnEndEndsWithItsInstructionsParagraphOrWithTheStory) {
  const std::string begin = FieldChar("begin");
  const std::pair<std::string, const char*> cases[] = {
      {InParagraph(TextRun("a") + begin + Instruction("DATE")) + TextParagraph("b"), "a{}\nb\n"},
      {InParagraph(begin + Instruction("AUTHOR") + TextRun("in the instruction")) + TextParagraph("b"),
       "{}\nb\n"},
      {InParagraph(FieldStart("DATE") + TextRun("a")) + TextParagraph("b"), "{a\nb\n}"},
      {InParagraph(begin + Instruction("DATE") + Field("AUTHOR", "x")) + TextParagraph("b"), "{}\nb\n"},
      // An instruction may go on in the next paragraph, when its end comes.
      {InParagraph(begin + Instruction("IF 1 = 1 \"a")) +
           InParagraph(Instruction("b\"") + FieldChar("separate") + TextRun("a") + FieldChar("end")) +
           TextParagraph("b"),
       "{a}\nb\n"},
  };
  for (const auto& [content, expected] : cases) {
    // Each case brings its own paragraphs, so the content goes straight into the body.
    EXPECT_EQ(MarkedText(Import(Body(content)).MainStory()), expected) << content;
  }
}

// The characters 0x13, 0x14 and 0x15 stand for the begin, separate and end marks of the inner
// field. Between them neither blanks nor quotes split the token, and nothing is normalised:
// ALPHABETIC keeps its capitals here, though it would not in the outer instruction. A w:fldSimple
// gives the same marks as a field of separate runs.
TEST(Fields, AFieldInsideAnInstructionStaysInItsToken) {
  // The literal has to stay split after \x14. A hex escape takes in all hex digits that follow, so
  // "\x14F" would be the single character U+014F.
  const std::u16string gender =
      u"\x13 MERGEFIELD Gender \x14"
      u"F\x15";
  const std::pair<std::string, Tokens> cases[] = {
      {Instruction("IF ") + InnerField(" MERGEFIELD Gender ", "F") + Instruction(R"( = "F" "Madam" "Sir")"),
       {u"IF", gender, u"=", uR"("F")", uR"("Madam")", uR"("Sir")"}},
      {Instruction(" =2*") + InnerField("REF n", "21"),
       {u"=",
        u"2*\x13REF n\x14"
        u"21\x15"}},
      {Instruction(R"(TC ")") + InnerField(R"(SEQ a \* ALPHABETIC)", "A") + Instruction("-") +
           "<w:fldSimple w:instr='SEQ b'>" + Instruction("1") + "</w:fldSimple>" + Instruction(R"(")"),
       {u"TC",
        u"\"\x13SEQ a \\* ALPHABETIC\x14"
        u"A\x15-\x13SEQ b\x14"
        u"1\x15\""}},
      {Instruction("IF ") +
           InnerFieldOf(Instruction("IF ") + InnerField("MERGEFIELD a", "x") + Instruction(R"( = x "y" "z")"),
                        "y") +
           Instruction(R"( = "y" "ok")"),
       {u"IF", u"\x13IF \x13MERGEFIELD a\x14x\x15 = x \"y\" \"z\"\x14y\x15", u"=", uR"("y")", uR"("ok")"}},
  };
  for (const auto& [instruction, tokens] : cases) {
    // Only the outer result is a text run. The inner results are instruction text and must not
    // show up between the braces.
    const Imported imported = Import(Body(InParagraph(
        FieldChar("begin") + instruction + FieldChar("separate") + TextRun("shown") + FieldChar("end"))));
    EXPECT_EQ(MarkedText(imported.MainStory()), "{shown}\n");
    EXPECT_EQ(TokensOf(imported.MainStory().records.at(0)), tokens);
  }
}

TEST(Fields, AFieldInsideAnInstructionGoesBackToWordAsANestedField) {
  const Docx docx = Body(InParagraph(
      FieldChar("begin") + Instruction("IF ") + InnerField(" MERGEFIELD Gender ", "F") +
      Instruction(R"( = "F" "Madam" "Sir")") + FieldChar("separate") + TextRun("Madam") + FieldChar("end")));
  const Exported exported = RoundTrip(docx);
  // The outer instruction gets a blank at its start and its end, while the pieces around the inner
  // field keep theirs. The inner result must come back as instrText and not as t, because it is
  // still part of the IF.
  EXPECT_EQ(Content(Find(exported.Body(), "p")),
            R"(r(fldChar[begin]) r(instrText' IF ') r(fldChar[begin]) r(instrText' MERGEFIELD Gender ') )"
            R"(r(fldChar[separate]) r(instrText'F') r(fldChar[end]) r(instrText' = "F" "Madam" "Sir" ') )"
            R"(r(fldChar[separate]) r(t'Madam') r(fldChar[end]))");
  // The second trip is compared with the first export and not with the input, since the first trip
  // already adds blanks. Relationship numbers are left out of the comparison.
  EXPECT_EQ(PartsWithoutRelationshipNumbers(RoundTrip(exported).package),
            PartsWithoutRelationshipNumbers(exported.package));
}

TEST(Fields, WhatTheHostMakesOfAFieldIsWhatWordShowsOfTheFieldsInside) {
  const Imported link =
      Import(Body(InParagraph(FieldChar("begin") + Instruction(R"(HYPERLINK ")") +
                              InnerField("MERGEFIELD site", "https://a.example/") + Instruction(R"(")") +
                              FieldChar("separate") + TextRun("site") + FieldChar("end"))));
  // The inner field's marks and instruction are gone from the target and only its result is left,
  // without the quotes around it.
  EXPECT_EQ(ReadFieldText(link.MainStory().records.at(0).payload), u"https://a.example/");

  // Nor can it calculate a cell with such a formula, which stays a field.
  const Imported cell =
      Import(Body("<w:tbl><w:tr><w:tc>" +
                  InParagraph(FieldChar("begin") + Instruction("=2*") + InnerField("REF n", "21") +
                              FieldChar("separate") + TextRun("42") + FieldChar("end")) +
                  "</w:tc></w:tr></w:tbl><w:p/>"));
  // A formula without an inner field would make this cell kFormula, as the next test shows.
  EXPECT_EQ(cell.MainStory().tables.at(0).cells.at(0).type, HostCellType::kText);
  EXPECT_EQ(MarkedText(cell.MainStory()), "{42}\n");
}

// The formula moves from the text into the cell record, so the story shows "3.00" without braces.
TEST(Fields, ACellOfOneFormulaBecomesAFormulaCellThatShowsItsResult) {
  const Imported imported =
      Import(Body("<w:tbl><w:tr><w:tc>" + InParagraph(Field(R"(= SUM(ABOVE) \# "0.00")", "3.00")) +
                  "</w:tc></w:tr></w:tbl><w:p/>"));
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(MarkedText(story), "3.00\n");
  const HostCellRecord& cell = story.tables.at(0).cells.at(0);
  EXPECT_EQ(cell.type, HostCellType::kFormula);
  // The equals sign is not part of the stored formula, and the \# switch is split off as the
  // number format, without its quotes.
  EXPECT_EQ(story.strings.Get(cell.formula), u"SUM(ABOVE)");
  EXPECT_EQ(story.strings.Get(cell.numberFormat), u"0.00");

  // Word shows the result until the field is updated.
  const Exported exported = Export(imported);
  EXPECT_EQ(Content(Find(exported.Body(), "tc/p")),
            R"(r(fldChar[begin]) r(instrText' =SUM(ABOVE) \# "0.00" ') r(fldChar[separate]) r(t'3.00') )"
            "r(fldChar[end])");
  // The cell's properties hold the formula and the format as well, next to the field in its
  // paragraph.
  EXPECT_THAT(Outline(Find(exported.Body(), "tcPr")),
              testing::AllOf(testing::HasSubstr("SUM(ABOVE)"), testing::HasSubstr("0.00")));
  const Imported again = TryImport(exported.package);
  EXPECT_EQ(again.MainStory().tables.at(0).cells.at(0).type, HostCellType::kFormula);
  EXPECT_EQ(MarkedText(again.MainStory()), "3.00\n");
}

// The results "iv" and "7" are dropped, since the host works out the numbers itself. What survives
// of the result is its formatting: the bold of "iv" gives weight 700. The right alignment comes
// from the paragraph's frame.
TEST(PageFields, InAHeaderTheHostComputesThemInTheFormatOfTheirResult) {
  const Imported imported = Import(WithHeader(
      "<w:p><w:pPr><w:framePr w:xAlign='right'/></w:pPr>" + FieldStart(R"(PAGE \* roman)") +
      TextRun("iv", "<w:b/>") + FieldChar("end") + TextRun(" of ") + Field("NUMPAGES", "7") + "</w:p>"));
  const ImportedBlock header = imported.Header();
  EXPECT_EQ(MarkedText(header), "{} of {}");
  EXPECT_EQ(header.FontOf(header.runs.at(0)).weight, 700);
  EXPECT_EQ(header.FormatOfText(u"of").alignment, HostAlignment::kRight);
  EXPECT_EQ(header.records.at(0).group, HostFieldKind::kPageNumber);
  EXPECT_EQ(header.records.at(0).value, 0x70001u);
  // MERGEFORMAT is added to both instructions, and NUMPAGES, which had no format switch, gets an
  // explicit Arabic.
  EXPECT_THAT(
      Texts(Export(imported).Root("word/header0001.xml"), "instrText"),
      testing::ElementsAre(R"( PAGE \* roman \* MERGEFORMAT )", R"( NUMPAGES \* Arabic \* MERGEFORMAT )"));
}

TEST(PageFields, WithoutASwitchTheSectionDecides) {
  const Imported imported =
      Import(WithHeader(InParagraph(Field("PAGE", "1")), "<w:pgNumType w:fmt='upperLetter' w:start='3'/>"));
  // The lower half holds the section's start of 3 and the upper half the number format: 5 for
  // upperLetter here, against 7 for \* roman in the test above.
  EXPECT_EQ(imported.Header().records.at(0).value, 0x50003u);
}

// In the main story PAGE is replaced by its result even under the usual options, while NUMPAGES
// stays a field until the options are 0.
TEST(PageFields, ElsewhereTheirResultStays) {
  const std::string content = Field("PAGE", "3") + TextRun(" of ") + Field("NUMPAGES", "7");
  EXPECT_EQ(ImportedText(content), "3 of {7}\n");
  EXPECT_EQ(ImportedText(content, 0), "3 of 7\n");
}

TEST(SymbolFields, BecomeTheirCharacter) {
  const std::pair<const char*, std::u16string_view> cases[] = {
      {R"(SYMBOL 0x20AC \u)", u"\u20AC\n"},
      {R"(SYMBOL 128 \a \h)", u"\u20AC\n"},
      {"SYMBOL 8364", u" \n"},
      {R"(SYMBOL 300 \f "Symbol")", u",\n"},
      {R"(SYMBOL 61623 \f Symbol)", u"\u00B7\n"},
      {"SYMBOL none", u"shown\n"},
  };
  for (const auto& [instruction, text] : cases) {
    EXPECT_EQ(Import(Body(InParagraph(Field(instruction, "shown")))).Text(), text) << instruction;
  }
  const Imported sized = Import(Body(InParagraph(Field(R"(SYMBOL 65 \s 20)", ""))));
  // The \s switch is in points and the height in twentieths of a point with a minus sign: 20 * 20
  // = 400. The character is there although the field has no result.
  EXPECT_EQ(sized.MainStory().FontOfText(u"A").height, -400);
}

}  // namespace
}  // namespace nq::test
