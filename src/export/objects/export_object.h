// A host object once its parts are in the package: all that is still needed to write it into the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/numbers.h"
#include "export/objects/object_names.h"
#include "hostdoc/format/document_view.h"
#include "hostdoc/format/object_payloads.h"
#include "hostdoc/format/object_record.h"
#include "package/package_writer.h"

namespace nq::exp {

enum class Placement : uint8_t {
  kInText,
  kParagraph,  // from the column and the paragraph that holds its anchor
  kPage,       // from the margin and the top of the page
};

struct ExportPictureObject {
  CDoxPackageRelation image;
  std::u16string link;                           // not empty: the image is this file and no part
  std::optional<HostControlBlock> control;       // of a chart, barcode or drawing that has its XML
  std::optional<CDoxPackageRelation> customXml;  // that XML as a part; a drawing's goes into the text instead
};

struct ExportOleObject {
  CDoxPackageRelation preview;
  CDoxPackageRelation embedding;
  std::u16string progId;
  bool showsIcon = false;
};

/// An OLE object whose record holds no item.
struct DamagedOleObject {};

struct ExportFrameObject;

struct ExportObject {
  HostObjectHeader header;
  Placement placement = Placement::kInText;
  size_t block = 0;  // in its story
  ObjectName name;
  uint32_t zOrder = 0;  // as Word counts; see OrderDrawingObjects
  /// Nothing for an object that is not written.
  std::variant<std::monostate, ExportPictureObject, ExportOleObject, DamagedOleObject,
               std::unique_ptr<ExportFrameObject>>
      content;

  bool IsAnchored() const { return placement != Placement::kInText; }
  bool IsDocumentFrame() const { return header.kind == HostObjectKind::kDocumentFrame; }

  // In twips. The host measures to the outer edge of the wrap distance, except on the page.
  int64_t Left() const {
    return int64_t{header.x} + (placement == Placement::kPage ? 0 : header.distances.left);
  }
  int64_t Top() const {
    return int64_t{header.y} + (placement == Placement::kPage ? 0 : header.distances.top);
  }
  int64_t ScaledWidth() const { return Scaled(header.width, header.scaleX); }
  int64_t ScaledHeight() const { return Scaled(header.height, header.scaleY); }

 private:
  static int64_t Scaled(int32_t length, uint16_t percent) {
    return percent == 0 ? length : MulDiv64(length, percent, 100);
  }
};

struct StoryObjectLists {
  std::vector<std::vector<ExportObject>> inText;  // by block, one for each object character
  std::vector<ExportObject> anchored;
};

struct ExportFrameObject {
  HostDocumentView text;  // always with its document data: insets, fill and border
  StoryObjectLists objects;
};

}  // namespace nq::exp
