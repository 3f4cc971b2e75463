// Files of the 2007 formats that a document embeds whole, as OLE objects: OLE holds each in the stream
// "Package" of a compound file whose root storage has the class of the file's kind.
#pragma once

#include <string_view>

#include "package/compound_file.h"
#include "package/content_type.h"

namespace nq {

inline constexpr std::u16string_view kPackageStream = u"Package";

/// A Word document that is embedded in another document.
inline constexpr ClassId kWordDocumentClass = ParseClassId("{F4754C9B-64F5-4B40-8AF4-679732AC0607}");

struct EmbeddedPackageKind {
  std::u16string_view progId;
  ClassId classId;
  std::u16string_view userType;  // the kind's name as OLE shows it
  std::u16string_view extension;
  ContentType contentType;
};

/// Null for a ProgID of any other kind of object. ProgIDs are equal without regard to case.
const EmbeddedPackageKind* FindEmbeddedPackageKind(std::u16string_view progId);
const EmbeddedPackageKind* FindEmbeddedPackageKind(const ClassId& classId);

}  // namespace nq
