// The elements that open and close a range anywhere in a story: bookmarks, and permissions to edit.
#pragma once

namespace nq {

class Element;
class StoryWriter;

/// Ignores any other element.
void ReadRangeMarkup(const Element& element, StoryWriter& writer);

}  // namespace nq
