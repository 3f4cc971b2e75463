#include "import/placement/object_records.h"

#include <string_view>
#include <utility>

#include "core/measures.h"
#include "hostdoc/format/object_payloads.h"
#include "import/objects/shape_position.h"
#include "media/metafile.h"
#include "media/ole_item.h"
#include "media/png.h"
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
  return labelled;
}

/// What stands in for a picture whose part is damaged.
CFObj MissingPictureOf(const CFObj& object) {
  CFObj missing{.width = object.width, .height = object.height};
  MakeMissingPreview(missing);
  return missing;
}

/// `object` is the one whose picture is shown: the object itself, or what stands in for its picture.
void WritePictureHead(ByteWriter& out, const CFObj& object, const HostObjectHeader& header, ByteView image) {
  const std::optional<ContentType> format = RealImageFormat(image, object.imageFormat);
  Bytes placeable;
  if (format == ContentType::kWmf && !image.empty() && !object.hasPlaceableHeader) {
    ByteWriter placeableOut(placeable);
    MakePlaceableHeader(object.width, object.height).Write(placeableOut);
  }
  const HostPicturePart picture{header.scaleX, header.scaleY, std::string(FormatTagOf(format)),
                                object.linkName, image};
  picture.WriteHead(out, placeable);
}

}  // namespace

HostObject ObjectRecordMaker::MakeRecord(const CFObj& object) {
  HostObject record;
  HostObjectHeader& header = record.header;
  header.width = object.width;
  header.height = object.height;
  header.scaleX = Saturate<uint16_t>(object.scaleX);
  header.scaleY = Saturate<uint16_t>(object.scaleY);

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
  if (object.linkName.empty()) {
    const auto image = ReadImage(object);
    if (!image) missing = MissingPictureOf(object);
    record.image = image ? *image : SharedBytes(missing->placeholder);
  }

  Bytes payload;
  ByteWriter out(payload);
  if (IsHostControl(object.hostKind)) {
    header.kind = object.hostKind;
    HostControlBlock control;
    control.xml = object.controlXml;
    control.Write(out);
  }
  WritePictureHead(out, missing ? *missing : object, header, record.image.View());
  record.payload = SharedBytes(std::move(payload));
  return record;
}

std::optional<Bytes> ObjectRecordMaker::MakeOlePayload(const CFObj& object) {
  const Part* part = object.oleObject ? package_.OpenPartByName(object.oleObject->partName) : nullptr;
  std::optional<Bytes> embedding = part ? part->TryGetData() : std::nullopt;
  if (!embedding) return std::nullopt;

  const SharedBytes preview = ReadImage(object).value_or(SharedBytes());
  const auto storage = MakeOleItem(*std::move(embedding), {preview.View(), object.imageFormat, object.width,
                                                           object.height, object.oleObject->showsIcon});
  if (!storage) return std::nullopt;

  const platform::Resolution dpi = platform::GetScreenDpi();
  const HostOleItem item{++oleItemCount_, *storage, ScaleLength(object.width, dpi.x, kTwipsPerInch),
                         ScaleLength(object.height, dpi.y, kTwipsPerInch)};
  Bytes payload;
  ByteWriter out(payload);
  item.Write(out);
  return payload;
}

std::optional<SharedBytes> ObjectRecordMaker::ReadImage(const CFObj& object) {
  if (!object.placeholder.empty()) return SharedBytes(object.placeholder);
  const Part* part = object.dataLength != 0 ? package_.OpenPartByName(object.partName) : nullptr;
  if (!part) return SharedBytes();
  if (const auto known = images_.find(part); known != images_.end()) return known->second;
  std::optional<Bytes> image = part->TryGetData();
  if (!image) return std::nullopt;
  // A wrong checksum would make the host take the header for part of the picture.
  if (object.hasPlaceableHeader && !CheckPlaceableHeader(*image)) MendPlaceableChecksum(*image);
  return images_[part] = SharedBytes(*std::move(image));
}

}  // namespace nq
