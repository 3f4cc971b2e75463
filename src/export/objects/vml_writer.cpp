/*
 * Writes text boxes and OLE objects as VML inside a run: a w:pict or w:object that holds the shape
 * type, the shape and its wrap. A shape refers to its type by "#" and the type's id, so the type
 * goes out before the first shape of its kind in a part, and a set shared by both writers
 * remembers which parts have it. The box that replaces an OLE object is an ordinary text box with
 * a fixed look and message. Z-indexes come from the ZOrder that the caller shares with this class;
 * asking can advance its counters, so each object is asked for once.
 */
#include "export/objects/vml_writer.h"

#include <algorithm>

#include "core/measures.h"
#include "core/text.h"
#include "export/objects/vml_style.h"

namespace nq::exp {
namespace {

constexpr int kPictureFrameShapeType = 75;
constexpr int kTextBoxShapeType = 202;
constexpr std::u16string_view kPictureFrameId = u"_x0000_t75";
constexpr std::u16string_view kTextBoxId = u"_x0000_t202";
constexpr std::u16string_view kCoordinateSize = u"21600,21600";
// 0.75pt, which VML assumes for a stroke without a weight; a border of just this width needs no
// strokeweight.
constexpr uint16_t kDefaultStrokeTwips = 15;

/// The picture frame, exactly as Word defines it.
void WritePictureFrameType(xml::Node parent) {
  const xml::Node type = parent.AddElement(Ns::v, El::shapetype);
  type.Set(At::id, kPictureFrameId).Set(At::coordsize, kCoordinateSize);
  type.Set(Ns::o, At::spt, kPictureFrameShapeType).Set(Ns::o, At::preferrelative, "t");
  type.Set(At::path, "m@4@5l@4@11@9@11@9@5xe").Set(At::filled, "f").Set(At::stroked, "f");
  type.AddElement(El::stroke).Set(At::joinstyle, "miter");

  // The order counts: "@4" in the path or in an equation means the result of the formula with
  // index 4, counted from 0. Adding or removing one in the middle shifts every later reference.
  const xml::Node formulas = type.AddElement(El::formulas);
  for (const char* equation :
       {"if lineDrawn pixelLineWidth 0", "sum @0 1 0", "sum 0 0 @1", "prod @2 1 2",
        "prod @3 21600 pixelWidth", "prod @3 21600 pixelHeight", "sum @0 0 1", "prod @6 1 2",
        "prod @7 21600 pixelWidth", "sum @8 21600 0", "prod @7 21600 pixelHeight", "sum @10 21600 0"}) {
    formulas.AddElement(El::f).Set(At::eqn, equation);
  }
  type.AddElement(El::path)
      .Set(Ns::o, At::extrusionok, "f")
      .Set(At::gradientshapeok, "t")
      .Set(Ns::o, At::connecttype, "rect");
  type.AddElement(Ns::o, El::lock).Set(Ns::v, At::ext, "edit").Set(At::aspectratio, "t");
}

/// The text box, exactly as Word defines it. Readers take a shape for a text box by its type, not by a
/// type number on the shape itself.
void WriteTextBoxType(xml::Node parent) {
  const xml::Node type = parent.AddElement(Ns::v, El::shapetype);
  type.Set(At::id, kTextBoxId).Set(At::coordsize, kCoordinateSize).Set(Ns::o, At::spt, kTextBoxShapeType);
  // A coordinate left out of a VML path is 0, and "r" moves relative to the last point. The path
  // is thus the full rectangle: (0,0), (0,21600), (21600,21600), (21600,0), closed.
  type.Set(At::path, "m,l,21600r21600,l21600,xe");
  type.AddElement(El::stroke).Set(At::joinstyle, "miter");
  type.AddElement(El::path).Set(At::gradientshapeok, "t").Set(Ns::o, At::connecttype, "rect");
}

// The host counts from 0 for opaque to 255 for clear, while VML wants the opacity as a fraction. A
// transparency of 51 gives (255 - 51) / 255 = 0.8; above 255 the result stays at 0. An opaque
// object gets no fill element.
void WriteVmlOpacity(uint16_t transparency, xml::Node shape) {
  constexpr float kTransparent = 255;
  if (transparency == 0) return;
  shape.AddElement(El::fill).Set(At::opacity, std::max(kTransparent - transparency, 0.0f) / kTransparent);
}

// Wraps other than these two are written as "none".
void WriteVmlWrap(HostWrap wrap, xml::Node shape) {
  const xml::Node element = shape.AddElement(Ns::w10, El::wrap);
  switch (wrap) {
    case HostWrap::kTopAndBottom: element.Set(At::type, "topAndBottom"); break;
    case HostWrap::kSquare: element.Set(At::type, "square"); break;
    default: element.Set(At::type, "none"); break;
  }
}

// These values are marks rather than RGB colours; a box that has one gets no fillcolor.
bool IsFillColor(Color color) {
  return color != Color::kNoBackground && color != Color::kAutoBackground && color != Color::kAutoText &&
         color != Color::kUnset;
}

// VML reads an inset by position: left, top, right, bottom. Insets of 100 twips on all sides give
// "5pt,5pt,5pt,5pt".
std::string FormatVmlInsets(const Sides<int16_t>& twips) {
  return FormatVmlPoints(twips.left) + ',' + FormatVmlPoints(twips.top) + ',' + FormatVmlPoints(twips.right) +
         ',' + FormatVmlPoints(twips.bottom);
}

}  // namespace

xml::Node VmlWriter::WriteVmlTextBox(const ExportObject& object, const TextBoxLook& look,
                                     const CDoxPackagePart& part, xml::Node run) {
  // The host's box includes the border; VML's runs along the middle of it. Of an odd width, the half twip
  // goes to the right and bottom, as on import, so that the box keeps its place over round trips.
  const int32_t halfBorder = look.borderWidth / 2;
  // With a border of 15, a box at left 100 with width 1000 becomes a shape at 107 with width 985.
  // It ends at 1092, which leaves 7 twips on the left and 8 on the right.
  const VmlPlacement placement = {.left = object.Left() + halfBorder,
                                  .top = object.Top() + halfBorder,
                                  .width = object.ScaledWidth() - look.borderWidth,
                                  .height = object.ScaledHeight() - look.borderWidth,
                                  .zIndex = NextZIndex(object, true),
                                  .isTextBox = true};

  const xml::Node picture = run.AddWord(El::pict);
  // The insertion succeeds only for a new pair of part and type, so each part gets the type once,
  // in the first w:pict that needs it. The key is the part's address, which must therefore stay
  // the same while this writer is in use.
  if (typesInParts_.emplace(&part, kTextBoxShapeType).second) WriteTextBoxType(picture);
  const xml::Node shape = picture.AddElement(Ns::v, El::shape);
  shape.Set(At::id, object.name.text).Set(At::type, Concat(u"#", kTextBoxId));
  if (IsFillColor(look.fill)) shape.Set(At::fillcolor, u"#" + FormatHexRgb(RgbOf(look.fill)));
  if (look.borderWidth == 0) shape.Set(At::stroked, "f");
  // A strokeweight without a unit is in EMU: a border of 20 twips is written as 12700.
  if (look.borderWidth != kDefaultStrokeTwips) shape.Set(At::strokeweight, look.borderWidth * kEmuPerTwip);
  shape.Set(At::style, BuildVmlShapeStyle(object, placement));

  if (object.IsDocumentFrame())
    shape.AddElement(Ns::o, El::lock).Set(Ns::v, At::ext, "edit").Set(At::selection, "t");
  WriteVmlOpacity(object.header.transparency, shape);
  shape.AddElement(El::stroke).Set(At::joinstyle, "miter");
  shape.AddElement(El::path).Set(At::gradientshapeok, "t").Set(Ns::o, At::connecttype, "rect");
  const xml::Node textBox = shape.AddElement(El::textbox).Set(At::inset, FormatVmlInsets(look.insets));
  // An inline box ignores the host's wrap; it gets "none" and, below, the anchor lock.
  WriteVmlWrap(object.IsAnchored() ? object.header.wrap : HostWrap::kNone, shape);
  if (!object.IsAnchored()) shape.AddElement(Ns::w10, El::anchorlock);
  return textBox.AddWord(El::txbxContent);
}

void VmlWriter::WriteOleObjectRun(const ExportObject& object, const ExportOleObject& ole,
                                  const CDoxPackagePart& part, xml::Node run) {
  const HostObjectHeader& header = object.header;
  const xml::Node element = run.AddWord(El::object);
  // The original size is the one before scaling, whereas the shape's style below carries the
  // scaled size. Negative sizes become 0.
  element.SetWord(At::dxaOrig, std::max(header.width, 0)).SetWord(At::dyaOrig, std::max(header.height, 0));
  if (typesInParts_.emplace(&part, kPictureFrameShapeType).second) WritePictureFrameType(element);

  // isTextBox keeps its default of false, so an inline OLE object gets no relations to character
  // and line in its style.
  const VmlPlacement placement = {object.Left(), object.Top(), object.ScaledWidth(), object.ScaledHeight(),
                                  NextZIndex(object, false)};
  const xml::Node shape = element.AddElement(Ns::v, El::shape);
  shape.Set(At::id, object.name.text).Set(At::type, Concat(u"#", kPictureFrameId));
  shape.Set(At::style, BuildVmlShapeStyle(object, placement));
  if (!object.IsAnchored()) shape.Set(Ns::o, At::ole, "").Set(Ns::o, At::allowoverlap, "f");
  WriteVmlOpacity(header.transparency, shape);
  shape.AddElement(El::imagedata)
      .Set(Ns::r, At::id, FormatRelationshipId(ole.preview.number))
      .Set(Ns::o, At::title, "");
  // Unlike an inline text box, an inline OLE object gets no wrap element at all.
  if (object.IsAnchored()) WriteVmlWrap(header.wrap, shape);

  const xml::Node embedding = element.AddElement(Ns::o, El::OLEObject);
  // ShapeID has to repeat the id of the shape above, as it ties the object to the shape that shows
  // it. The two relationships differ: imagedata names the preview picture, the one here the
  // embedded data.
  embedding.Set(At::Type, "Embed").Set(At::ProgID, ole.progId).Set(At::ShapeID, object.name.text);
  embedding.Set(At::DrawAspect, ole.showsIcon ? "Icon" : "Content").Set(At::ObjectID, object.name.number);
  embedding.Set(Ns::r, At::id, FormatRelationshipId(ole.embedding.number));
}

// Place, size and wrap come from the object by way of WriteVmlTextBox. As that also asks for a
// z-index, call this instead of WriteOleObjectRun for an object, not in addition. The look leaves
// the border width at 0, so the box has no outline.
void VmlWriter::WriteOleFallbackTextBox(const ExportObject& object, const CDoxPackagePart& part,
                                        xml::Node run) {
  constexpr TextBoxLook kLook = {.insets = Sides<int16_t>::All(5 * kTwipsPerPoint),
                                 .fill = FromHexRgb(0xCCCCCC)};
  // w:sz counts in half points, so the message is set in 8pt.
  constexpr int kHalfPoints = 16;
  const xml::Node message = WriteVmlTextBox(object, kLook, part, run).AddWord(El::p).AddWord(El::r);
  message.AddWord(El::rPr).AddWordVal(El::sz, kHalfPoints);
  message.AddWord(El::t).SetText("Problem with OLE-object");
}

// Inline objects use up no number of the shared order. Their 0 never shows, because
// BuildVmlShapeStyle returns before the z-index for them.
int64_t VmlWriter::NextZIndex(const ExportObject& object, bool isTextBox) {
  return object.IsAnchored() ? zOrder_.NextZIndex(object, isTextBox) : 0;
}

}  // namespace nq::exp
