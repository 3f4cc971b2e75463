/*
 * Checks which paragraph properties are written for given host formats. Differences builds a
 * document with one paragraph and one style, lets a test change both formats, exports it and
 * returns an outline of w:pPr. The host's paragraph format is complete in itself, while Word's
 * adds to the style, so the exporter has to write what differs and to switch off what just the
 * style has.
 */
#include <gmock/gmock.h>

#include <functional>

#include "support/export.h"

namespace nq::test {
namespace {

using Change = std::function<void(HostParaFormatEx&)>;

/// What a paragraph's w:pPr says when it and its style are changed so.
std::string Differences(const Change& paragraph, const Change& style = {}) {
  HostDocument document(u"text");
  document.AddSection();
  document.AddStyle(u"[Normal]");
  if (style) style(document.data.styles[0].paragraph);
  paragraph(document.Block().OwnFormat(u"text"));
  const Exported exported = Export(document);
  const xml::Node pPr = Find(exported.Body(), "pPr");
  // The link to the style is there in each case, so it is taken out to keep the expected outlines
  // to the differences.
  Find(pPr, "pStyle").Remove();
  return Outline(pPr);
}

void Unchanged(HostParaFormatEx&) {}

TEST(ParagraphProps, OnlyDifferencesToTheStyleAreWritten) {
  // Word counts automatic spacing in 240ths of a line, so 150 percent is 150 * 240 / 100 = 360. In
  // twips the default of 100 is taken as it is. A space before of 0xFFFF becomes 0, a negative
  // first line becomes a hanging indent, and outline 12 is held to 8, the last level. Word swaps
  // left and right in a right-to-left paragraph, so left alignment is written as right.
  const std::pair<Change, const char*> cases[] = {
      {Unchanged, ""},
      {[](auto& f) { f.lineSpacing = 150; }, "spacing[line=360 lineRule=auto]"},
      {[](auto& f) { f.lineSpacing = 240, f.lineSpacingInTwips = true; },
       "spacing[line=240 lineRule=atLeast]"},
      {[](auto& f) { f.lineSpacingInTwips = true, f.flags = HostParaFlag::kExactLineSpacing; },
       "spacing[line=100 lineRule=exact]"},
      {[](auto& f) { f.spaceBefore = 0xFFFF, f.spaceAfter = 80; }, "spacing[before=0 after=80]"},
      {[](auto& f) { f.leftIndent = 720, f.firstLineIndent = -360; }, "ind[left=720 hanging=360]"},
      {[](auto& f) { f.outline = 12; }, "outlineLvl[val=8]"},
      {[](auto& f) { f.flags = HostParaFlag::kRightToLeft; }, "bidi jc[val=right]"},
      {[](auto& f) { f.alignment = HostAlignment::kJustified, f.flags = HostParaFlag::kKashida; },
       "jc[val=mediumKashida]"},
      {[](auto& f) { f.numbering.shadingColor = Rgb(0xFF, 0x80, 0x40); },
       "shd[val=clear color=auto fill=FF8040]"},
  };
  for (const auto& [change, expected] : cases) EXPECT_EQ(Differences(change), expected);
}

TEST(ParagraphProps, WhatOnlyTheStyleHasIsTurnedOffInSchemaOrder) {
  const auto style = [](HostParaFormatEx& f) {
    f.flags = {HostParaFlag::kKeepNext, HostParaFlag::kWidowControl};
    f.numbering.kind = HostNumberingKind::kDecimal;
    f.border.flags.Set(HostBorderFlag::kLeft);
    f.tabs[0].position = 500;
    f.outline = 1;
  };
  // Leaving an element out would let the style's value through, so each gets an explicit "off":
  // numId 0 ends the numbering, outline level 9 is plain text. The schema fixes the order of the
  // elements.
  EXPECT_EQ(Differences(Unchanged, style),
            "keepNext[val=off] widowControl[val=off] numPr(ilvl[val=0] numId[val=0]) "
            "pBdr(top[val=none] left[val=none] bottom[val=none] right[val=none] between[val=nil]) "
            "tabs(tab[val=clear pos=500]) ind[left=0 firstLine=0] outlineLvl[val=9]");
}

TEST(ParagraphProps, BorderSizesAreBoundedAndALineBetweenIsWrittenOnlyWhenAsked) {
  EXPECT_EQ(Differences([](auto& f) {
              // Size and space are held to 255 and 31. Without kNoLineBetween the line between
              // paragraphs is written like the others.
              f.border = {{HostBorderFlag::kTop, HostBorderFlag::kDouble}, 700, 700};
            }),
            "pBdr(top[val=double sz=255 space=31 color=auto] left[val=none] bottom[val=none] right[val=none] "
            "between[val=double sz=255 space=31 color=auto])");
  using enum HostBorderFlag;
  const std::string box = Differences([](auto& f) {
    f.border = {{kLeft, kRight, kTop, kBottom, kNoLineBetween}, 2, 0};
  });
  EXPECT_THAT(box, testing::EndsWith("right[val=single sz=1 space=0 color=auto])"));
  // No bottom-only outline is spelt out; the ending shows that no "between" element follows.
  const std::string rule = Differences([](auto& f) { f.border = {{kBottom, kNoLineBetween}, 15, 0}; });
  EXPECT_THAT(rule, testing::EndsWith("right[val=none])"));
}

TEST(ParagraphProps, TabStopsAreMergedWithTheStylesInOrderOfPosition) {
  const auto style = [](HostParaFormatEx& f) { f.tabs[0].position = 100, f.tabs[1].position = 200; };
  const auto paragraph = [](HostParaFormatEx& f) {
    // The stop at 100 equals the style's and is left out, the style's at 200 is cleared, and the
    // one at 400, listed behind the right margin's, is not written. The right margin's position 0
    // becomes 8640, which is a page width of 12240 less 1800 on either side.
    f.tabs = {{{HostTabLeader::kDot, HostTabKind::kCenter, 300},
               {HostTabLeader::kNone, HostTabKind::kLeft, 100},
               {HostTabLeader::kNone, HostTabKind::kRightMargin, 0},
               {HostTabLeader::kNone, HostTabKind::kLeft, 400}}};
  };
  EXPECT_EQ(Differences(paragraph, style),
            "tabs(tab[val=clear pos=200] tab[val=center leader=dot pos=300] tab[val=right pos=8640])");
}

TEST(ParagraphProps, TheStopAtTheRightMarginNeedsNoStyle) {
  HostDocument document(u"text");
  document.AddSection();
  document.Block().OwnFormat(u"text").tabs[0] = {HostTabLeader::kNone, HostTabKind::kRightMargin, 0};
  EXPECT_EQ(Outline(Find(Export(document).Body(), "tabs")), "tab[val=right pos=8640]");
}

}  // namespace
}  // namespace nq::test
