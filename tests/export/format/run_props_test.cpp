/*
 * Checks which run properties are written for a host font record and run record. As with
 * paragraphs, both records are complete, so just their differences to the paragraph style and
 * character style may appear, and a value that the style has but the run lacks is switched off.
 * Tests change the records of one run, export and compare an outline of w:rPr.
 */
#include <gmock/gmock.h>

#include <functional>

#include "support/export.h"

namespace nq::test {
namespace {

std::string PropsOfFirstRun(const HostDocument& document) {
  const Exported exported = Export(document);
  const std::vector<xml::Node> rPr = FindAll(exported.Body(), "r/rPr");
  // Takes the first properties found in the body, so the document should have a single run.
  return rPr.empty() ? "" : Outline(rPr.front());
}

TEST(RunProps, OnlyDifferencesToTheStyleAreWritten) {
  // Font names are compared without regard to case. Weight 600 differs from the style but is not
  // yet bold, so it is written as "off". Heights and raises are divided by 10 and rounded away
  // from zero: 205 gives 21 and -65 gives -7. Word uses the complex-script properties for a
  // right-to-left run, so Hebrew writes those out.
  const std::pair<std::function<void(BlockRun&, HostFontRecord&)>, const char*> cases[] = {
      {[](auto&, auto& font) { font.SetFaceName(u"ARIAL"); }, ""},
      {[](auto&, auto& font) { font.SetFaceName(u"Odd"); },
       "rFonts[ascii=Odd hAnsi=Odd eastAsia=Odd cs=Odd]"},
      {[](auto&, auto& font) { font.weight = 700, font.height = -205; }, "b bCs sz[val=21] szCs[val=21]"},
      {[](auto&, auto& font) { font.weight = 600; }, "b[val=off] bCs[val=off]"},
      {[](auto&, auto& font) { font.underline = HostUnderline::kWordsOnly; }, "u[val=words]"},
      {[](auto&, auto& font) { font.underline = HostUnderline::kWave; }, "u[val=wave]"},
      {[](auto& run, auto&) { run.text = Color{0x004080FF}, run.raise = -65; },
       "color[val=FF8040] position[val=-7]"},
      {[](auto& run, auto&) { run.background = Color{0x01000000}; }, "shd[val=clear color=auto fill=auto]"},
      {[](auto& run, auto&) { run.language = 0x407; }, "lang[val=de-DE eastAsia=de-DE bidi=de-DE]"},
      {[](auto& run, auto&) { run.language = 0x9; }, "lang[val=en eastAsia=en bidi=en]"},
      {[](auto&, auto& font) { font.charset = Charset::kHebrew; },
       "rFonts[ascii=Arial hAnsi=Arial eastAsia=Arial cs=Arial] bCs[val=off] iCs[val=off] szCs[val=24] rtl"},
  };
  for (const auto& [change, expected] : cases) {
    HostDocument document(u"text");
    document.AddStyle(u"[Normal]");
    HostFontRecord& font = document.Block().OwnFont(u"text");
    change(document.Block().OwnRun(u"text"), font);
    EXPECT_EQ(PropsOfFirstRun(document), expected);
  }
}

TEST(RunProps, ACharacterStyleCountsOnlyForTheAttributesThatItSets) {
  HostDocument document(u"text");
  document.AddStyle(u"[Normal]");
  const uint16_t loud = document.AddStyle(u"Loud", HostStyleType::kCharacter);
  HostStyleRecord& style = document.data.styles.back();
  style.font.weight = 700;
  style.font.italic = true;
  // The style's italic is not among its attributes, so it is missing from the style's own
  // properties and the run has to carry it, while bold comes from the style.
  style.attributes = HostStyleAttribute::kWeight;
  HostFontRecord& font = document.Block().OwnFont(u"text");
  font.weight = 700;
  font.italic = true;
  document.Block().OwnRun(u"text").style = loud;

  EXPECT_EQ(PropsOfFirstRun(document), "rStyle[val=Loud] i iCs");
  EXPECT_EQ(Outline(Find(Export(document).Root("word/styles.xml"), "style/rPr", 1)),
            "b bCs rtl[val=off] lang[val=x-none eastAsia=x-none bidi=x-none]");
}

}  // namespace
}  // namespace nq::test
