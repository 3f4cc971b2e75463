#include <gmock/gmock.h>

#include "export/objects/host_objects.h"

namespace nq::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

HostObject Drawing(const std::string& content) {
  return Control(HostObjectKind::kDrawing,
                 "\xEF\xBB\xBF<document xmlns='http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing' "
                 "xmlns:a='http://purl.oclc.org/ooxml/drawingml/main'>" +
                     content + "</document>");
}

std::string Shape(const std::string& properties) { return "<wsp><spPr>" + properties + "</spPr></wsp>"; }

TEST(DrawingExport, AShapeIsCopiedWithItsOwnNameAndItsOffsetMovesToTheAnchor) {
  HostDocument document(u"text");
  document.Block().anchoredObjects = {Anchored(Drawing(R"(
      <wsp> <!-- skipped --> <cNvPr id="7" name="Stored" descr="" hidden=""/>
        <spPr>
          <a:xfrm rot=""><a:off x="10" y="20"/><a:ext cx="914700" cy="457400"/></a:xfrm>
          <a:pattFill/> <a:ln w="5" other="1"><a:prstDash val="dashDotDot"/></a:ln>
        </spPr>
        <style/> <bodyPr wrap="none"/>
      </wsp>)")),
                                      Anchored(Picture())};
  document.Block().anchoredObjects[0].header.name = document.Block().strings.Add(u"Star");

  const Exported exported = Export(document);
  const xml::Node choice = Find(exported.Body(), "AlternateContent/Choice");
  EXPECT_EQ(choice.ResolvePrefix(*choice.Get(At::Requires)), Ns::wps);
  EXPECT_THAT(Texts(choice, "posOffset"), ElementsAre("10", "20"));
  EXPECT_EQ(ValueOf(Find(choice, "extent"), "cy"), "457400") << "the host's 720 twips, more finely";
  EXPECT_THAT(Outline(Find(choice, "wsp")),
              ::testing::StartsWith(
                  "cNvPr[hidden= id=1 name=Star] spPr(xfrm[rot=0](off[x=0 y=0] ext[cx=914700 cy=457400]) "
                  "ln[w=5](prstDash)) extLst("));
}

TEST(DrawingExport, AShapeThatTheHostGaveAnotherSizeIsWrittenAtThatSize) {
  HostDocument document(u"text");
  document.Block().anchoredObjects = {Anchored(Drawing(R"(<wsp><cNvPr id="1" name=""/><spPr>
      <a:xfrm><a:off x="0" y="0"/><a:ext cx="914400" cy="1257300"/></a:xfrm></spPr><bodyPr/></wsp>)"))};
  document.Block().anchoredObjects[0].header.height = 14364;
  const Exported exported = Export(document);
  const xml::Node choice = Find(exported.Body(), "AlternateContent/Choice");
  EXPECT_THAT(Values(choice, "extent", "cy"), ElementsAre("9121140"));
  EXPECT_THAT(Values(choice, "xfrm/ext", "cy"), ElementsAre("9121140"));
  EXPECT_THAT(Values(choice, "xfrm/ext", "cx"), ElementsAre("914400"));
}

TEST(DrawingExport, TheControlMarkStandsWhereTheSchemaOfTheShapeGroupOrCanvasHasExtensions) {
  const std::pair<std::string, Ns> cases[] = {
      {"<wsp><cNvSpPr/><spPr/><bodyPr/></wsp>", Ns::wps},
      {"<wgp><cNvGrpSpPr/><grpSpPr/><wsp><spPr/><bodyPr/></wsp></wgp>", Ns::wpg},
      {"<wpc><whole/><wsp><spPr/><bodyPr/></wsp></wpc>", Ns::wpc},
  };
  for (const auto& [drawing, ns] : cases) {
    const Exported exported = Export(InLine({Drawing(drawing)}));
    const xml::Node object = Find(exported.Body(), "graphicData").FirstChild();
    const xml::Node mark = Find(object, "extLst/ext/NetControl");
    const xml::Node extensions = mark.Parent().Parent();
    EXPECT_EQ(extensions.Namespace(), ns) << drawing;
    EXPECT_EQ(extensions.NextSibling(), ns == Ns::wps ? object.Child(ns, El::bodyPr) : xml::Node())
        << drawing;
    EXPECT_THAT(Outline(mark.Parent()), HasSubstr("NetControl[val=drawing pict=rId"));
  }
}

TEST(DrawingExport, MembersGetNewIdsAndConnectorsFollowThem) {
  const Exported exported = Export(InLine({Drawing(R"(
      <wpc><whole><a:ln w="400"/></whole>
        <wgp><wgp><wsp><cNvPr id="7" name=""/><spPr><a:xfrm><a:off x="1" y="2"/></a:xfrm></spPr></wsp></wgp></wgp>
        <wsp><cNvCnPr><a:stCxn id="7" idx="0"/><a:endCxn id="9" idx="1"/></cNvCnPr></wsp>
      </wpc>)")}));
  EXPECT_EQ(ValueOf(Find(exported.Body(), "extent"), "cx"), "914000");
  EXPECT_EQ(Outline(Find(exported.Body(), "wpc/wgp/grpSp/wsp")),
            "cNvPr[id=2 name=_qv_id_2_] spPr(xfrm(off[x=1 y=2]))");
  EXPECT_EQ(Outline(Find(exported.Body(), "cNvCnPr")), "stCxn[id=2 idx=0] endCxn[id=9 idx=1]");
}

TEST(DrawingExport, ADrawingThatCannotBeLoadedIsWrittenAsItsPreview) {
  const Exported exported =
      Export(InLine({Drawing("<wsp>"), Drawing(""), Drawing("<a:wsp/>"),
                     Control(HostObjectKind::kDrawing, "<!DOCTYPE document><document/>")}));
  EXPECT_EQ(FindAll(exported.Body(), "pic/blipFill").size(), 4u);
}

TEST(DrawingExport, AnIncompleteShapeFailsTheExport) {
  const auto path = [](const std::string& commands) {
    return Shape("<a:custGeom><a:pathLst><a:path>" + commands + "</a:path></a:pathLst></a:custGeom>");
  };
  const std::string point = "<a:pt x='1' y='2'/>";
  EXPECT_EQ(ExportResult(InLine({Drawing(path("<a:quadBezTo>" + point + point + "</a:quadBezTo>"))})), QV_OK);
  for (const std::string& shape :
       {path("<a:cubicBezTo>" + point + point + "</a:cubicBezTo>"),
        path("<a:lnTo>" + point + point + "</a:lnTo>"),
        Shape("<a:solidFill><a:srgbClr val=''/></a:solidFill>"), std::string("<wsp><cNvPr id='1'/></wsp>")}) {
    EXPECT_EQ(ExportResult(InLine({Drawing(shape)})), QV_FAILURE) << shape;
  }
}

}  // namespace
}  // namespace nq::test
