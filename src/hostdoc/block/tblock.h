// A finished block of the import. It stays structured, and can be edited, until the host document is
// assembled.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hostdoc/format/text_block.h"

namespace nq {

// The importer's drawing objects. Down here they are only carried, and kept on their characters.
struct CFIShape;
struct CFObj;

/// A picture, OLE object or control that has an object character in the text.
struct InlineObject {
  uint32_t position = 0;
  std::shared_ptr<CFObj> object;
};

/// A floating object or a text box.
struct AnchoredShape {
  uint32_t position = 0;
  bool keptAtEraseStart = false;
  std::shared_ptr<CFIShape> shape;
};

struct TBlock : HostTextBlock {
  /// What becomes `objects` and `anchoredObjects` when the story is finalised, in text order.
  std::vector<InlineObject> pendingObjects;
  std::vector<AnchoredShape> pendingShapes;

  /// Puts an object into the line in place of the placeholder at `position`; fails with 9 when there is none.
  void ReplacePlaceholder(uint32_t position, HostObject object);
  /// Puts an object into the line as a new character at `position`, or at the end when that lies beyond the
  /// text.
  void InsertObject(uint32_t position, HostObject object);

  /// Takes a character out and keeps every record on its text. False, and nothing changes, for a position
  /// outside the text, an object character or a paragraph mark.
  bool DeleteCharacter(uint32_t position);

  /// The position of the first placeholder at or after `from`; 0 when there is none.
  uint32_t FindNextObjectPlaceholder(uint32_t from) const;
};

using TBlockList = std::vector<std::shared_ptr<TBlock>>;

}  // namespace nq
