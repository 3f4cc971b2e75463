/*
 * Writes pictures and host controls as DrawingML. WritePictureDrawing tries to load the shape that
 * a drawing control stores and writes it into a wps, wpg or wpc graphic; everything else,
 * including a drawing that fails to load, goes through WritePicture. Both paths share BoundsOf for
 * the size and position and WriteDrawingFrame for the anchor or inline element around the graphic.
 * Controls also get a mark in an extension list, by which the import knows them again.
 */
#include "export/objects/picture_writer.h"

#include <algorithm>

#include "core/measures.h"
#include "core/text.h"
#include "export/objects/drawing_copy.h"
#include "export/objects/object_parts.h"
#include "export/objects/stored_drawing.h"

namespace nq::exp {
namespace {

// The import knows a host control by these extensions.
constexpr std::u16string_view kPictureExtensionUri = u"{85D670A6-A591-439A-A43B-84359350AC5E}";
constexpr std::u16string_view kShapeExtensionUri = u"{A2A0BA46-8DB7-4952-BFCE-B747086F0524}";

/// In EMU, and within the 32 bits that Word accepts.
struct DrawingBounds {
  // The position may be negative, but the extents are never below zero.
  int32_t x;
  int32_t y;
  int32_t cx;
  int32_t cy;
};

/// The host's box includes a canvas's outline; Word's runs along the middle of it.
DrawingBounds BoundsOf(const ExportObject& object, const StoredGeometry& stored) {
  // With a line width of 9525, an object 1440 twips from the left lands at 914400 + 4762 = 919162
  // EMU, and a width of 2880 twips becomes 1828800 - 9525 = 1819275. The sums are made in 64 bits
  // and saturated at the end.
  const auto position = [&](int64_t twips, int64_t offset) {
    return Saturate<int32_t>(twips * kEmuPerTwip + offset + stored.lineWidth / 2);
  };
  const auto extent = [&](int64_t twips, std::optional<int64_t> emu) {
    // An extent stored in the shape takes precedence over the one converted from twips, which
    // keeps its finer EMU value.
    return std::max(Saturate<int32_t>(emu.value_or(twips * kEmuPerTwip) - stored.lineWidth), 0);
  };
  return {position(object.Left(), stored.x), position(object.Top(), stored.y),
          extent(object.ScaledWidth(), stored.cx), extent(object.ScaledHeight(), stored.cy)};
}

void WriteWrapDistances(const Sides<int16_t>& twips, xml::Node frame) {
  // Negative distances become zero, as the attributes take unsigned values.
  const auto emu = [](int32_t distance) { return std::max(distance, 0) * kEmuPerTwip; };
  frame.Set(At::distT, emu(twips.top)).Set(At::distB, emu(twips.bottom));
  frame.Set(At::distL, emu(twips.left)).Set(At::distR, emu(twips.right));
}

void WriteAnchorAttributes(const ExportObject& object, ZOrder& zOrder, xml::Node anchor) {
  const Flags<HostObjectFlag> flags = object.header.flags;
  anchor.Set(At::simplePos, false);
  anchor.Set(At::relativeHeight, zOrder.NextRelativeHeight(object));
  anchor.Set(At::behindDoc, zOrder.IsBehindText(object));
  anchor.Set(At::locked, flags.Has(HostObjectFlag::kNoMove));
  anchor.Set(At::layoutInCell, true).Set(At::allowOverlap, true);
  anchor.Set(At::hidden, flags.Has(HostObjectFlag::kHidden) ? "true" : "false");
}

/// Empty for an object that is placed by its offset.
std::u16string_view DrawingAlignment(Flags<HostObjectFlag> flags) {
  // If several alignment flags are set, center wins over left and left over right.
  if (flags.Has(HostObjectFlag::kAlignCenter)) return u"center";
  if (flags.Has(HostObjectFlag::kAlignLeft)) return u"left";
  return flags.Has(HostObjectFlag::kAlignRight) ? u"right" : u"";
}

void WriteAnchorPosition(const ExportObject& object, const DrawingBounds& bounds, xml::Node anchor) {
  const bool onPage = object.placement == Placement::kPage;
  // The schema requires this element even though the simplePos attribute is false and the position
  // comes from positionH and positionV.
  anchor.AddElement(El::simplePos).Set(At::x, 0).Set(At::y, 0);

  // An alignment replaces the horizontal offset, because positionH holds one or the other. The
  // vertical position always uses the offset.
  const xml::Node horizontal =
      anchor.AddElement(El::positionH).Set(At::relativeFrom, onPage ? "margin" : "column");
  if (const std::u16string_view alignment = DrawingAlignment(object.header.flags); !alignment.empty()) {
    horizontal.AddElement(El::align).SetText(alignment);
  } else {
    horizontal.AddElement(El::posOffset).SetText(bounds.x);
  }

  // The y of page objects was counted from the top of the page when they were collected, so it is
  // written relative to the page and not to the margin.
  const xml::Node vertical =
      anchor.AddElement(El::positionV).Set(At::relativeFrom, onPage ? "page" : "paragraph");
  vertical.AddElement(El::posOffset).SetText(bounds.y);
}

void WriteAnchorWrap(HostWrap wrap, xml::Node anchor) {
  switch (wrap) {
    case HostWrap::kTopAndBottom: anchor.AddElement(El::wrapTopAndBottom); break;
    case HostWrap::kSquare: anchor.AddElement(El::wrapSquare).Set(At::wrapText, "bothSides"); break;
    // Any other wrap value ends here too, since an anchor needs one wrap element.
    default: anchor.AddElement(El::wrapNone); break;
  }
}

/// Writes the w:drawing with its wp:anchor or wp:inline and returns the empty a:graphicData.
xml::Node WriteDrawingFrame(const ExportObject& object, std::u16string_view link, const DrawingBounds& bounds,
                            ZOrder& zOrder, xml::Node parent) {
  const xml::Node frame =
      parent.AddWord(El::drawing).AddElement(Ns::wp, object.IsAnchored() ? El::anchor : El::inline_);
  WriteWrapDistances(object.header.distances, frame);
  if (object.IsAnchored()) {
    WriteAnchorAttributes(object, zOrder, frame);
    WriteAnchorPosition(object, bounds, frame);
  }
  // The order of the children is fixed by the schema: positions, extent, wrap, docPr, graphic.
  // That is why the anchored parts are written in two steps around the extent.
  frame.AddElement(El::extent).Set(At::cx, bounds.cx).Set(At::cy, bounds.cy);
  if (object.IsAnchored()) WriteAnchorWrap(object.header.wrap, frame);

  const xml::Node properties =
      frame.AddElement(El::docPr).Set(At::id, object.name.number).Set(At::name, object.name.text);
  if (!link.empty()) properties.Set(At::descr, link);
  return frame.AddElement(Ns::a, El::graphic).AddElement(El::graphicData);
}

/// Marks a picture or a shape as a host control in its extension list and returns the mark.
xml::Node WriteObjectExtension(HostObjectKind kind, const HostControlBlock& control, std::u16string_view uri,
                               xml::Node extensions) {
  const xml::Node extension = extensions.AddElement(Ns::a, El::ext).Set(At::uri, uri);
  const xml::Node mark = extension.AddElement(Ns::qv19, El::NetControl);
  // The namespace of `val` depends on the kind, while the element itself is in qv19 for all kinds.
  mark.Set(kind == HostObjectKind::kDrawing ? Ns::qv23 : Ns::qv19, At::val, ControlName(kind));
  // The version is left out when it is the current one, so a mark without it stands for the
  // current version.
  if (control.version != HostControlBlock::kCurrentVersion) mark.Set(Ns::qv19, At::version, control.version);
  return mark;
}

void WritePictureNonVisual(const ExportObject& object, const ExportPictureObject& picture, xml::Node pic) {
  const std::u16string& link = picture.link;
  // The part after the last backslash is used: "pics\a.png" gives "a.png". Without a backslash,
  // rfind returns npos, adding 1 wraps to 0, and the whole link is the name.
  const std::u16string name =
      link.empty() ? u"Image " + FormatDecimal(object.name.number) : link.substr(link.rfind(u'\\') + 1);
  const xml::Node nonVisual = pic.AddElement(El::nvPicPr);
  nonVisual.AddElement(El::cNvPr).Set(At::id, 0).Set(At::name, name);

  const xml::Node properties = nonVisual.AddElement(El::cNvPicPr);
  const Flags<HostObjectFlag> flags = object.header.flags;
  // The locks have to come before the extension list in cNvPicPr.
  if (flags.HasAny({HostObjectFlag::kNoMove, HostObjectFlag::kNoResize})) {
    const xml::Node locks = properties.AddElement(Ns::a, El::picLocks);
    if (flags.Has(HostObjectFlag::kNoMove)) locks.Set(At::noMove, true);
    if (flags.Has(HostObjectFlag::kNoResize)) locks.Set(At::noResize, true);
  }
  if (!picture.control) return;
  const xml::Node mark = WriteObjectExtension(object.header.kind, *picture.control, kPictureExtensionUri,
                                              properties.AddElement(Ns::a, El::extLst));
  // A drawing that is written as its preview has no custom XML part, so its mark gets no
  // relationship id.
  if (picture.customXml) mark.Set(Ns::r, At::id, FormatRelationshipId(picture.customXml->number));
}

void WritePicture(const ExportObject& object, const ExportPictureObject& picture, xml::Node run,
                  ZOrder& zOrder) {
  // The empty geometry means no offset, no outline and no stored extent, so the bounds follow from
  // the record alone.
  const DrawingBounds bounds = BoundsOf(object, {});
  const xml::Node graphicData = WriteDrawingFrame(object, picture.link, bounds, zOrder, run);
  const xml::Node pic = graphicData.Set(At::uri, UriOf(Ns::pic)).AddElement(Ns::pic, El::pic);
  WritePictureNonVisual(object, picture, pic);

  const xml::Node fill = pic.AddElement(El::blipFill);
  fill.AddElement(Ns::a, El::blip)
      .Set(Ns::r, picture.link.empty() ? At::embed : At::link, FormatRelationshipId(picture.image.number));
  fill.AddElement(Ns::a, El::stretch).AddElement(El::fillRect);

  const xml::Node properties = pic.AddElement(El::spPr);
  const xml::Node transform = properties.AddElement(Ns::a, El::xfrm);
  // The offset is zero because the anchor or the text already places the picture; the size repeats
  // the extent of the frame.
  transform.AddElement(El::off).Set(At::x, 0).Set(At::y, 0);
  transform.AddElement(El::ext).Set(At::cx, bounds.cx).Set(At::cy, bounds.cy);
  properties.AddElement(Ns::a, El::prstGeom).Set(At::prst, "rect").AddElement(El::avLst);
}

}  // namespace

void WritePictureDrawing(const ExportObject& object, const ExportPictureObject& picture, xml::Node run,
                         ZOrder& zOrder, ObjectNames& names) {
  const bool storesDrawing = object.header.kind == HostObjectKind::kDrawing && picture.control;
  auto drawing = storesDrawing ? StoredDrawing::LoadStoredDrawingXml(picture.control->xml) : std::nullopt;
  if (!drawing) return WritePicture(object, picture, run, zOrder);
  // Has to run before Geometry() is read below, so that the frame and the shape end up with the
  // same size.
  drawing->FitShapeTo(object.ScaledWidth(), object.ScaledHeight());

  const xml::Node choice = run.AddElement(Ns::mc, El::AlternateContent).AddElement(El::Choice);
  // Requires takes a namespace prefix and not a URI.
  choice.Set(At::Requires, PrefixOf(drawing->WordNamespace()));
  const xml::Node graphicData =
      WriteDrawingFrame(object, picture.link, BoundsOf(object, drawing->Geometry()), zOrder, choice);
  const xml::Node shape = WriteGraphicDataShape(graphicData, *drawing, object.name, names);
  // The preview image is not drawn on this path, but the mark keeps its relationship id, whose
  // relation WriteObject has already added.
  WriteObjectExtension(HostObjectKind::kDrawing, *picture.control, kShapeExtensionUri,
                       AddExtensionList(shape))
      .Set(Ns::qv23, At::pict, FormatRelationshipId(picture.image.number));
}

}  // namespace nq::exp
