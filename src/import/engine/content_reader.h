// How the readers of tables, fields and content controls hand their nested content back to the story.
#pragma once

#include <cstdint>

namespace nq {

class Element;

/// Where in a story an element stands, which decides what it may be.
enum class ContentLevel : uint8_t {
  kBlock,  // among paragraphs and tables: in a body, header, footer, text box or cell
  kRow,    // among the rows of a table
  kCell,   // among the cells of a row
  kRun,    // among the runs of a paragraph
};

/// Elements that mean nothing at a level are ignored, so property elements need not be filtered out.
class ContentReader {
 public:
  /// Reads every child of `parent`.
  virtual void ReadChildren(const Element& parent, ContentLevel level) = 0;

  /// Each of these reads one child: of a cell or story, a table, a row, a paragraph.
  virtual void ReadBlockContent(const Element& child) = 0;
  virtual void ReadTableContent(const Element& child) = 0;
  virtual void ReadRowContent(const Element& child) = 0;
  virtual void ReadParagraphContent(const Element& child) = 0;

 protected:
  ~ContentReader() = default;
};

}  // namespace nq
