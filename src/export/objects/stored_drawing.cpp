/*
 * Loads the XML that a drawing control stores and answers questions about its shape, group or
 * canvas. LoadStoredDrawingXml accepts only these three kinds, and the other methods rely on that.
 * Geometry supplies what the host's record does not hold, such as a shape's offset or a canvas's
 * line width, and FitShapeTo carries a new size of the record back into the tree.
 */
#include "export/objects/stored_drawing.h"

#include <cstdlib>

#include "core/error.h"
#include "core/measures.h"
#include "core/text.h"

namespace nq::exp {
namespace {

/// The first child of this name in any namespace, else `parent` itself.
xml::Node DescendIfPresent(xml::Node parent, El name) {
  for (const xml::Node child : parent.Children()) {
    if (child.Name() == name) return child;
  }
  // Returning the parent lets lookups be chained without null checks. A missing element ends in a
  // missing attribute, which the callers turn into a default.
  return parent;
}

int32_t ReadCanvasLineWidth(xml::Node canvas) {
  const xml::Node line = DescendIfPresent(DescendIfPresent(canvas, El::whole), El::ln);
  return ParseLineWidth(line.Get(At::w).value_or(u"")).value_or(0);
}

xml::Node ShapeTransform(xml::Node shape) {
  return DescendIfPresent(DescendIfPresent(shape, El::spPr), El::xfrm);
}

StoredGeometry ReadShapeTransform(xml::Node shape) {
  const xml::Node transform = ShapeTransform(shape);
  const xml::Node offset = DescendIfPresent(transform, El::off);
  const xml::Node extent = DescendIfPresent(transform, El::ext);
  return {
      .x = ParseCoordinate(offset.Get(At::x).value_or(u"")).value_or(0),
      .y = ParseCoordinate(offset.Get(At::y).value_or(u"")).value_or(0),
      .cx = ParsePositiveCoordinate(extent.Get(At::cx).value_or(u"")),
      .cy = ParsePositiveCoordinate(extent.Get(At::cy).value_or(u"")),
  };
}

}  // namespace

std::optional<StoredDrawing> StoredDrawing::LoadStoredDrawingXml(ByteView xml) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view text = AsChars(xml);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // The text ends at the first NUL, so padding after the XML does not reach the parser.
  std::optional<CDoxDomTree> tree = CDoxDomTree::ParseStored(UpToNul(FromUtf8(text)));
  if (!tree) return std::nullopt;
  StoredDrawing drawing(std::move(*tree));

  const xml::Node object = drawing.Object();
  if (drawing.tree_.Root().Name() != El::document || !object || object.Namespace() != Ns::strictWp)
    return std::nullopt;
  if (object.Name() != El::wsp && object.Name() != El::wgp && object.Name() != El::wpc) return std::nullopt;
  return drawing;
}

Ns StoredDrawing::WordNamespace() const {
  if (Object().Name() == El::wsp) return Ns::wps;
  // The last case needs no test, because loading has ruled out any name but wsp, wgp and wpc.
  return Object().Name() == El::wgp ? Ns::wpg : Ns::wpc;
}

StoredGeometry StoredDrawing::Geometry() const {
  if (Object().Name() == El::wsp) return ReadShapeTransform(Object());
  return {.lineWidth = Object().Name() == El::wpc ? ReadCanvasLineWidth(Object()) : 0};
}

void StoredDrawing::FitShapeTo(int64_t widthInTwips, int64_t heightInTwips) {
  if (Object().Name() != El::wsp) return;
  const StoredGeometry stored = Geometry();
  const xml::Node extent = DescendIfPresent(ShapeTransform(Object()), El::ext);
  const auto fit = [&](std::optional<int64_t> emu, int64_t twips, At name) {
    // A difference below one twip is taken as rounding, and the stored value stays. With a stored
    // 914700, 1440 twips (914400) changes nothing, but 1442 twips (915670) differs by 970 and
    // replaces it. An absent extent is not added.
    if (emu && std::abs(*emu - twips * kEmuPerTwip) >= kEmuPerTwip) extent.Set(name, twips * kEmuPerTwip);
  };
  fit(stored.cx, widthInTwips, At::cx);
  fit(stored.cy, heightInTwips, At::cy);
}

}  // namespace nq::exp
