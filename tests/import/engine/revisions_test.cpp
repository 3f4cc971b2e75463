#include <gmock/gmock.h>

#include "support/export.h"
#include "support/import.h"

namespace nq::test {
namespace {

constexpr auto kInsertion = HostRevisionKind::kInsertion;
constexpr auto kDeletion = HostRevisionKind::kDeletion;

std::string Tracked(const std::string& name, const std::string& content, const std::string& author = "Ann") {
  return "<w:" + name + " w:id='1' w:author='" + author + "' w:date='2020-01-02T03:04:05Z'>" + content +
         "</w:" + name + ">";
}

Imported ImportParagraph(const std::string& content) { return Import(Body("<w:p>" + content + "</w:p>")); }

TEST(Revisions, AnInsertionInsideADeletionIsBoth) {
  const Imported imported =
      ImportParagraph(TextRun("a") + Tracked("del", Tracked("ins", TextRun("b")), "unknown"));
  const ImportedBlock story = imported.MainStory();
  ASSERT_EQ(story.revisions.size(), 2u);
  for (const HostRevisionRecord& revision : story.revisions) {
    EXPECT_EQ(story.TextIn(revision), u"b");
    EXPECT_EQ(revision.author == 0, revision.kind == kDeletion);
    EXPECT_NE(revision.time, 0u);
  }
}

// Read as wall-clock time and written back as such; CTest runs this in a zone with an offset.
TEST(Revisions, TheMomentOfAChangeSurvivesRoundTrips) {
  const Exported once = RoundTrip(Body("<w:p>" + Tracked("ins", TextRun("a")) + "</w:p>"));
  EXPECT_THAT(Values(once.Body(), "ins", "date"), testing::ElementsAre("2020-01-02T03:04:05Z"));
  EXPECT_THAT(Values(RoundTrip(once).Body(), "ins", "date"), testing::ElementsAre("2020-01-02T03:04:05Z"));
}

TEST(Revisions, AnInnerDeletionDoesNotEndTheOuterMove) {
  const std::string moved = TextRun("one ") + Tracked("del", TextRun("two "), "Bob") + TextRun("three");
  EXPECT_EQ(ImportParagraph(Tracked("moveFrom", moved)).MainStory().RevisedText(kDeletion), u"one two three");
}

TEST(Revisions, NeighboursOfOneAuthorAndMomentAreOne) {
  const auto count = [](const std::string& middleAuthor) {
    const std::string outer = Tracked("ins", TextRun("a"));
    return ImportParagraph(outer + Tracked("ins", TextRun("b"), middleAuthor) + outer)
        .MainStory()
        .revisions.size();
  };
  EXPECT_EQ(count("Ann"), 1u);
  EXPECT_EQ(count("Bob"), 3u);
}

TEST(Revisions, OneWithoutAnIdKeepsItsText) {
  EXPECT_EQ(ImportParagraph("<w:ins>" + TextRun("a") + "</w:ins>").MainStory().RevisedText(kInsertion), u"a");
}

TEST(Revisions, ATrackedMarkIsWrittenEvenAtTheEndOfTheStory) {
  const Imported imported =
      Import(Body(TextParagraph("a") + TextParagraph("", "<w:rPr>" + Tracked("moveFrom", "") + "</w:rPr>")));
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(story.Text(), u"a\n\n");
  ASSERT_EQ(story.revisions.size(), 1u);
  EXPECT_EQ(story.revisions[0].start, 2u);
  EXPECT_EQ(story.RevisedText(kDeletion), u"\n");
}

TEST(Revisions, RunsOutsideParagraphsJoinTheNextOne) {
  const auto stray = [](const char* text) { return Tracked("ins", TextRun(text)); };
  const Imported imported =
      Import(Body(stray("1") + "<w:tbl>" + stray("2") + "<w:tr><w:tc>" + TextParagraph("a") + "</w:tc>" +
                  stray("3") + "<w:tc>" + TextParagraph("b") + "</w:tc></w:tr></w:tbl><w:p/>" + stray("4")));
  EXPECT_EQ(imported.Text(), u"12a\n3b\n4");
  EXPECT_EQ(imported.MainStory().RevisedText(kInsertion), u"1234");
}

}  // namespace
}  // namespace nq::test
