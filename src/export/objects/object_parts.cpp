/*
 * Writes the package parts behind pictures, host controls and OLE objects and returns the
 * relations that the markup will refer to. WritePictureParts unwraps a control first, then handles
 * the picture inside it like any other, as a link or through AddImage; WriteOleObjectParts writes
 * a preview and an embedding. Both end in AddPart, which draws a relationship number and stores
 * the bytes. The counters in ObjectParts keep part names apart, so one instance has to serve the
 * whole package.
 */
#include "export/objects/object_parts.h"

#include <algorithm>
#include <utility>

#include "core/error.h"
#include "core/text.h"
#include "media/metafile.h"
#include "media/ole_item.h"

namespace nq::exp {
namespace {

// Maps a format name of the host to a content type and file extension. The extension defaults to
// the name, so only entries that differ spell it out: "jpeg" is written as "jpg".
struct ImageFormat {
  std::u16string_view name;
  ContentType type;
  std::u16string_view extension = name;
};

constexpr ImageFormat kImageExtensionTable[] = {
    {u"bmp", ContentType::kBmp},           {u"dds", ContentType::kDds},
    {u"emf", ContentType::kEmf},           {u"gif", ContentType::kGif},
    {u"hei", ContentType::kHeic, u"heic"}, {u"heic", ContentType::kHeic},
    {u"jpeg", ContentType::kJpeg, u"jpg"}, {u"jpg", ContentType::kJpeg},
    {u"jxr", ContentType::kPhoto, u"wdp"}, {u"png", ContentType::kPng},
    {u"tif", ContentType::kTiff},          {u"tiff", ContentType::kTiff, u"tif"},
    {u"wdp", ContentType::kPhoto},         {u"wmf", ContentType::kWmf},
};

constexpr std::u16string_view kMediaFolder = u"/word/media/";

std::u16string NumberedStem(std::u16string_view base, uint32_t number) {
  return Concat(base, FormatDecimal(number, 4));
}

Bytes MakePlaceholder(const HostObjectHeader& header) {
  return MakePlaceholderMetafile(TwipsToHimetric(header.width), TwipsToHimetric(header.height));
}

/// A damaged payload costs its picture and not the document.
template <class Payload>
Payload ReadOrEmpty(ByteView bytes) {
  // Empty bytes and a read that throws both give a default Payload. For a picture that means no
  // link and no image, which leads AddImage to the placeholder.
  try {
    return bytes.empty() ? Payload() : Payload::Read(bytes);
  } catch (const exception&) {
    return {};
  }
}

}  // namespace

ExportPictureObject ObjectParts::WritePictureParts(const HostObject& object) {
  const HostObjectKind kind = object.header.kind;
  ExportPictureObject written;
  ByteView picturePart = object.payload.View();
  if (IsHostControl(kind)) {
    const auto control = ReadOrEmpty<HostControlBlock>(object.payload.View());
    picturePart = control.picturePart;
    // Control XML that is empty leaves `control` unset, and the object is then written as a plain
    // picture.
    if (!control.xml.empty()) written.control = control;
  }

  std::u16string stem;
  // A drawing gets no custom XML part, since its XML is written into the story as a shape.
  // Barcodes and charts share one counter: a barcode numbered 1 is followed by a chart numbered 2.
  if (written.control && kind != HostObjectKind::kDrawing) {
    stem = NumberedStem(ControlName(kind), ++customXmlCount_);
    written.customXml = AddPart(Concat(u"/customXML/", stem, u".xml"), ContentType::kTextXml,
                                written.control->xml, RelationshipType::kCustomXml);
  }

  const auto picture = ReadOrEmpty<HostPicturePart>(picturePart);
  // A linked picture adds no image part; its relation points to the external target. The image
  // counter does not move, but a relationship number is still used.
  if (!picture.link.empty()) {
    written.link = picture.link;
    written.image = {NextRelationshipNumber(), RelationshipType::kImage, PackageUri::External(picture.link)};
    return written;
  }
  // A barcode or chart with XML reuses its stem, so its image and its XML carry the same name and
  // number.
  if (stem.empty()) stem = NumberedStem(u"image", ++pictureCount_);
  written.image = AddImage(Concat(kMediaFolder, stem), picture, object.header);
  return written;
}

ExportOleObject ObjectParts::WriteOleObjectParts(const HostObjectHeader& header, ByteView item) {
  std::optional<OleItemInfo> info = ReadOleItem(item);
  if (!info) ThrowError(ErrorCode::kUnwritable);
  if (!info->preview) info->preview = MakePlaceholder(header);

  // Counted once per object, so the preview and the embedding share a number.
  ++oleCount_;
  ExportOleObject written;
  written.preview = AddPart(Concat(kMediaFolder, NumberedStem(u"OLEImage", oleCount_), u".wmf"),
                            ContentType::kWmf, *info->preview, RelationshipType::kImage);
  const std::u16string stem = NumberedStem(u"/word/embeddings/OLEObject", oleCount_);
  // A workbook or a document of the 2007 formats goes back as the file that it is.
  if (const std::optional<EmbeddedPackage>& package = info->package) {
    written.embedding = AddPart(Concat(stem, u".", package->kind->extension), package->kind->contentType,
                                package->bytes, RelationshipType::kPackage);
  } else {
    written.embedding = AddPart(stem + u".bin", ContentType::kOleObject, item, RelationshipType::kOleObject);
  }
  written.progId = std::move(info->progId);
  written.showsIcon = info->showsIcon;
  return written;
}

CDoxPackageRelation ObjectParts::AddImage(std::u16string_view stem, const HostPicturePart& picture,
                                          const HostObjectHeader& header) {
  const auto add = [&](std::u16string_view extension, ContentType type, ByteView data) {
    return AddPart(Concat(stem, u".", extension), type, data, RelationshipType::kImage);
  };
  if (picture.image.empty()) return add(u"wmf", ContentType::kWmf, MakePlaceholder(header));

  // The table holds lower-case names, so "JPEG" is lowered first and then found as "jpeg".
  const std::u16string format = ToLowerAscii(Widen(picture.format));
  const auto known = std::ranges::find(kImageExtensionTable, format, &ImageFormat::name);
  if (known != std::end(kImageExtensionTable)) return add(known->extension, known->type, picture.image);
  // Readers tell the format from the bytes, so any image type will do.
  return add(package_.AddImageExtension(format) ? format : u"png", ContentType::kPng, picture.image);
}

CDoxPackageRelation ObjectParts::AddPart(std::u16string_view name, ContentType type, ByteView data,
                                         RelationshipType relationship) {
  // The number is fixed here, before the story part that will use it is at hand. ObjectWriter
  // later adds the relation to that part under the same number.
  return {NextRelationshipNumber(), relationship, package_.AddDataPart(name, type, data)};
}

// The result goes into part names and also into the mark that WriteObjectExtension writes, so a
// changed word changes both. Any kind other than a barcode or chart counts as a drawing.
std::u16string_view ControlName(HostObjectKind kind) {
  if (kind == HostObjectKind::kBarcode) return u"barcode";
  return kind == HostObjectKind::kChart ? u"chart" : u"drawing";
}

}  // namespace nq::exp
