// What the host is given for a picture, an OLE object, a control or a drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "hostdoc/format/object_record.h"
#include "package/content_type.h"

namespace nq {

/// The link name that the host gives a picture which it could not load.
inline constexpr std::u16string_view kUnknownFormat = u"Unknown Format";

/// An OLE object that is embedded; the readers keep no linked ones.
struct COleObject {
  std::u16string partName;  // of the embedding
  std::u16string progId;    // of its class, as the document names it
  bool showsIcon = false;   // rather than its content
};

struct CFObj {
  HostObjectKind hostKind = HostObjectKind::kNone;
  uint32_t drawingId = 0;
  uint32_t nameId = 0;  // in the document's string pool; 0 for none
  bool noMove = false;
  bool noResize = false;

  /// The natural size in twips, and the shown size in per cent of it.
  int32_t width = 0;
  int32_t height = 0;
  int32_t scaleX = 100;
  int32_t scaleY = 100;

  /// The picture, or the preview of an OLE object or control, is one of: a link; `placeholder`; or
  /// `dataLength` bytes of the part `partName`, which are read only when the record is written. A part name
  /// with a length of 0 is a picture of a format that the host cannot show.
  std::u16string linkName;
  Bytes placeholder;
  std::u16string partName;
  size_t dataLength = 0;
  std::optional<ContentType> imageFormat;
  bool hasPlaceableHeader = false;  // the part is a WMF that begins with one

  /// The XML of a chart, a barcode or a drawing.
  Bytes controlXml;

  std::optional<COleObject> oleObject;
};

/// Makes the object show at the given size: by its scale, or as its natural size when it has none.
void ScaleObjectToFrame(CFObj& object, int32_t frameWidth, int32_t frameHeight);

/// Gives an object with nothing to show an empty rectangle of its size, or the link `kUnknownFormat`.
void MakeMissingPreview(CFObj& object);

}  // namespace nq
