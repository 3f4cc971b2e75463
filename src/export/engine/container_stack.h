// The open elements around the place where the next paragraph goes.
#pragma once

#include <cstdint>
#include <vector>

#include "xml/tree.h"

namespace nq::exp {

enum class Container : uint8_t { kStory, kTable, kRow, kCell, kTableControl, kBlockControl, kTocControl };

/// Closing a container closes all within it, so the elements nest even where the host's ranges do not.
class ContainerStack {
 public:
  explicit ContainerStack(xml::Node story) : open_{{Container::kStory, story}} {}

  xml::Node Story() const { return open_.front().node; }
  /// The first child of the story that holds an open container, or `held`, which a writer may still add to;
  /// else its last. Nothing before it changes any more.
  xml::Node FirstUnfinished(xml::Node held) const;
  xml::Node Current() const { return open_.back().node; }
  Container CurrentKind() const { return open_.back().kind; }
  bool IsOpen(Container kind) const;
  /// Whether it is open, and no table has been opened since.
  bool IsOpenHere(Container kind) const;

  /// For a control, `node` is its w:sdtContent.
  void Open(Container kind, xml::Node node) { open_.push_back({kind, node}); }
  // Both mean the innermost one of that kind, which must be open.
  void CloseWithin(Container kind);
  void Close(Container kind);

  /// The control around a table of contents is only a wrapper. It is left out when it is empty, or when its
  /// end lies in another container than its start.
  void CloseTocControl();

 private:
  struct Entry {
    Container kind;
    xml::Node node;
  };

  std::vector<Entry> open_;
};

}  // namespace nq::exp
