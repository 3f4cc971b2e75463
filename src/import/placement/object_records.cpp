/*
 * Builds the host's record of one object, as an OLE item where its embedding can be used and
 * otherwise as a picture or control. The payload holds the descriptive head, while the image stays
 * beside it as shared bytes. Only the start of a package image is kept at first; the rest is
 * inflated when the document is written. Images are remembered by part, so objects that show the
 * same part share one. Those images refer to their parts, which must therefore outlive the
 * records.
 */
#include "import/placement/object_records.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/measures.h"
#include "hostdoc/format/object_payloads.h"
#include "import/objects/shape_position.h"
#include "media/metafile.h"
#include "media/ole_item.h"
#include "media/png.h"
#include "package/compound_file.h"
#include "package/package_reader.h"
#include "platform/display.h"

namespace nq {
namespace {

constexpr std::pair<ContentType, std::string_view> kFormatTags[] = {
    {ContentType::kDng, "dng"},  {ContentType::kGif, "gif"},   {ContentType::kHeic, "hei"},
    {ContentType::kJpeg, "jpg"}, {ContentType::kPcx, "pcx"},   {ContentType::kPict, "pct"},
    {ContentType::kPng, "png"},  {ContentType::kTga, "tga"},   {ContentType::kTiff, "tif"},
    {ContentType::kDds, "dds"},  {ContentType::kPhoto, "wdp"}, {ContentType::kWebp, "web"},
    {ContentType::kBmp, "bmp"},  {ContentType::kEmf, "emf"},   {ContentType::kIcon, "ico"},
    {ContentType::kWmf, "wmf"},
};

// A missing type equals no entry, so it gets an empty tag, as does a format that the table lacks.
std::string_view FormatTagOf(std::optional<ContentType> type) {
  for (const auto& [known, tag] : kFormatTags) {
    if (known == type) return tag;
  }
  return {};
}

/// Writers often mislabel these two formats, and the host goes by the tag alone.
std::optional<ContentType> RealImageFormat(ByteView image, std::optional<ContentType> labelled) {
  constexpr std::string_view kBitmapSignature = "BM";
  if (HasPngSignature(image)) return ContentType::kPng;
  if (image.size() > kBitmapSignature.size() && AsChars(image).starts_with(kBitmapSignature))
    return ContentType::kBmp;
  // Anything else keeps its label, including an object that has no image bytes at all.
  return labelled;
}

/// What stands in for a picture whose part is damaged.
CFObj MissingPictureOf(const CFObj& object) {
  CFObj missing{.width = object.width, .height = object.height};
  MakeMissingPreview(missing);
  return missing;
}

/// `object` is the one whose picture is shown: the object itself, or what stands in for its picture. `head`
/// is the start of its image.
void WritePictureHead(ByteWriter& out, const CFObj& object, const HostObjectHeader& header, ByteView head,
                      size_t imageSize) {
  // The format comes from the bytes where they are recognised, so a PNG labelled as a metafile
  // gets no metafile header below. Neither does an object without image bytes, such as a linked
  // picture.
  const std::optional<ContentType> format = RealImageFormat(head, object.imageFormat);
  Bytes placeable;
  if (format == ContentType::kWmf && imageSize != 0 && !object.hasPlaceableHeader) {
    ByteWriter placeableOut(placeable);
    MakePlaceableHeader(object.width, object.height).Write(placeableOut);
  }
  const HostPicturePart picture{header.scaleX, header.scaleY, std::string(FormatTagOf(format)),
                                object.linkName};
  // The head states the image's size, but the image itself is not written here; MakeRecord keeps
  // it in the record.
  picture.WriteHead(out, imageSize, placeable);
}

/// A wrong checksum would make the host take the header for part of the picture.
void MendPlaceableHeader(const CFObj& object, Bytes& image) {
  if (object.hasPlaceableHeader && !CheckPlaceableHeader(image)) MendPlaceableChecksum(image);
}

/// A picture's entry, inflated only where the host document takes it.
class PartImage final : public DeferredBytes {
 public:
  PartImage(const Part& part, Bytes head) : part_(part), head_(std::move(head)) {}

  size_t Size() const override { return part_.Size(); }

  void WriteInto(std::span<uint8_t> out) const override {
    if (!part_.TryGetDataInto(out)) throw DamagedPicture();
    // Comes after inflating, which has filled these bytes with the unmended start. The head has
    // the length of what it replaces, so Size() stays right.
    std::ranges::copy(head_, out.begin());
  }

 private:
  // Held by reference: the part must live until the document has been written.
  const Part& part_;
  Bytes head_;  // as it is written, with its checksum mended
};

}  // namespace

HostObject ObjectRecordMaker::MakeRecord(const CFObj& object) {
  HostObject record;
  HostObjectHeader& header = record.header;
  header.width = object.width;
  header.height = object.height;
  header.scaleX = Saturate<uint16_t>(object.scaleX);
  header.scaleY = Saturate<uint16_t>(object.scaleY);

  // Tried first, because a usable embedding carries its preview inside the item and needs no
  // separate image. If it yields nothing, the object goes on as a picture.
  if (auto item = MakeOlePayload(object)) {
    header.kind = HostObjectKind::kOle;
    header.flags = HostObjectFlag::kHidden;
    record.payload = SharedBytes(*std::move(item));
    return record;
  }
  header.flags.Set(HostObjectFlag::kNoMove, object.noMove);
  header.flags.Set(HostObjectFlag::kNoResize, object.noResize);
  // One damaged picture costs the document no more than that picture; a control keeps its XML.
  std::optional<CFObj> missing;
  ImageBytes image;
  // A linked picture has no image read for it; its head carries the link name and an image size of
  // 0.
  if (object.linkName.empty()) {
    if (auto read = ReadImage(object)) {
      image = *std::move(read);
    } else {
      missing = MissingPictureOf(object);
      image = {SharedBytes(missing->placeholder), missing->placeholder};
    }
    record.image = image.bytes;
  }

  Bytes payload;
  ByteWriter out(payload);
  // A control's XML goes in front of the picture head, so the order of these two writes matters.
  if (IsHostControl(object.hostKind)) {
    header.kind = object.hostKind;
    HostControlBlock control;
    control.xml = object.controlXml;
    control.Write(out);
  }
  WritePictureHead(out, missing ? *missing : object, header, image.head, image.bytes.Size());
  record.payload = SharedBytes(std::move(payload));
  return record;
}

// Returns nothing when the object has no embedding, its part cannot be read or no item can be made
// of it.
std::optional<Bytes> ObjectRecordMaker::MakeOlePayload(const CFObj& object) {
  const Part* part = object.oleObject ? package_.OpenPartByName(object.oleObject->partName) : nullptr;
  std::optional<Bytes> embedding = part ? part->TryGetData() : std::nullopt;
  // The host holds every embedded object as a compound file, so a package goes into one.
  if (embedding && !IsOleCompoundFile(*embedding))
    embedding = WrapEmbeddedPackage(*embedding, object.oleObject->progId);
  if (!embedding) return std::nullopt;

  // A missing or damaged preview comes back empty and does not stop the item from being made.
  const Bytes preview = ReadPreview(object);
  const auto storage =
      MakeOleItem(*std::move(embedding),
                  {preview, object.imageFormat, object.width, object.height, object.oleObject->showsIcon},
                  object.oleObject->progId);
  if (!storage) return std::nullopt;

  const platform::Resolution dpi = platform::GetScreenDpi();
  // The number goes up once the storage exists, so failed objects leave no gaps. Sizes are
  // converted to pixels: 2880 twips at 96 dpi are 192.
  const HostOleItem item{++oleItemCount_, *storage, ScaleLength(object.width, dpi.x, kTwipsPerInch),
                         ScaleLength(object.height, dpi.y, kTwipsPerInch)};
  Bytes payload;
  ByteWriter out(payload);
  item.Write(out);
  return payload;
}

const Part* ObjectRecordMaker::FindImagePart(const CFObj& object) const {
  return object.dataLength != 0 ? package_.OpenPartByName(object.partName) : nullptr;
}

std::optional<ObjectRecordMaker::ImageBytes> ObjectRecordMaker::ReadImage(const CFObj& object) {
  // A placeholder takes precedence over the part, and serves as both image and head.
  if (!object.placeholder.empty()) return ImageBytes{SharedBytes(object.placeholder), object.placeholder};
  const Part* part = FindImagePart(object);
  if (!part) return ImageBytes();
  if (const auto known = images_.find(part); known != images_.end()) return known->second;
  // TryGetHead finds damage now, at the cost of inflating the entry twice. With PeekHead it comes
  // to light in PartImage::WriteInto.
  std::optional<Bytes> head =
      check_ == PictureCheck::kFirst ? part->TryGetHead(kImageHeadSize) : part->PeekHead(kImageHeadSize);
  if (!head) return std::nullopt;
  // Mended before it is stored, since PartImage writes this head over the start of the image.
  MendPlaceableHeader(object, *head);
  return images_[part] = {SharedBytes(std::make_shared<const PartImage>(*part, *head)), *head};
}

Bytes ObjectRecordMaker::ReadPreview(const CFObj& object) const {
  if (!object.placeholder.empty()) return object.placeholder;
  const Part* part = FindImagePart(object);
  std::optional<Bytes> image = part ? part->TryGetData() : std::nullopt;
  // No part and an unreadable one are treated alike here; the caller goes on without a preview.
  if (!image) return {};
  MendPlaceableHeader(object, *image);
  return *std::move(image);
}

}  // namespace nq
