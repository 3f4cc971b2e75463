/*
 * Makes host objects from the drawings of a story. A frame is built for each drawing, filled by
 * the GraphicReader function that fits its graphic data, and handed to the matching end function,
 * which passes the result to the sink. Text frames and floating objects are anchored as nodes,
 * while other objects in the line are appended to the text. A drawing and the OLE data of a
 * `w:objectEmbed` are both put into `oleObjects_` under the id of the drawing, so one reader has
 * to serve the whole story.
 */
#include "import/drawing/drawing_reader.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "import/drawing/stored_xml.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/frame_reader.h"

namespace nq {
namespace {

/// Whether a shape turned by this many 60000ths of a degree lies nearer across than upright.
bool IsTurnedAcross(std::optional<int32_t> rotation) {
  constexpr int64_t kFullTurn = 21600000;
  constexpr int64_t kEighth = kFullTurn / 8;
  // The remainder of a negative number is negative, so a full turn is added before the second one:
  // -5400000, a quarter turn back, becomes 16200000.
  const int64_t turn = ((int64_t{rotation.value_or(0)} % kFullTurn) + kFullTurn) % kFullTurn;
  // The ranges run from 45 up to but not including 135 degrees, and from 225 up to 315. The
  // 16200000 from above, 270 degrees, lies in the second.
  return (turn >= kEighth && turn < 3 * kEighth) || (turn >= 5 * kEighth && turn < 7 * kEighth);
}

/// Gives a member of a group or canvas the size and the place that its transform states.
void ApplyMemberTransform(DrawingFrame& member) {
  // For a member of a group the transform has already been moved out of the group's inner
  // coordinates by ResolveGroup.
  if (const ooxml::CT_Transform2D* transform = member.Transform()) {
    member.SetBounds(transform->off, transform->ext);
    member.node->isTurnedAcross = IsTurnedAcross(transform->rot);
  }
  NormalisePosition(*member.node);
}

/// Makes a member a top-level object that stands where its container does.
void ReleaseMember(CFIShape& member, const CFIShape& container) {
  member.isMember = false;
  member.isInline = container.isInline;
  // The place in the line settles everything else, so the settings of a floating object are not
  // copied.
  if (container.isInline) return;
  member.zOrder = container.zOrder;
  member.isBehindText = container.isBehindText;
  member.isInTable = container.isInTable;
  member.layoutInCell = container.layoutInCell;
  member.horizontal = container.horizontal;
  member.vertical = container.vertical;
  member.relativeWidth = container.relativeWidth;
  member.relativeHeight = container.relativeHeight;
  // The member's rectangle was relative to its container: a left edge of 100 in a container at 500
  // becomes 600.
  member.rect.Offset(container.rect.left, container.rect.top);
}

bool IsPlainShape(const DrawingFrame& frame) { return frame.shape && !frame.IsTextFrame(); }

/// A drawn shape with text in the line becomes a text frame: beside a drawing in the line, the text would
/// stand next to the shape rather than in it. Without text it stays a drawing.
void KeepTextOfInlineShape(DrawingFrame& frame) {
  const std::optional<Element>& text = frame.node->textBoxXml;
  // Spaces, tabs and paragraph ends do not count as text, so a box that holds nothing else stays a
  // drawing.
  const auto isShown = [](char16_t c) { return c > u' '; };
  if (!IsPlainShape(frame) || !text || std::ranges::none_of(text->Text(), isShown)) return;
  // These are the two settings that ResolveShape makes for a real text box. From here on
  // IsPlainShape is false for the frame, so no shape XML is written for it.
  frame.object->hostKind = HostObjectKind::kTextFrame;
  frame.node->vmlShapeType = VmlShapeType::kTextBox;
}

std::shared_ptr<CFIShape> TakeShapeText(DrawingFrame& frame) {
  return IsPlainShape(frame) ? TakeTextOverObject(*frame.node) : nullptr;
}

}  // namespace

void DrawingReader::ReadDrawing(const Element& drawing) {
  for (const Element& element : drawing.Children()) {
    const El name = element.NameIn(Ns::wp);
    if (name != El::anchor && name != El::inline_) continue;
    const auto graphic = element.Child(Ns::a, El::graphic);
    const auto data = graphic ? graphic->Child(Ns::a, El::graphicData) : std::nullopt;
    // Tested before the sink is asked for a shape, so that a drawing without graphic data leaves
    // no node behind.
    if (!data) continue;

    DrawingFrame frame{context_.sink.MakeTopLevelShape()};
    if (name == El::anchor) {
      ApplyAnchorToShape(ooxml::ReadAnchor(element), frame, context_.names);
    } else {
      ApplyInlineToShape(ooxml::ReadInline(element), frame, context_.names);
    }
    NormalisePosition(*frame.node);
    // An ignored name in the frame's own properties has dropped the node by now, and its content
    // need not be read.
    if (!frame.node->isDropped) ReadGraphicData(*data, frame);
  }
}

void DrawingReader::ReadGraphicData(const Element& data, DrawingFrame& frame) {
  // `uri` is what the graphic data declares and `ns` the vocabulary in which its element is looked
  // up. The rows for the 2008 namespaces share the readers of the later ones.
  struct Graphic {
    Ns uri;
    Ns ns;
    El name;
    void (GraphicReader::*read)(const Element&, DrawingFrame&);
    void (DrawingReader::*end)(DrawingFrame&);
  };
  static constexpr Graphic kGraphics[] = {
      {Ns::pic, Ns::pic, El::pic, &GraphicReader::ReadPicture, &DrawingReader::EndPicture},
      {Ns::wps, Ns::wps, El::wsp, &GraphicReader::ReadShape, &DrawingReader::EndShape},
      {Ns::wps2008, Ns::wps, El::wsp, &GraphicReader::ReadShape, &DrawingReader::EndShape},
      {Ns::wpg, Ns::wpg, El::wgp, &GraphicReader::ReadGroup, &DrawingReader::EndGroup},
      {Ns::wpg2008, Ns::wpg, El::wgp, &GraphicReader::ReadGroup, &DrawingReader::EndGroup},
      {Ns::wpc, Ns::wpc, El::wpc, &GraphicReader::ReadCanvas, &DrawingReader::EndCanvas},
      {Ns::lockedCanvas, Ns::lockedCanvas, El::lockedCanvas, &GraphicReader::ReadDrawingGroup,
       &DrawingReader::EndGroup},
  };

  // Strict documents declare other URIs for the same graphics. They are brought to the
  // transitional form, the only one in the table.
  const Ns uri = Transitional(FindNamespace(ooxml::TextAttribute(data, At::uri)));
  for (const Element& element : data.Children()) {
    for (const Graphic& graphic : kGraphics) {
      if (graphic.uri != uri || ExtensionName(element, graphic.ns) != graphic.name) continue;
      (graphics_.*graphic.read)(element, frame);
      // The reader may have dropped the node itself, for instance a group that ended up without
      // members.
      if (!frame.node->isDropped) (this->*graphic.end)(frame);
      // Only the first element that fits is read. One drawing holds one graphic.
      return;
    }
  }
}

void DrawingReader::EndPicture(DrawingFrame& frame) {
  if (!frame.node->isInline && !context_.sink.Admit(*frame.node)) return;
  const CFObj& object = *frame.object;
  // A picture that has neither a stored image nor a link to one would show nothing. Objects of
  // another kind do not need an image.
  if (object.hostKind == HostObjectKind::kPicture && object.partName.empty() && object.linkName.empty())
    return;
  context_.sink.WithLink(LinkTarget(frame), [&] { EmitFrameObject(frame); });
}

void DrawingReader::EndShape(DrawingFrame& frame) {
  if (!frame.node->isInline && !context_.sink.Admit(*frame.node)) return;
  // Has to come before the test for a text frame, which is true for the shapes that it converts.
  if (frame.node->isInline) KeepTextOfInlineShape(frame);
  if (frame.IsTextFrame()) return EmitFrameObject(frame);
  std::shared_ptr<CFIShape> text = TakeShapeText(frame);
  WriteShapeXml(frame);
  context_.sink.WithLink(LinkTarget(frame), [&] { EmitFrameObject(frame); });
  if (text) context_.sink.AnchorShape(std::move(text));
}

// The host has no groups in the line, so an inline group becomes a row of objects.
void DrawingReader::EndGroup(DrawingFrame& group) {
  for (DrawingFrame& member : group.members) {
    ApplyMemberTransform(member);
    if (group.node->isInline) KeepTextOfInlineShape(member);
    // Asked again after KeepTextOfInlineShape, which may have made the member a text frame.
    if (IsPlainShape(member)) WriteShapeXml(member);
  }
  // The texts of the members need no care in this branch: shapes with visible text have just
  // become text frames, and the remaining ones have none to lose.
  if (group.node->isInline) {
    context_.sink.WithLink(LinkTarget(group), [&] {
      for (DrawingFrame& member : group.members) {
        ReleaseMember(*member.node, *group.node);
        EmitFrameObject(member);
      }
    });
    return;
  }
  for (DrawingFrame& member : group.members) {
    PlaceObject(member);
    group.node->children.push_back(member.node);
    // The text of a shape directly follows the shape among the children, and shares its place in
    // the group.
    if (auto text = TakeShapeText(member)) group.node->children.push_back(std::move(text));
  }
  context_.sink.AnchorShape(group.node);
}

// Stored XML holds neither pictures nor text, so those members become objects beside the canvas.
void DrawingReader::EndCanvas(DrawingFrame& canvas) {
  std::vector<DrawingFrame>& members = canvas.members;
  // Plain shapes come first, and both halves keep their order, so the other objects are emitted in
  // the order of the file.
  const auto firstOther = std::stable_partition(members.begin(), members.end(), IsPlainShape);
  std::vector<DrawingFrame> others(std::make_move_iterator(firstOther),
                                   std::make_move_iterator(members.end()));
  members.erase(firstOther, members.end());
  // The other members must have left the canvas by now, since the XML is written from the whole
  // frame.
  WriteShapeXml(canvas);
  std::vector<std::shared_ptr<CFIShape>> texts;
  for (DrawingFrame& member : members) {
    ApplyMemberTransform(member);
    // The shapes themselves live on in the canvas XML and are not emitted. Only their text is
    // taken out, after the transform has given the node its place.
    if (auto text = TakeShapeText(member)) texts.push_back(std::move(text));
  }

  context_.sink.WithLink(LinkTarget(canvas), [&] {
    // The canvas goes first, then the objects beside it, and the texts last.
    EmitFrameObject(canvas);
    for (DrawingFrame& member : others) {
      ApplyMemberTransform(member);
      ReleaseMember(*member.node, *canvas.node);
      EmitFrameObject(member);
    }
  });
  for (std::shared_ptr<CFIShape>& text : texts) {
    ReleaseMember(*text, *canvas.node);
    context_.sink.AnchorShape(std::move(text));
  }
}

void DrawingReader::EmitFrameObject(DrawingFrame& frame) {
  PlaceObject(frame);
  // A text frame is anchored even when it stands in the line, since it has no object to append.
  if (frame.node->isInline && !frame.IsTextFrame()) {
    context_.sink.AppendInlineObject(frame.object);
  } else {
    context_.sink.AnchorShape(frame.node);
  }
}

void DrawingReader::PlaceObject(DrawingFrame& frame) {
  if (frame.IsTextFrame()) return;
  frame.node->placedObject = frame.object;
  // Node and pairing share the object. It is filed under the drawing's id, which ReadObjectEmbed
  // looks for as the shape id.
  oleObjects_.AddObject(frame.object->drawingId, frame.object);
}

std::u16string DrawingReader::LinkTarget(const DrawingFrame& frame) const {
  if (!frame.node->isInline) return {};
  return context_.loader.ResolveHyperlink(context_.relationships, frame.hyperlinkId);
}

void DrawingReader::ReadObjectEmbed(const Element& embed) {
  // A missing aspect counts as content. Embeddings with any other aspect than these two are left
  // as the drawings they are.
  const auto aspect = embed.FindWordAttribute(At::drawAspect).value_or(u"content");
  if (aspect != u"content" && aspect != u"icon") return;
  const auto shapeId = ooxml::ParseAttribute(embed, At::shapeId, ParseUInt32);
  const auto id = embed.FindQualifiedAttribute(Ns::r, At::id).value_or(u"");
  auto ole = context_.loader.FindEmbedding(context_.relationships, id);
  // Without a shape id there is no drawing to pair with, and without an embedding nothing to give
  // it.
  if (!shapeId || !ole) return;
  ole->progId = embed.FindWordAttribute(At::progId).value_or(u"");
  ole->showsIcon = aspect == u"icon";
  oleObjects_.AddOleObject(*shapeId, std::move(*ole));
}

}  // namespace nq
