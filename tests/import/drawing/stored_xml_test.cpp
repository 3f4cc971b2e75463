// The readers dissolve groups and make fills solid, so no document shows how those are stored.
#include "import/drawing/stored_xml.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "import/ooxml/shape_reader.h"
#include "support/docx.h"
#include "support/drawings.h"

namespace nq::test {
namespace {

using ::testing::HasSubstr;

// WriteShapeXml leaves its result in the object's controlXml, so the frame needs a shape object as
// well as a group. The group holds nothing but the properties given here.
DrawingFrame GroupFrame(const std::string& properties) {
  DrawingFrame frame{std::make_shared<CFIShape>()};
  frame.group = std::make_unique<ooxml::CT_WordprocessingGroup>();
  const ParsedPart part(AsBytes(XmlPart("wpg:grpSpPr", properties)));
  frame.group->grpSpPr = ooxml::ReadGroupShapeProperties(part.Root(), Theme());
  return frame;
}

TEST(StoredXml, HoldsNestedGroupsWithTheirFills) {
  const std::string gradient =
      "<a:gradFill flip='x' rotWithShape='0'><a:gsLst><a:gs pos='5'><a:srgbClr "
      "val='010203'/></a:gs></a:gsLst>"
      "<a:path path='rect'><a:fillToRect l='1' t='0' r='0' b='0'/></a:path></a:gradFill>";
  const std::string pattern =
      "<a:pattFill prst='weave'><a:bgClr><a:srgbClr val='040506'/></a:bgClr></a:pattFill>";
  const Box moved{.x = 1};
  DrawingFrame group = GroupFrame(Transform(moved, moved) + gradient);
  group.members.push_back(GroupFrame(Transform(moved, moved) + pattern));
  // A member with a picture and no group; the expected XML has no trace of it.
  group.members.emplace_back().picture = std::make_unique<ooxml::CT_Picture>();

  WriteShapeXml(group);
  std::string xml(AsChars(group.object->controlXml));
  // The expected literals use single quotes, so the written double quotes have to match them.
  std::replace(xml.begin(), xml.end(), '"', '\'');
  const std::string start = "<wp:wgp><wp:cNvGrpSpPr/><wp:grpSpPr>";
  // The first box of the outer group, with x = 1, is stored as a default Box, while the nested
  // group keeps its own. The two closing wgp tags follow each other directly, which shows that the
  // picture member added no element.
  EXPECT_THAT(xml, HasSubstr(start + Transform({}, moved) + gradient + "</wp:grpSpPr>" + start +
                             Transform(moved, moved) + pattern + "</wp:grpSpPr></wp:wgp></wp:wgp>"));
}

}  // namespace
}  // namespace nq::test
