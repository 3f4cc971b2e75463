/*
 * Checks how widths and border widths become twips, by parsing a one-element part from an
 * attribute string and handing that element to the reader under test.
 */
#include <gtest/gtest.h>

#include "import/format/borders.h"
#include "import/format/width.h"
#include "import/sax/element.h"
#include "support/docx.h"

namespace nq::test {
namespace {

template <class Reader>
auto ReadAttributes(const std::string& attributes, Reader read) {
  const ParsedPart part(AsBytes(XmlPart("w:tblPr", "<w:top " + attributes + "/>")));
  return read(*part.Root().Children().begin());
}

// A plain `pct` number counts fiftieths of a percent, so 2500 of 9000 gives 4500. A result past
// the range is held at INT32_MAX.
TEST(Widths, ResolveAgainstWhatIsAvailable) {
  const std::pair<std::string, int32_t> cases[] = {
      {R"(w:type="pct" w:w="2500")", 4500},
      {R"(w:type="pct" w:w="50%")", 4500},
      {R"(w:w="1in")", 1440},
      {R"(w:type="dxa" w:w="50%")", 0},
      {R"(w:type="auto" w:w="300")", 0},
      {R"(w:type="pct" w:w="2000000000")", INT32_MAX},
  };
  for (const auto& [attributes, twips] : cases) {
    EXPECT_EQ(WidthToTwips(ReadAttributes(attributes, ReadWidth), 9000), twips) << attributes;
  }
}

// Sizes are eighths of a point: 4 makes 10 twips, which `triple` counts three times. Art borders
// such as `apples` are in points here, so 12 makes 240.
TEST(Borders, WidthCountsEveryLine) {
  const std::pair<std::string, uint32_t> cases[] = {
      {R"(w:val="single" w:sz="4")", 10}, {R"(w:val="single")", 5},
      {R"(w:val="double")", 10},          {R"(w:val="thick" w:sz="4")", 20},
      {R"(w:val="triple" w:sz="4")", 30}, {R"(w:val="apples" w:sz="12")", 240},
      {R"(w:val="unknown" w:sz="4")", 0},
  };
  for (const auto& [attributes, twips] : cases) {
    EXPECT_EQ(BorderWidthToTwips(ReadAttributes(attributes, ReadBorder), ArtBorderUnit::kPoints), twips)
        << attributes;
  }
}

}  // namespace
}  // namespace nq::test
