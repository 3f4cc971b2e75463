/*
 * Decodes and encodes the payloads of pictures, controls and OLE objects. Each has a fixed head,
 * described once by a layout that serves both directions, and data whose sizes the head gives.
 * Reading checks or bounds those sizes before it takes the data as views; writing works them out
 * before the head goes out. A picture part holds either an image or a link, and a link is stored
 * twice, as an 8-bit name and as a UTF-16 entry behind it.
 */
#include "hostdoc/format/object_payloads.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/code_pages.h"
#include "core/text.h"
#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

/// The head of a picture part. The 8-bit name of a link follows it at once; it and an image end or begin with
/// a gap.
struct PictureHead {
  static constexpr size_t kSize = 24;
  static constexpr size_t kGapSize = 2;
  static constexpr uint16_t kVersionWithEntries = 220;

  uint16_t version = kVersionWithEntries;
  uint64_t partSize = 0;
  uint16_t scaleX = 0;
  uint16_t scaleY = 0;
  int64_t linkSize = 0;
  int16_t reservedSize = 0;
  std::array<char, 4> format{};
};

// The fields add up to PictureHead::kSize: 2 + 2 + 4 + 2 + 2 + 4 + 2 + 2 + 4 = 24 bytes.
constexpr auto kPictureHeadLayout = [](auto codec, auto& head) {
  codec(Unused{2}, head.version, As<uint32_t>(head.partSize), head.scaleX, head.scaleY, Unused{4},
        As<int16_t>(head.linkSize), head.reservedSize, head.format);
};

/// Further forms of a link's name come as a list of entries, which one of kind kEnd closes.
struct LinkEntry {
  static constexpr size_t kSize = 12;
  enum class Kind : uint32_t { kEnd = 0, kWideName = 1 };

  Kind kind = Kind::kEnd;
  size_t size = 0;
};

constexpr auto kLinkEntryLayout = [](auto codec, auto& entry) {
  codec(entry.kind, As<uint32_t>(entry.size), Unused{4});
};

// Passes over entries of other kinds and empty names by their size. An end entry, or one whose
// size runs past the data, ends the search without a result, and the caller falls back to the
// 8-bit name.
std::optional<std::u16string> FindWideLinkName(ByteReader in) {
  while (in.Has(LinkEntry::kSize)) {
    const auto entry = ReadRecord<LinkEntry>(in, kLinkEntryLayout);
    if (entry.kind == LinkEntry::Kind::kEnd || !in.Has(entry.size)) break;
    std::u16string name = in.Sub(entry.size).FixedText(entry.size / sizeof(char16_t));
    if (entry.kind == LinkEntry::Kind::kWideName && !name.empty()) return name;
  }
  return std::nullopt;
}

std::u16string ReadLinkName(ByteReader in, const PictureHead& head) {
  // The caller has made sure that `linkSize` is above 0 and `reservedSize` is not negative, so
  // neither cast can yield a huge value.
  const ByteView narrow = in.Take(static_cast<uint64_t>(head.linkSize));
  const size_t toEntries = PictureHead::kGapSize + static_cast<size_t>(head.reservedSize);
  if (head.version == PictureHead::kVersionWithEntries && in.Has(toEntries)) {
    in.Skip(toEntries);
    if (auto wide = FindWideLinkName(in)) return *std::move(wide);
  }
  // Where the bytes do not convert from the system code page, they are widened one by one instead,
  // so a link is still read.
  return std::u16string(UpToNul(BytesToWString(narrow, kAnsiCodePage).value_or(Widen(AsChars(narrow)))));
}

// The head counts the 8-bit name in 15 bits, and the wide name after it holds the whole link: a longer 8-bit
// name loses a character for each byte too many until it fits.
std::string NarrowLinkName(std::u16string_view link) {
  constexpr size_t kLongestNarrowName = std::numeric_limits<int16_t>::max();
  std::u16string_view kept = link.substr(0, kLongestNarrowName);
  std::string narrow = WideToMultiByte(kept, kAnsiCodePage);
  while (narrow.size() > kLongestNarrowName) {
    // 20000 characters of two bytes each make 40000 bytes, 7233 too many. Dropping 7233 characters
    // leaves 12767, or 25534 bytes, which fits. The minimum keeps the length from going below
    // zero.
    kept = kept.substr(0, kept.size() - std::min(kept.size(), narrow.size() - kLongestNarrowName));
    narrow = WideToMultiByte(kept, kAnsiCodePage);
  }
  return narrow;
}

void WriteLink(ByteWriter& out, PictureHead head, std::u16string_view link) {
  const std::string narrow = NarrowLinkName(link);
  // The size includes the NUL that TerminatedText writes.
  const LinkEntry name{LinkEntry::Kind::kWideName, (link.size() + 1) * sizeof(char16_t)};
  const LinkEntry end;
  head.linkSize = std::ssize(narrow);
  // Has to match what is written below. For "a.png" that is 24 + 5 + 2 + 2 * 12 + 12 = 67 bytes.
  head.partSize =
      PictureHead::kSize + narrow.size() + PictureHead::kGapSize + 2 * LinkEntry::kSize + name.size;
  kPictureHeadLayout(FieldWriter{out}, head);
  out.Raw(AsBytes(narrow));
  out.Zeros(PictureHead::kGapSize);
  kLinkEntryLayout(FieldWriter{out}, name);
  out.TerminatedText(link);
  kLinkEntryLayout(FieldWriter{out}, end);
}

struct ControlHead {
  uint32_t version = 0;
  // The size of this head, and so the offset of the XML. Reading seeks to the stored value, so a
  // longer head is accepted.
  uint32_t size = 16;
  size_t xmlSize = 0;
};

constexpr auto kControlHeadLayout = [](auto codec, auto& head) {
  codec(head.version, head.size, As<uint32_t>(head.xmlSize), Unused{4});
};

struct OleItemHead {
  static constexpr size_t kSize = 42;
  static constexpr size_t kTrailerSize = 16;

  // Leaves out its own four bytes: the payload is this value plus 4.
  size_t restSize = 0;  // of all that follows this field
  uint16_t classNameLength = 10;
  std::array<char, 10> className{'C', 'Q', 'v', 'o', 'b', 'j', 'I', 't', 'e', 'm'};
  uint32_t number = 0;
  size_t storageSize = 0;
};

constexpr auto kOleItemHeadLayout = [](auto codec, auto& head) {
  constexpr uint16_t kNewClass = 0xFFFF;
  codec(As<uint32_t>(head.restSize), Constant<uint16_t>{kNewClass}, Unused{2}, head.classNameLength,
        head.className, Constant<uint32_t>{0x100}, head.number, Constant<uint32_t>{1}, Unused{2},
        Constant<uint32_t>{1}, As<uint32_t>(head.storageSize));
};

}  // namespace

HostPicturePart HostPicturePart::Read(ByteView part) {
  ByteReader whole(part);
  const auto head = ReadRecord<PictureHead>(whole, kPictureHeadLayout);
  // A negative size would become a huge one when it is cast for the skips further on.
  if (head.reservedSize < 0) ThrowError(ErrorCode::kCorrupt);
  // The part size includes the head. One below 24 counts as 24 and gives an empty body, where a
  // plain subtraction would wrap around.
  ByteReader body = whole.Sub(std::max<uint64_t>(head.partSize, PictureHead::kSize) - PictureHead::kSize);

  HostPicturePart picture;
  picture.scaleX = head.scaleX;
  picture.scaleY = head.scaleY;
  // The format may fill all four bytes; it then has no NUL and is taken whole.
  picture.format.assign(head.format.begin(), std::ranges::find(head.format, '\0'));
  if (head.linkSize > 0) {
    picture.link = ReadLinkName(body, head);
  } else if (body.Remaining() > PictureHead::kGapSize) {
    // The image starts behind the gap and the reserved bytes. A body of no more than the gap does
    // not get here and leaves the image empty.
    body.Skip(PictureHead::kGapSize + static_cast<size_t>(head.reservedSize));
    picture.image = body.TakeRest();
  }
  return picture;
}

void HostPicturePart::WriteHead(ByteWriter& out, uint64_t imageSize, ByteView lead) const {
  PictureHead head;
  head.scaleX = scaleX;
  head.scaleY = scaleY;
  // Copies three characters at most, so the fourth byte stays NUL.
  format.copy(head.format.data(), head.format.size() - 1);
  // A link takes precedence: `imageSize` and `lead` are then not used, and the part is complete
  // without an image.
  if (!link.empty()) return WriteLink(out, head, link);
  // Counts bytes that are not written yet, so the caller must append exactly `imageSize` of them.
  // `lead` is not part of that number: a lead of 14 and an image of 1000 bytes give 24 + 2 + 14 +
  // 1000 = 1040.
  head.partSize = PictureHead::kSize + PictureHead::kGapSize + lead.size() + imageSize;
  kPictureHeadLayout(FieldWriter{out}, head);
  out.Zeros(PictureHead::kGapSize);
  out.Raw(lead);
}

HostControlBlock HostControlBlock::Read(ByteView payload) {
  ByteReader in(payload);
  const auto head = ReadRecord<ControlHead>(in, kControlHeadLayout);
  in.Seek(head.size);
  HostControlBlock control;
  control.version = head.version;
  control.xml = in.Take(head.xmlSize);
  // The preview has no size in this head; it is whatever follows the XML.
  control.picturePart = in.TakeRest();
  return control;
}

void HostControlBlock::Write(ByteWriter& out) const {
  ControlHead head;
  head.version = version;
  head.xmlSize = xml.size();
  kControlHeadLayout(FieldWriter{out}, head);
  out.Raw(xml);
  out.Raw(picturePart);
}

std::optional<HostOleItem> HostOleItem::Read(ByteView payload) {
  // Tested before the head is read, so that a short payload gives nothing instead of failing. A
  // payload of just the head has no storage either.
  if (payload.size() <= OleItemHead::kSize) return std::nullopt;
  ByteReader in(payload);
  const auto head = ReadRecord<OleItemHead>(in, kOleItemHeadLayout);
  // A default head carries the class name and its length, which the stored ones must equal.
  const OleItemHead expected;
  const bool isItem = head.restSize + sizeof(uint32_t) == payload.size() &&
                      head.classNameLength == expected.classNameLength &&
                      head.className == expected.className;
  if (!isItem || head.storageSize == 0 || !in.Has(head.storageSize)) return std::nullopt;
  HostOleItem item;
  item.number = head.number;
  item.storage = in.Take(head.storageSize);
  return item;
}

void HostOleItem::Write(ByteWriter& out) const {
  OleItemHead head;
  // 42 - 4 + 16 = 54 bytes besides the storage. A storage of 512 bytes gives 566, and the payload
  // has 570, which is the sum that Read tests.
  head.restSize = OleItemHead::kSize - sizeof(uint32_t) + storage.size() + OleItemHead::kTrailerSize;
  head.number = number;
  head.storageSize = storage.size();
  kOleItemHeadLayout(FieldWriter{out}, head);
  out.Raw(storage);
  // These 16 bytes are the trailer that `restSize` has counted: 8 unused and two 32-bit lengths.
  FieldWriter{out}(Unused{8}, widthInPixels, heightInPixels);
}

}  // namespace nq
