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
  virtual void ReadChildren(const Element& parent, ContentLevel level) = 0;

 protected:
  ~ContentReader() = default;
};

}  // namespace nq
