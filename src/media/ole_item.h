// OLE items: the compound file of an embedded object with its preview cached inside. The object itself is
// never started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "package/content_type.h"
#include "package/embedded_package.h"

namespace nq {

/// The picture that a document keeps beside an embedding.
struct OlePreview {
  ByteView bytes;  // empty without one; a metafile may have its placeable header
  std::optional<ContentType> type;
  int32_t width = 0;  // twips
  int32_t height = 0;
  bool showsIcon = false;  // the object is shown as an icon with its name, not as its content
};

/// The embedding with `preview` as its cached presentation, or unchanged when the preview is no usable WMF,
/// EMF or PNG, and `progId` as the class name of an embedding that names none. Nothing when the embedding is
/// no compound file, or too damaged to take them.
std::optional<Bytes> MakeOleItem(Bytes embedding, const OlePreview& preview, std::u16string_view progId = {});

/// The compound file that holds `package`, a file of the kind that `progId` names, as OLE holds it. Nothing
/// when `progId` names no such kind or `package` is no readable archive.
std::optional<Bytes> WrapEmbeddedPackage(ByteView package, std::u16string_view progId);

struct EmbeddedPackage {
  const EmbeddedPackageKind* kind = nullptr;
  Bytes bytes;
};

struct OleItemInfo {
  std::u16string progId;                   // empty when unknown
  std::optional<Bytes> preview;            // a metafile without placeable header
  bool showsIcon = false;                  // the preview is an icon: no picture of the content is cached
  std::optional<EmbeddedPackage> package;  // when the item holds a readable one whole
};

/// Nothing when `item` is no readable compound file.
std::optional<OleItemInfo> ReadOleItem(ByteView item);

}  // namespace nq
