/*
 * Builds the XML document that is stored for a drawing. WriteShapeXml moves the top frame to the
 * origin, lets WriteFrame add elements below a new document root, and serializes the tree into the
 * frame's object. WriteFrame handles one shape, group or canvas and calls itself for the members,
 * so nesting in the frame becomes nesting in the XML. Fill, outline and geometry come from the
 * writers declared in stored_properties.h.
 */
#include "import/drawing/stored_xml.h"

#include "import/drawing/stored_properties.h"
#include "import/ooxml/locks.h"

namespace nq {
namespace ooxml {
namespace {

// The table of known attributes decides which locks can appear on this kind of element. Locks that
// are present but all false still give an element, just one without attributes.
void WriteLocks(xml::Node parent, El name, const std::optional<Locking>& locks, LockAttributes known) {
  if (!locks) return;
  const xml::Node element = AddDrawing(parent, name);
  // Each table entry pairs an attribute name with a pointer to the member of Locking that holds
  // its flag.
  for (const LockAttribute& lock : known) SetIfTrue(element, lock.name, *locks.*lock.value);
}

void WriteNonVisualDrawingProps(xml::Node parent, const std::optional<CT_NonVisualDrawingProps>& properties) {
  if (!properties) return;
  const xml::Node element =
      parent.AddElement(El::cNvPr).Set(At::id, properties->id).Set(At::name, properties->name);
  SetIfTrue(element, At::hidden, properties->hidden);
}

void WriteBox(xml::Node parent, El offsetName, CT_Point2D offset, El extentName, CT_PositiveSize2D extent) {
  parent.AddElement(offsetName).Set(At::x, offset.x).Set(At::y, offset.y);
  parent.AddElement(extentName).Set(At::cx, extent.cx).Set(At::cy, extent.cy);
}

// The element is returned so that a group can append its child offset and extent after off and
// ext, where the schema places them.
xml::Node WriteTransform(xml::Node parent, const CT_Transform2D& transform) {
  const xml::Node element = AddDrawing(parent, El::xfrm);
  SetIfGiven(element, At::rot, transform.rot);
  SetIfTrue(element, At::flipH, transform.flipH);
  SetIfTrue(element, At::flipV, transform.flipV);
  WriteBox(element, El::off, transform.off, El::ext, transform.ext);
  return element;
}

// The transform is taken by value, so dropping a zero rotation here leaves the frame's own copy as
// it was. A group with rot 0 gets no rot attribute; any other angle is written.
void WriteGroupTransform(xml::Node parent, CT_GroupTransform2D transform) {
  if (transform.rot == 0) transform.rot.reset();
  WriteBox(WriteTransform(parent, transform), El::chOff, transform.chOff, El::chExt, transform.chExt);
}

void WriteShapeProperties(xml::Node parent, const CT_ShapeProperties& properties) {
  const xml::Node element = parent.AddElement(El::spPr);
  SetIfGiven(element, At::bwMode, properties.bwMode);
  if (properties.xfrm) WriteTransform(element, *properties.xfrm);
  WriteGeometry(element, properties.geometry);
  WriteFill(element, properties.fill);
  if (properties.ln) WriteLine(element, *properties.ln);
}

void WriteBodyProperties(xml::Node parent, const CT_TextBodyProperties& body) {
  const xml::Node element = parent.AddElement(El::bodyPr);
  element.Set(At::rot, body.rot).Set(At::spcFirstLastPara, body.spcFirstLastPara);
  element.Set(At::vertOverflow, body.vertOverflow).Set(At::horzOverflow, body.horzOverflow);
  element.Set(At::vert, body.vert).Set(At::wrap, body.wrap);
  element.Set(At::lIns, body.lIns).Set(At::tIns, body.tIns).Set(At::rIns, body.rIns).Set(At::bIns, body.bIns);
  element.Set(At::numCol, body.numCol).Set(At::spcCol, body.spcCol).Set(At::rtlCol, body.rtlCol);
  element.Set(At::fromWordArt, body.fromWordArt)
      .Set(At::anchor, body.anchor)
      .Set(At::anchorCtr, body.anchorCtr);
  element.Set(At::forceAA, body.forceAA);
  SetIfTrue(element, At::upright, body.upright);
  element.Set(At::compatLnSpc, body.compatLnSpc);
}

void WriteShape(xml::Node element, const CT_WordprocessingShape& shape) {
  SetIfTrue(element, At::normalEastAsianFlow, shape.normalEastAsianFlow);
  WriteNonVisualDrawingProps(element, shape.cNvPr);
  // Word refuses a shape with neither or both of these.
  if (shape.cNvCnPr && !shape.cNvSpPr) {
    WriteLocks(element.AddElement(El::cNvCnPr), El::cxnSpLocks, shape.cNvCnPr->cxnSpLocks, kConnectorLocks);
  } else {
    // This branch takes three cases. With cNvSpPr alone its properties are written; with both,
    // cNvCnPr is dropped; with neither, an empty cNvSpPr stands in so that there is exactly one.
    const xml::Node properties = element.AddElement(El::cNvSpPr);
    if (shape.cNvSpPr) {
      SetIfTrue(properties, At::txBox, shape.cNvSpPr->txBox);
      WriteLocks(properties, El::spLocks, shape.cNvSpPr->spLocks, kShapeLocks);
    }
  }
  WriteShapeProperties(element, shape.spPr);
  WriteBodyProperties(element, shape.bodyPr);
}

void WriteGroup(xml::Node element, const CT_WordprocessingGroup& group) {
  WriteNonVisualDrawingProps(element, group.cNvPr);
  // The cNvGrpSpPr element is added even when the group has no locks, since the argument is
  // evaluated before WriteLocks can return.
  WriteLocks(element.AddElement(El::cNvGrpSpPr), El::grpSpLocks, group.grpSpLocks, kGroupLocks);
  const xml::Node properties = element.AddElement(El::grpSpPr);
  SetIfGiven(properties, At::bwMode, group.grpSpPr.bwMode);
  if (group.grpSpPr.xfrm) WriteGroupTransform(properties, *group.grpSpPr.xfrm);
  WriteFill(properties, group.grpSpPr.fill);
}

void WriteCanvas(xml::Node element, const CT_WordprocessingCanvas& canvas) {
  if (canvas.bg) WriteFill(element.AddElement(El::bg), *canvas.bg);
  if (!canvas.whole) return;
  const xml::Node whole = element.AddElement(El::whole);
  if (canvas.whole->ln) WriteLine(whole, *canvas.whole->ln);
}

void WriteFrame(xml::Node parent, const DrawingFrame& frame) {
  // Returning here also skips whatever members a picture frame has, and leaves no gap element
  // among its siblings.
  if (frame.picture) return;
  const xml::Node element = parent.AddElement(Ns::strictWp, frame.shape   ? El::wsp
                                                            : frame.group ? El::wgp
                                                                          : El::wpc);
  if (frame.shape) WriteShape(element, *frame.shape);
  if (frame.group) WriteGroup(element, *frame.group);
  if (frame.canvas) WriteCanvas(element, *frame.canvas);
  // Members come after the frame's own properties and in their given order, which in DrawingML is
  // also the stacking order: a later one is drawn over an earlier one.
  for (const DrawingFrame& member : frame.members) WriteFrame(element, member);
}

}  // namespace
}  // namespace ooxml

void WriteShapeXml(DrawingFrame& frame) {
  if (ooxml::CT_Transform2D* transform = frame.Transform()) transform->off = {};
  // Only off is cleared, while chOff, chExt and the members' offsets stay. With off and chOff both
  // at 500 and equal extents, a member at 600 lies 100 from the group's left edge before and
  // after.
  if (frame.group && frame.group->grpSpPr.xfrm) frame.group->grpSpPr.xfrm->off = {};

  const CDoxDomTree document(Ns::strictW, El::document);
  ooxml::WriteFrame(document.Root().Declare({Ns::strictA, Ns::strictWp}).SetVerbatim(), frame);
  frame.object->hostKind = HostObjectKind::kDrawing;
  // Serializing comes last because it has to see the finished tree.
  frame.object->controlXml = document.Serialize();
}

}  // namespace nq
