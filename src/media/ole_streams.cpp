/*
 * Reads and writes two kinds of stream from an embedded object's storage: a cached picture, and
 * the record that names the object's class. Both readers go through the fields in stored order and
 * turn an exception thrown on the way into an empty result. They share one parser for the
 * clipboard format, whose length varies and which has to be passed before the later fields can be
 * found. The writers put out the same layouts, with fields at the end that the readers do not look
 * at.
 */
#include "media/ole_streams.h"

#include <algorithm>

#include "core/error.h"
#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

constexpr uint32_t kWindowsFormatMarker = 0xFFFFFFFF;
constexpr uint32_t kMacintoshFormatMarker = 0xFFFFFFFE;
constexpr uint32_t kNoClipboardFormat = 0;
constexpr size_t kCompObjHeaderSize = 28;

/// A marker and a number, or the length and the name of a registered format.
ClipboardFormat ReadClipboardFormat(ByteReader& in) {
  const uint32_t markerOrLength = in.U32();
  if (markerOrLength == kWindowsFormatMarker) return ClipboardFormat{in.U32()};
  // Moves the reader to the next field: four bytes on after the Macintosh marker, otherwise as
  // many as the length says, which is none for a length of 0.
  in.Skip(markerOrLength == kMacintoshFormatMarker ? sizeof(uint32_t) : markerOrLength);
  return ClipboardFormat::kOther;
}

}  // namespace

std::optional<OlePresentation> OlePresentation::Read(ByteView stream) try {
  ByteReader in(stream);
  OlePresentation presentation;
  presentation.format = ReadClipboardFormat(in);
  const uint32_t targetDeviceSize = in.U32();  // counts itself
  // Sizes of 0 and 4 both mean that nothing follows, while 20 skips 16 bytes. Without the max, a
  // size below 4 would wrap around to a huge skip.
  in.Skip(std::max<size_t>(targetDeviceSize, sizeof(uint32_t)) - sizeof(uint32_t));
  presentation.aspect = in.U32();
  in.Skip(3 * sizeof(uint32_t));  // page, advise flags, reserved
  presentation.width = in.I32();
  presentation.height = in.I32();
  // `data` is a view, so the bytes of `stream` must outlive the result.
  presentation.data = in.Take(in.U32());
  return presentation;
} catch (const exception&) {
  return std::nullopt;
}

Bytes OlePresentation::Write() const {
  constexpr uint32_t kNoTargetDevice = sizeof(uint32_t);
  constexpr int32_t kAllPages = -1;
  constexpr uint32_t kForceBuiltIn = 0x10;
  constexpr size_t kReservedAfterMetafile = 18;
  constexpr uint32_t kContentsSignature = 0x494E414E;

  Bytes bytes;
  ByteWriter out(bytes);
  out.U32(kWindowsFormatMarker);
  out.U32(static_cast<uint32_t>(format));
  out.U32(kNoTargetDevice);
  out.U32(aspect);
  out.I32(kAllPages);
  out.U32(kForceBuiltIn);
  out.U32(0);  // reserved
  out.I32(width);
  out.I32(height);
  out.U32(Narrow<uint32_t>(data.size()));
  out.Raw(data);
  if (format == ClipboardFormat::kMetafile) out.Zeros(kReservedAfterMetafile);
  out.U32(kContentsSignature);
  out.U32(0);  // further presentations
  return bytes;
}

bool IsUsableProgId(std::u16string_view progId) {
  constexpr size_t kLongestProgId = 39;
  const bool printable = std::ranges::all_of(progId, [](char16_t c) { return c >= u' ' && c <= u'~'; });
  // all_of holds for an empty text too, so emptiness needs its own test.
  return printable && !progId.empty() && progId.size() <= kLongestProgId;
}

std::u16string ReadCompObjProgId(ByteView stream) try {
  ByteReader in(stream);
  in.Skip(kCompObjHeaderSize);
  in.Skip(in.U32());  // the name shown to users
  ReadClipboardFormat(in);
  const ByteView field = in.Take(in.U32());
  // The name ends at the first zero byte, or with the field if there is none. Each byte becomes
  // one character, and those outside printable ASCII fail the check below.
  const std::u16string progId(field.begin(), std::ranges::find(field, 0));
  return IsUsableProgId(progId) ? progId : std::u16string();
} catch (const exception&) {
  return {};
}

Bytes WriteCompObj(const ClassId& classId, std::u16string_view userType, std::u16string_view progId) {
  constexpr uint32_t kByteOrderAndVersion = 0xFFFE0001;
  constexpr uint32_t kSystemVersion = 0x00000A03;
  constexpr uint32_t kUnicodeMarker = 0x71B239F4;

  Bytes bytes;
  ByteWriter out(bytes);
  const auto ansi = [&out](std::u16string_view text) {
    // The length counts the terminating zero: "AB" is written as 3, 'A', 'B', 0, and an empty text
    // as 1 and a zero.
    out.U32(Narrow<uint32_t>(text.size() + 1));
    for (const char16_t c : text) out.U8(static_cast<uint8_t>(c));
    out.U8(0);
  };
  const auto unicode = [&out](std::u16string_view text) {
    // Counts characters with the terminator, not bytes.
    out.U32(Narrow<uint32_t>(text.size() + 1));
    out.TerminatedText(text);
  };

  // These three numbers and the class id are the 28 bytes that ReadCompObjProgId skips.
  out.U32(kByteOrderAndVersion);
  out.U32(kSystemVersion);
  out.U32(kWindowsFormatMarker);
  out.Raw(classId);
  ansi(userType);
  out.U32(kNoClipboardFormat);
  ansi(progId);
  // From here the same three fields follow again as Unicode. ReadCompObjProgId stops before them
  // and takes the name from the ANSI part.
  out.U32(kUnicodeMarker);
  unicode(userType);
  out.U32(kNoClipboardFormat);
  unicode(progId);
  return bytes;
}

}  // namespace nq
