/*
 * Builds small host documents with fields on their text, exports them and compares the runs and
 * marks that come out. A field is a range of runs tied to a record by its id, and the record's
 * payload decides the instruction. One group of tests checks the wording of instructions, and
 * another checks that begin, separate and end stay balanced across blocks, revisions and broken
 * payloads. Most fields that cannot be written leave their text behind, but an empty instruction
 * fails the whole export.
 */
#include <gmock/gmock.h>

#include "hostdoc/fields/field_payloads.h"
#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

Bytes Tokens(const std::vector<std::u16string>& tokens) { return WriteFieldTokens(tokens); }

// The field covers all of the text, so any text outside the marks points to a wrong range. The
// document's path matters only to links, which are written relative to its folder where that is
// possible.
Exported ExportField(HostFieldKind kind, Bytes payload, uint32_t value = 0) {
  HostDocument document(u"shown");
  document.data.path = uR"(C:\docs\sub\)";
  document.Block().AddField(u"shown", kind, std::move(payload), value);
  return Export(document);
}

TEST(Fields, AFieldWrapsItsShownText) {
  // The value packs the numbering style and a number into 32 bits; the style is what selects the
  // ROMAN switch.
  const uint32_t upperRoman = PageFieldValue{HostNumberingKind::kUpperRoman, 1}.Pack();
  EXPECT_EQ(Content(ExportField(HostFieldKind::kPageNumber, {}, upperRoman).Body()),
            R"(p(r(fldChar[begin]) r(instrText' PAGE \* ROMAN \* MERGEFORMAT ') r(fldChar[separate]) )"
            "r(t'shown') r(fldChar[end]))");
}

TEST(Fields, EachKindHasItsInstruction) {
  using Kind = HostFieldKind;
  const std::tuple<Kind, Bytes, std::string> cases[] = {
      {Kind::kExternalLink, WriteFieldText(uR"(C:\docs\other\x.doc)"), R"( HYPERLINK "..\\other\\x.doc" )"},
      {Kind::kExternalLink, WriteFieldText(uR"(D:\x.doc)"), R"( HYPERLINK "D:\\x.doc" )"},
      {Kind::kExternalLink, WriteFieldText(u"http://a/b?c#d"), R"( HYPERLINK "http://a/b?c" \l "d" )"},
      {Kind::kExternalLink, WriteFieldText(u"#here"), R"( HYPERLINK \l "here" )"},
      {Kind::kInternalLink, WriteFieldText(uR"(a" \o "b)"), R"( HYPERLINK \l "a\" \\o \"b" )"},
      {Kind::kPageCount, {}, R"( NUMPAGES \* Arabic \* MERGEFORMAT )"},
      {Kind::kStored, Tokens({u" date", uR"(\@ "d MMM")"}), R"( DATE \@ "d MMM" )"},
      {Kind::kStored, Tokens({u"Novel", u"x"}), " Novel x "},
      {Kind::kInstruction, WriteFieldText(u" SEQ Figure"), " SEQ Figure "},
  };
  for (const auto& [kind, payload, instruction] : cases) {
    EXPECT_THAT(Texts(ExportField(kind, payload).Body(), "instrText"), ElementsAre(instruction));
  }
}

TEST(Fields, TheMarksOfFieldsInsideAnInstructionAreWrittenBalanced) {
  // The characters 0x13, 0x14 and 0x15 begin, separate and end a field. The leading end and
  // separator belong to no open field and are dropped, as is the second separator of the inner
  // field. That field is never closed in the text, so its end is added after w, before the outer
  // separator.
  const Exported exported = ExportField(HostFieldKind::kStored, Tokens({u"IF", u"\x15\x14x\x13y\x14z\x14w"}));
  EXPECT_EQ(Content(exported.Body()),
            "p(r(fldChar[begin]) r(instrText' IF ') r(instrText'x') r(fldChar[begin]) r(instrText'y') "
            "r(fldChar[separate]) r(instrText'z') r(instrText'w ') r(fldChar[end]) r(fldChar[separate]) "
            "r(t'shown') r(fldChar[end]))");
}

TEST(Fields, AFieldThatCannotBeWrittenLeavesItsText) {
  using Kind = HostFieldKind;
  // These payloads are empty, too short, of a kind that is not written, or without a target: a
  // lone # has neither a file nor a place. The text must survive without any marks.
  const std::pair<Kind, Bytes> cases[] = {
      {Kind::kExternalLink, WriteFieldText(u"#")},
      {Kind::kInternalLink, {}},
      {Kind::kBookmark, WriteFieldText(u"")},
      {Kind::kStored, Tokens({u"EMBED", u"x"})},
      {Kind::kStored, {}},
      {Kind::kStored, WriteFieldText(u"A")},  // two characters: too short to be an instruction
      {Kind::kInstruction, {'x', 0}},
      {static_cast<Kind>(12), {}},
  };
  for (const auto& [kind, payload] : cases) {
    EXPECT_EQ(Content(ExportField(kind, payload).Body()), "p(r(t'shown'))");
  }

  HostDocument withoutRecord(u"shown");
  withoutRecord.Block().AddField(u"shown", Kind::kStored);
  // The run still carries the field's id, but no record answers to it any more.
  withoutRecord.Block().records.clear();
  EXPECT_EQ(Content(Export(withoutRecord).Body()), "p(r(t'shown'))");
}

TEST(Fields, AnEmptyInstructionFailsTheExport) {
  HostDocument document(u"shown");
  document.Block().AddField(u"shown", HostFieldKind::kInstruction, WriteFieldText(u""));
  // Unlike the cases above, this is an error for the whole document and does not fall back to the
  // plain text.
  EXPECT_EQ(ExportResult(document), QV_FAILURE);
}

TEST(Fields, ABookmarkFieldBecomesABookmark) {
  EXPECT_EQ(Content(ExportField(HostFieldKind::kBookmark, WriteFieldText(u"Here")).Body()),
            "p(r bookmarkStart[Here] r(t'shown') bookmarkEnd)");
}

TEST(Fields, AnIndexEntryHasNoTextAndNoResult) {
  HostDocument document(u"ab");
  TestBlock& block = document.Block();
  // A field without shown text needs a run of length zero. It is copied from the run of b and put
  // in front of it, at index 1, and id 1 ties it to the record added below.
  BlockRun entry = block.OwnRun(u"b");
  entry.length = 0;
  entry.field.id = 1;
  entry.field.kind = HostFieldKind::kStored;
  block.runs.insert(block.runs.begin() + 1, entry);
  block.records.push_back({1, HostFieldKind::kStored, 0, Tokens({u"XE", u"word"})});
  // Without a result there is no separator either, only begin, instruction and end.
  EXPECT_EQ(Content(Export(document).Body()),
            "p(r(t'a') r(fldChar[begin]) r(instrText' XE word ') r(fldChar[end]) r(t'b'))");
}

TEST(Fields, AFieldAcrossBlocksBeginsAndEndsOnce) {
  HostDocument document(u"one\n");
  // The two QUOTE fields are added separately but have the same kind and instruction and meet at
  // the block border, so they count as one. TIME differs and gets a full set of marks.
  document.Block().AddField(u"one\n", HostFieldKind::kInstruction, WriteFieldText(u"QUOTE"));
  document.AddBlock(u"two three").AddField(u"two", HostFieldKind::kInstruction, WriteFieldText(u"QUOTE"));
  document.Block(1).AddField(u"three", HostFieldKind::kStored, Tokens({u"TIME"}));
  const Exported exported = Export(document);
  EXPECT_THAT(Values(Find(exported.Body(), "p", 0), "fldChar", "fldCharType"),
              ElementsAre("begin", "separate"));
  EXPECT_THAT(Values(Find(exported.Body(), "p", 1), "fldChar", "fldCharType"),
              ElementsAre("end", "begin", "separate", "end"));
}

TEST(Fields, ADeletedFieldIsDeletedFromBeginToEnd) {
  HostDocument document(u"gone new");
  // The field and the deletion cover the same range. Every mark and the instruction need their own
  // w:del, for otherwise rejecting or accepting the change would leave part of a field behind.
  document.Block().AddField(u"gone", HostFieldKind::kStored, Tokens({u"TIME"}));
  document.Block().AddRevision(u"gone", HostRevisionKind::kDeletion, u"A");
  document.Block().AddRevision(u" new", HostRevisionKind::kInsertion, u"B");
  EXPECT_EQ(Content(Export(document).Body()),
            "p(del[A](r(fldChar[begin])) del[A](r(delInstrText' TIME ')) del[A](r(fldChar[separate])) "
            "del[A](r(delText'gone')) del[A](r(fldChar[end])) ins[B](r(t' new')))");
}

TEST(Fields, AFieldEndsInItsOwnLookSoThatACheckBoxKeepsItOverRoundTrips) {
  const auto bold = [](const std::string& content) {
    return "<w:r><w:rPr><w:b/></w:rPr>" + content + "</w:r>";
  };
  // A check box shows no result text, so its look can be kept only by its marks and its
  // instruction.
  const std::string checkBox =
      bold(
          "<w:fldChar w:fldCharType='begin'><w:ffData><w:checkBox><w:sizeAuto/></w:checkBox></w:ffData>"
          "</w:fldChar>") +
      bold("<w:instrText> FORMCHECKBOX </w:instrText>") + bold("<w:fldChar w:fldCharType='end'/>");
  const auto looks = [](const Exported& exported) {
    std::vector<std::string> runs;
    for (const xml::Node run : FindAll(exported.Body(), "p/r")) {
      const std::vector<std::string> marks = Values(run, "fldChar", "fldCharType");
      const std::vector<std::string> weight = Values(run, "rPr/b");
      // Bold that is written as off counts as not bold, because the exporter may state it
      // explicitly.
      runs.push_back((marks.empty() ? "text" : marks[0]) +
                     (weight.empty() || weight[0] == "off" ? "" : " bold"));
    }
    return runs;
  };
  const Exported once = RoundTrip(Body("<w:p>" + checkBox + checkBox + TextRun("plain") + "</w:p>"));
  // The end mark of the second box stands directly before plain text and must still be bold. If it
  // took the look of what follows, the box would lose part of its format with each trip.
  EXPECT_THAT(looks(once), ElementsAre("begin bold", "text bold", "end bold", "begin bold", "text bold",
                                       "end bold", "text"));
  EXPECT_EQ(looks(RoundTrip(once)), looks(once));
}

}  // namespace
}  // namespace nq::test
