// The streams that OLE keeps in an embedded object's storage: cached pictures and the names of its class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "package/compound_file.h"

namespace nq {

enum class ClipboardFormat : uint32_t { kOther = 0, kMetafile = 3, kDib = 8 };

/// One cached picture. Its stream is called kStreamPrefix and three digits.
struct OlePresentation {
  static constexpr std::u16string_view kStreamPrefix = u"\2OlePres";
  static constexpr uint32_t kContentAspect = 1;  // as opposed to an icon or a thumbnail
  static constexpr uint32_t kIconAspect = 4;

  ClipboardFormat format = ClipboardFormat::kOther;
  uint32_t aspect = kContentAspect;
  int32_t width = 0;  // hundredths of a millimetre
  int32_t height = 0;
  ByteView data;

  /// Nothing when the stream is cut short.
  static std::optional<OlePresentation> Read(ByteView stream);
  /// As a picture that OLE draws by itself, without the object's server.
  Bytes Write() const;
};

constexpr std::u16string_view kCompObjStream = u"\1CompObj";

/// Whether OLE takes `progId` as a ProgID: printable ASCII of 1 to 39 characters.
bool IsUsableProgId(std::u16string_view progId);
/// The ProgID in such a stream, or empty.
std::u16string ReadCompObjProgId(ByteView stream);

/// The stream that names an object's class to OLE: `userType` is what users are shown. Both texts are ASCII.
Bytes WriteCompObj(const ClassId& classId, std::u16string_view userType, std::u16string_view progId);

}  // namespace nq
