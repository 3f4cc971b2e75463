#include "media/ole_item.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "media/bitmap.h"
#include "media/emf.h"
#include "media/metafile.h"
#include "media/metafile_writer.h"
#include "media/ole_streams.h"
#include "media/png.h"
#include "package/compound_file.h"
#include "package/compound_file_writer.h"
#include "package/zip_package.h"
#include "platform/graphics.h"

namespace nq {
namespace {

/// No more of a cache is looked at: each stream could be as long as the whole file.
constexpr size_t kMostPresentations = 20;

std::optional<Bytes> PreviewAsMetafile(const OlePreview& preview) {
  if (preview.type == ContentType::kPng) return ConvertPngToMetafile(preview.bytes);
  if (preview.type == ContentType::kEmf) return EmfToWmf(preview.bytes);
  if (preview.type != ContentType::kWmf) return std::nullopt;
  const ByteView records =
      preview.bytes.subspan(HasPlaceableHeader(preview.bytes) ? PlaceableHeader::kSize : 0);
  if (!IsMetafile(records)) return std::nullopt;
  return ToBytes(records);
}

/// Every storage and stream of `file`, or nothing when one is damaged or they take more room than `fileSize`,
/// which they can only do by sharing sectors.
std::optional<std::vector<StorageItem>> ReadAllItems(const CompoundFile& file, size_t fileSize) {
  std::vector<StorageItem> items;
  size_t totalSize = 0;
  for (const StorageEntry& entry : file.Entries()) {
    std::optional<Bytes> content = entry.isStream ? file.ReadStream(items.size()) : Bytes();
    if (!content || (totalSize += content->size()) > fileSize) return std::nullopt;
    items.push_back({entry, *std::move(content)});
  }
  return items;
}

/// The cache's streams in the order of their numbers.
std::vector<size_t> FindPresentationStreams(const CompoundFile& file) {
  const std::vector<StorageEntry>& entries = file.Entries();
  std::vector<size_t> streams;
  for (size_t i = 0; i < entries.size(); ++i) {
    const bool isRootStream = entries[i].isStream && entries[i].parent == StorageEntry::kRoot;
    if (isRootStream && entries[i].name.starts_with(OlePresentation::kStreamPrefix)) streams.push_back(i);
  }
  std::ranges::sort(streams, [&](size_t a, size_t b) { return entries[a].name < entries[b].name; });
  streams.resize(std::min(streams.size(), kMostPresentations));
  return streams;
}

/// The cached metafile of the object's content, else the first cached bitmap drawn into one, else the
/// metafile of its icon.
void ReadCachedPreview(const CompoundFile& file, OleItemInfo& info) {
  std::optional<Bytes> firstDib;
  std::optional<Bytes> icon;
  for (const size_t index : FindPresentationStreams(file)) {
    const Bytes stream = file.ReadStream(index).value_or(Bytes());
    const std::optional<OlePresentation> picture = OlePresentation::Read(stream);
    if (!picture) continue;
    const ByteView data = picture->data;
    if (picture->format == ClipboardFormat::kMetafile && IsMetafile(data)) {
      if (picture->aspect == OlePresentation::kContentAspect) {
        info.preview = ToBytes(data);
        return;
      }
      if (picture->aspect == OlePresentation::kIconAspect && !icon) icon = ToBytes(data);
    }
    if (picture->format == ClipboardFormat::kDib && !firstDib) firstDib = ToBytes(data);
  }
  if (firstDib) {
    info.preview = ConvertDibToMetafile(*firstDib);
  } else {
    info.showsIcon = icon.has_value();
    info.preview = std::move(icon);
  }
}

StorageItem StreamItem(std::u16string_view name, Bytes content) {
  return {{.name = std::u16string(name), .isStream = true}, std::move(content)};
}

/// The package whole, when the root storage has the class of a kind of package and holds a readable one.
std::optional<EmbeddedPackage> ReadEmbeddedPackage(const CompoundFile& file) {
  const EmbeddedPackageKind* kind = FindEmbeddedPackageKind(file.RootClassId());
  std::optional<Bytes> package = kind ? file.ReadStream(kPackageStream) : std::nullopt;
  if (!package || !ZipPackage::Open(*package)) return std::nullopt;
  return EmbeddedPackage{kind, *std::move(package)};
}

}  // namespace

std::optional<Bytes> MakeOleItem(Bytes embedding, const OlePreview& preview, std::u16string_view progId) {
  const std::optional<CompoundFile> file = CompoundFile::Open(embedding);
  if (!file) return std::nullopt;
  const std::optional<Bytes> metafile = PreviewAsMetafile(preview);
  // Word names the class of an object in its package too; one saved without the stream that names it keeps
  // that name there, which is the only place the host's item has for it.
  const bool takesName =
      IsUsableProgId(progId) && ReadCompObjProgId(file->ReadStream(kCompObjStream).value_or(Bytes())).empty();
  if (!metafile && !takesName) return embedding;
  std::optional<std::vector<StorageItem>> items = ReadAllItems(*file, embedding.size());
  if (!items) return std::nullopt;

  const auto put = [&](StorageItem item) {
    const std::optional<size_t> old = file->FindStream(item.entry.name);
    (old ? (*items)[*old] : items->emplace_back()) = std::move(item);
  };
  if (metafile) {
    put(StreamItem(std::u16string(OlePresentation::kStreamPrefix) + u"000",
                   OlePresentation{.format = ClipboardFormat::kMetafile,
                                   .aspect = preview.showsIcon ? OlePresentation::kIconAspect
                                                               : OlePresentation::kContentAspect,
                                   .width = TwipsToHimetric(preview.width),
                                   .height = TwipsToHimetric(preview.height),
                                   .data = *metafile}
                       .Write()));
  }
  if (takesName) put(StreamItem(kCompObjStream, WriteCompObj(file->RootClassId(), {}, progId)));
  return WriteCompoundFile(*items);
}

std::optional<Bytes> WrapEmbeddedPackage(ByteView package, std::u16string_view progId) {
  const EmbeddedPackageKind* kind = FindEmbeddedPackageKind(progId);
  if (!kind || !ZipPackage::Open(package)) return std::nullopt;
  const StorageItem items[] = {
      {{.classId = kind->classId}, {}},
      StreamItem(kCompObjStream, WriteCompObj(kind->classId, kind->userType, kind->progId)),
      StreamItem(kPackageStream, ToBytes(package)),
  };
  return WriteCompoundFile(items);
}

std::optional<OleItemInfo> ReadOleItem(ByteView item) {
  const std::optional<CompoundFile> file = CompoundFile::Open(item);
  if (!file) return std::nullopt;
  OleItemInfo info = {platform::FindProgId(file->RootClassId())};
  ReadCachedPreview(*file, info);
  info.package = ReadEmbeddedPackage(*file);
  if (info.package) info.progId = info.package->kind->progId;
  if (info.progId.empty())
    info.progId = ReadCompObjProgId(file->ReadStream(kCompObjStream).value_or(Bytes()));
  return info;
}

}  // namespace nq
