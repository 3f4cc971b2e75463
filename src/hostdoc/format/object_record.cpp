/*
 * Converts host objects between their stored bytes and HostObject. Each layout is a generic lambda
 * that runs with a FieldReader or a FieldWriter, so the order of its arguments is the stored order
 * in both directions. A head comes first because it says how many payload bytes follow; for
 * writing, that number is computed beforehand from payload and image. Where a head caps a length
 * to 16 bits, a size entry or page extension read afterwards supplies the full one.
 */
#include "hostdoc/format/object_record.h"

#include "core/text.h"
#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

constexpr auto kInlineHeadLayout = [](auto codec, auto& header, auto& commonScale, auto& payloadSize) {
  // A width of 40000 is stored here as 32767; the size entry carries the 40000.
  codec(header.kind, Unused{2}, header.flags, header.scaleX, header.scaleY, Capped<int16_t>(header.width),
        Capped<int16_t>(header.height), commonScale, As<uint32_t>(payloadSize));
};

constexpr auto kSizeEntryLayout = [](auto codec, auto& header) {
  codec(Unused{8}, As<uint16_t>(header.name), header.transparency, header.width, header.height, Unused{22});
};

constexpr auto kAnchoredHeadLayout = [](auto codec, auto& header, auto& payloadSize) {
  // Position and size are plain 32-bit fields, so this layout needs no capping and no later record
  // to correct it. An anchor above 65535 makes writing fail.
  codec(Unused{4}, header.kind, header.wrap, As<uint16_t>(header.anchor), header.x, header.y, header.width,
        header.height, header.scaleX, header.scaleY, header.flags, header.distances, Unused{4},
        As<uint16_t>(header.name), header.zOrder, header.transparency, Unused{4}, As<uint32_t>(payloadSize));
};

// The total size counts the payload and the extension behind it.
constexpr auto kPageHeadLayout = [](auto codec, auto& header, auto& extensionSize, auto& totalSize) {
  // Here y keeps its 32 bits while x, width and height are capped to 16. The extension repeats the
  // two sizes in full but not x, so a capped x stays capped.
  codec(As<uint32_t>(extensionSize), header.kind, header.wrap, Capped<int16_t>(header.x), header.y,
        Capped<int16_t>(header.width), Capped<int16_t>(header.height), header.scaleX, header.flags,
        As<uint32_t>(totalSize), header.scaleY, header.distances);
};

// The name follows. Its length counts characters, the NUL included.
constexpr size_t kPageExtensionSize = 44;
constexpr auto kPageExtensionLayout = [](auto codec, auto& header, auto& nameLength) {
  codec(Unused{8}, As<uint32_t>(nameLength), header.zOrder, header.transparency, header.width, header.height,
        Unused{18});
};

void TakePayload(HostObject& object, ByteReader& in, uint64_t size) {
  if (object.header.kind == HostObjectKind::kNone) object.header.kind = HostObjectKind::kPicture;
  object.payload = SharedBytes::Borrow(in.Take(size));
}

void WritePayload(const HostObject& object, ByteWriter& out) {
  // The image must come last and directly behind the payload: the head gives one size for both,
  // and reading takes them back as a single payload with an empty image.
  object.payload.Write(out);
  object.image.Write(out);
}

/// A size that an extension leaves unset stays the capped one of the head.
void KeepGivenSize(HostObjectHeader& extended, const HostObjectHeader& head) {
  // With 32767 in the head, an extension width of 40000 wins, while 0 or a negative one gives way
  // to 32767.
  if (extended.width <= 0) extended.width = head.width;
  if (extended.height <= 0) extended.height = head.height;
}

// The reader is a copy that spans the extension alone, so reading the name does not move the
// caller's position.
void ReadPageExtension(HostObject& object, ByteReader in) {
  const HostObjectHeader head = object.header;
  size_t nameLength = 0;
  kPageExtensionLayout(FieldReader{in}, object.header, nameLength);
  KeepGivenSize(object.header, head);
  const std::u16string stored = in.Text(nameLength);
  // A name without a NUL is dropped and the object stays unnamed; otherwise the text before the
  // first NUL counts.
  if (stored.find(u'\0') != stored.npos) object.pageObjectName = UpToNul(stored);
}

}  // namespace

HostObject HostObject::ReadInline(ByteReader& in) {
  HostObject object;
  uint16_t commonScale = 0;
  uint64_t size = 0;
  kInlineHeadLayout(FieldReader{in}, object.header, commonScale, size);
  // A nonzero common scale overrides both separate ones: 50 with a stored 100 and 80 gives 50 and
  // 50.
  if (commonScale != 0) object.header.scaleX = object.header.scaleY = commonScale;
  TakePayload(object, in, size);
  return object;
}

void HostObject::WriteInline(ByteWriter& out) const {
  // Zero leaves the separate scales in force when the record is read back.
  const uint16_t commonScale = 0;
  const uint64_t size = PayloadSize();
  kInlineHeadLayout(FieldWriter{out}, header, commonScale, size);
  WritePayload(*this, out);
}

// Call this on an object whose head has been read, since the head's size is the fallback for an
// entry without one.
void HostObject::ReadSizeEntry(ByteReader& in) {
  const HostObjectHeader head = header;
  kSizeEntryLayout(FieldReader{in}, header);
  KeepGivenSize(header, head);
}

void HostObject::WriteSizeEntry(ByteWriter& out) const { kSizeEntryLayout(FieldWriter{out}, header); }

HostObject HostObject::ReadAnchored(ByteReader& in) {
  HostObject object;
  uint64_t size = 0;
  kAnchoredHeadLayout(FieldReader{in}, object.header, size);
  TakePayload(object, in, size);
  return object;
}

void HostObject::WriteAnchored(ByteWriter& out) const {
  const uint64_t size = PayloadSize();
  kAnchoredHeadLayout(FieldWriter{out}, header, size);
  WritePayload(*this, out);
}

HostObject HostObject::ReadPageObject(ByteReader& in) {
  HostObject object;
  // The page layout has no anchor field, so the first character is set here.
  object.header.anchor = 1;
  uint64_t extensionSize = 0;
  uint64_t totalSize = 0;
  kPageHeadLayout(FieldReader{in}, object.header, extensionSize, totalSize);
  // Without this check the unsigned subtraction below would wrap round to a huge payload size.
  if (extensionSize > totalSize) ThrowError(ErrorCode::kCorrupt);
  TakePayload(object, in, totalSize - extensionSize);
  const ByteView extension = in.Take(extensionSize);
  // An extension too short for its fixed part is passed over, but its bytes have been taken, so
  // the reader still ends behind the object.
  if (extension.size() >= kPageExtensionSize) ReadPageExtension(object, ByteReader(extension));
  return object;
}

void HostObject::WritePageObject(ByteWriter& out) const {
  // No name is stored as length 0, without a NUL. "Logo" counts 5, which makes the extension 44 +
  // 10 = 54 bytes; with a payload of 1000 the total is 1054, and reading gets 1054 - 54 = 1000
  // back.
  const size_t nameLength = pageObjectName.empty() ? 0 : pageObjectName.size() + 1;
  const uint64_t extensionSize = kPageExtensionSize + nameLength * sizeof(char16_t);
  const uint64_t totalSize = PayloadSize() + extensionSize;
  kPageHeadLayout(FieldWriter{out}, header, extensionSize, totalSize);
  WritePayload(*this, out);
  kPageExtensionLayout(FieldWriter{out}, header, nameLength);
  if (nameLength != 0) out.TerminatedText(pageObjectName);
}

int32_t HostObject::PageY(int32_t areaTop) const {
  // The low 16 bits count as unsigned here, so a y of -5536 means 60000.
  if (header.flags.Has(HostObjectFlag::kFromPageTop)) return static_cast<uint16_t>(header.y);
  // The sum is formed in 64 bits and clamped, so extreme values cannot overflow. A y of -200 in an
  // area that begins at 720 gives 520.
  return Saturate<int32_t>(int64_t{header.y} + areaTop);
}

}  // namespace nq
