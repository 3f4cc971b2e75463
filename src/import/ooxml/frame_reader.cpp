/*
 * Reads the frame around a drawing, either inline or anchored. ReadAnchor takes the attributes
 * first and then the children, since a wrap element may replace distances that the attributes set.
 * ReadAnchorChild handles what only an anchor has and hands the rest to ReadInlineChild, which
 * both frames share. Update is used where a default or an earlier value has to survive an absent
 * or unreadable one.
 */
#include "import/ooxml/frame_reader.h"

#include "core/measures.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/shape_reader.h"

namespace nq::ooxml {
namespace {

// Ten times the whole, so offsets from -1000% to 1000% are accepted.
constexpr int32_t kMaxPercentOffset = 10 * kWholePercentage;

CT_EffectExtent ReadEffectExtent(const Element& element) {
  const auto side = [&](At name) { return ParseAttribute(element, name, ParseCoordinate).value_or(0); };
  return {side(At::l), side(At::t), side(At::r), side(At::b)};
}

// Serves both axes, whose percentage elements have different names. Alignment, offset and
// percentage are stored side by side, with no preference among them.
template <typename RelFrom, typename Align>
void ReadPosition(const Element& element, El percentElement, CT_Position<RelFrom, Align>& position) {
  position.relativeFrom = NameAttribute<RelFrom>(element, At::relativeFrom);
  for (const Element& child : element.Children()) {
    if (child.Is(Ns::wp, El::align)) {
      // An unknown name clears an alignment read before, whereas the offset below survives
      // unreadable text.
      position.align = ParseName<Align>(child.Text());
    } else if (child.Is(Ns::wp, El::posOffset)) {
      Update(position.offset, ParseInt32(child.Text()));
    } else if (child.Is(Ns::wp14, percentElement)) {
      const auto percent = ParsePercentage(child.Text());
      // A value out of range is dropped, not clamped: 1200% leaves percent as it was.
      if (percent && *percent >= -kMaxPercentOffset && *percent <= kMaxPercentOffset)
        position.percent = percent;
    }
  }
}

template <typename RelFrom>
void ReadRelativeSize(const Element& element, El percentElement, CT_SizeRel<RelFrom>& size) {
  size.relativeFrom = NameAttribute<RelFrom>(element, At::relativeFrom);
  // Without this child percent stays empty, even when relativeFrom was read.
  if (const auto percent = element.Child(Ns::wp14, percentElement)) {
    size.percent = ParsePositivePercentage(percent->Text());
  }
}

// Runs once for the anchor and again for some wraps. If the anchor has distL 0 and the wrap gives
// only distR 500, the left distance stays 0 and the right one becomes 500.
void ReadSideDistances(const Element& element, CT_Anchor& anchor) {
  Update(anchor.distL, ParseAttribute(element, At::distL, ParseUInt32));
  Update(anchor.distR, ParseAttribute(element, At::distR, ParseUInt32));
}

void ReadTopAndBottomDistances(const Element& element, CT_Anchor& anchor) {
  Update(anchor.distT, ParseAttribute(element, At::distT, ParseUInt32));
  Update(anchor.distB, ParseAttribute(element, At::distB, ParseUInt32));
}

// For wrapNone only the kind is recorded. Square takes all four distances, top-and-bottom just
// those two, and tight and through just the sides.
void ReadWrap(const Element& element, CT_Anchor& anchor) {
  const El wrap = element.Name();
  anchor.wrap = wrap;
  if (wrap == El::wrapSquare || wrap == El::wrapTopAndBottom) ReadTopAndBottomDistances(element, anchor);
  if (wrap == El::wrapSquare || wrap == El::wrapTight || wrap == El::wrapThrough) {
    ReadSideDistances(element, anchor);
    anchor.wrapText = NameAttribute<WrapText>(element, At::wrapText);
  }
}

void ReadInlineChild(const Element& child, CT_Inline& frame) {
  switch (child.NameIn(Ns::wp)) {
    case El::extent: frame.extent = ReadPositiveSize2D(child); break;
    case El::effectExtent: frame.effectExtent = ReadEffectExtent(child); break;
    case El::docPr: frame.docPr = ReadNonVisualDrawingProps(child); break;
    case El::cNvGraphicFramePr:
      Update(frame.graphicFrameLocks, ReadLocks(child, El::graphicFrameLocks, kGraphicFrameLocks));
      break;
    default: break;
  }
}

void ReadAnchorAttributes(const Element& element, CT_Anchor& anchor) {
  ReadSideDistances(element, anchor);
  ReadTopAndBottomDistances(element, anchor);
  Update(anchor.relativeHeight, ParseAttribute(element, At::relativeHeight, ParseUInt32));
  // The flags keep their default of false when absent, while a value that is no boolean turns them
  // on.
  Update(anchor.simplePos, FlagAttribute(element, At::simplePos));
  Update(anchor.behindDoc, FlagAttribute(element, At::behindDoc));
  Update(anchor.locked, FlagAttribute(element, At::locked));
  Update(anchor.layoutInCell, FlagAttribute(element, At::layoutInCell));
  Update(anchor.hidden, FlagAttribute(element, At::hidden));
  Update(anchor.allowOverlap, FlagAttribute(element, At::allowOverlap));
}

void ReadAnchorChild(const Element& child, CT_Anchor& anchor) {
  // Code joins namespace and name in one constant, so elements of wp and wp14 can share a switch.
  switch (child.Code()) {
    // This element holds the point; the attribute of the same name is the flag simplePos.
    case Code(Ns::wp, El::simplePos): anchor.simplePosition = ReadPoint2D(child); break;
    case Code(Ns::wp, El::positionH): ReadPosition(child, El::pctPosHOffset, anchor.positionH); break;
    case Code(Ns::wp, El::positionV): ReadPosition(child, El::pctPosVOffset, anchor.positionV); break;
    case Code(Ns::wp, El::wrapNone):
    case Code(Ns::wp, El::wrapSquare):
    case Code(Ns::wp, El::wrapTight):
    case Code(Ns::wp, El::wrapThrough):
    case Code(Ns::wp, El::wrapTopAndBottom): ReadWrap(child, anchor); break;
    case Code(Ns::wp14, El::sizeRelH): ReadRelativeSize(child, El::pctWidth, anchor.sizeRelH); break;
    case Code(Ns::wp14, El::sizeRelV): ReadRelativeSize(child, El::pctHeight, anchor.sizeRelV); break;
    default: ReadInlineChild(child, anchor); break;
  }
}

}  // namespace

CT_Inline ReadInline(const Element& element) {
  CT_Inline frame;
  for (const Element& child : element.Children()) {
    // Nothing from the graphic onwards is taken into an inline frame, so reading ends here.
    if (child.Is(Ns::a, El::graphic)) break;
    ReadInlineChild(child, frame);
  }
  return frame;
}

CT_Anchor ReadAnchor(const Element& element) {
  CT_Anchor anchor;
  ReadAnchorAttributes(element, anchor);
  bool afterGraphic = false;
  for (const Element& child : element.Children()) {
    // Updated before the test, so the graphic itself is skipped too, and |= keeps it true for the
    // children that follow.
    afterGraphic |= child.Is(Ns::a, El::graphic);
    // The frame is what precedes the graphic; its relative sizes come after it, as extensions do.
    if (!afterGraphic || child.Is(Ns::wp14, El::sizeRelH) || child.Is(Ns::wp14, El::sizeRelV))
      ReadAnchorChild(child, anchor);
  }
  return anchor;
}

}  // namespace nq::ooxml
