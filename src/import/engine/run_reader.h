// Reading `w:r`: its properties, and the text, breaks, field characters and objects in it.
#pragma once

namespace nq {

class ContentReader;
class DrawingHandler;
class Element;
class StoryWriter;
struct CharFormat;
struct DocumentContext;

/// `base` is the paragraph's run format. The run's own stays current afterwards. `content` reads the runs
/// that a run may hold.
void ReadRun(const Element& run, const CharFormat& base, StoryWriter& writer, DrawingHandler& drawings,
             ContentReader& content);

/// Applies a `w:rPr` with the character style that it names.
void ReadRunProperties(const Element& properties, CharFormat& format, DocumentContext& document);

}  // namespace nq
