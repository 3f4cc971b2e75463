#include "import/drawing/object_loader.h"

#include "media/emf.h"
#include "media/metafile.h"

namespace nq {
namespace {

const RelationshipRecord* FindRelationship(const Relationships& relationships, std::u16string_view id,
                                           RelationshipType type, TargetMode mode) {
  const RelationshipRecord* found = id.empty() ? nullptr : relationships.FindRelationshipById(id);
  return found && found->type == type && found->mode == mode ? found : nullptr;
}

}  // namespace

bool ObjectLoader::ResolveImageRelationship(CFObj& object, const Relationships& relationships,
                                            std::u16string_view id, ImageTargets targets) const {
  const auto find = [&](TargetMode mode) {
    return FindRelationship(relationships, id, RelationshipType::kImage, mode);
  };

  if (const auto* link = find(TargetMode::kExternal); link && targets != ImageTargets::kInternal) {
    SetPictureLink(object, link->target);
    return !object.linkName.empty();
  }
  const auto* image = find(TargetMode::kInternal);
  if (!image || targets == ImageTargets::kExternal) return false;

  // A control's preview may have been loaded before.
  object.placeholder.clear();
  object.dataLength = 0;
  object.hasPlaceableHeader = false;

  object.partName = relationships.ResolvePartTarget(image->target);
  const auto type = package_.GetContentTypes().GetPartContentType(object.partName);
  object.imageFormat = type && IsImageType(*type) ? type : std::nullopt;
  return object.imageFormat.has_value();
}

void ObjectLoader::SetPictureLink(CFObj& object, std::u16string_view target) const {
  object.linkName = target == kUnknownFormat ? std::u16string(target) : ResolveUri(target, documentLocation_);
}

void ObjectLoader::LoadObjectPicture(CFObj& object) {
  if (MeasurePicturePart(object)) {
    object.linkName.clear();
    return;
  }
  object.partName.clear();
  MakeMissingPreview(object);
}

bool ObjectLoader::MeasurePicturePart(CFObj& object) {
  const Part* part = object.partName.empty() ? nullptr : package_.OpenPartByName(object.partName);
  if (!part || part->Size() == 0) return false;

  // Writers label metafiles of both kinds as either of these. A damaged part is measured all the same: its
  // record then shows, in its place, the picture that could not be loaded.
  if (object.imageFormat == ContentType::kWmf || object.imageFormat == ContentType::kUnknownImage) {
    const MetafileKind kind = ExamineMetafile(*part);
    object.hasPlaceableHeader = kind == MetafileKind::kPlaceableWmf;
    if (kind == MetafileKind::kPlaceableWmf) object.imageFormat = ContentType::kWmf;
    if (kind == MetafileKind::kEmf) object.imageFormat = ContentType::kEmf;
  }
  object.dataLength = part->Size();
  return true;
}

ObjectLoader::MetafileKind ObjectLoader::ExamineMetafile(const Part& part) {
  const auto [entry, isNew] = metafileKinds_.try_emplace(&part, MetafileKind::kUnreadable);
  MetafileKind& kind = entry->second;
  if (const auto bytes = isNew ? part.TryGetData() : std::nullopt) {
    kind = HasPlaceableHeader(*bytes) ? MetafileKind::kPlaceableWmf
           : IsEmf(*bytes)            ? MetafileKind::kEmf
                                      : MetafileKind::kOther;
  }
  return kind;
}

void ObjectLoader::LoadControlXml(CFObj& object, const Relationships& relationships,
                                  std::u16string_view id) const {
  const auto* data = FindRelationship(relationships, id, RelationshipType::kCustomXml, TargetMode::kInternal);
  const Part* part = data ? package_.OpenPartByName(relationships.ResolvePartTarget(data->target)) : nullptr;
  if (auto xml = part ? part->TryGetData() : std::nullopt) object.controlXml = std::move(*xml);
}

std::optional<COleObject> ObjectLoader::FindEmbedding(const Relationships& relationships,
                                                      std::u16string_view id) const {
  // An embedding keeps the content type of its own kind of file: a workbook of the old format is an OLE
  // storage all the same, and one of the 2007 formats is the package that it is, under a relationship of
  // its own. What the host cannot hold stays the picture that shows it.
  const auto* embedding =
      FindRelationship(relationships, id, RelationshipType::kOleObject, TargetMode::kInternal);
  if (!embedding)
    embedding = FindRelationship(relationships, id, RelationshipType::kPackage, TargetMode::kInternal);
  if (!embedding || embedding->target.empty()) return std::nullopt;
  return COleObject{relationships.ResolvePartTarget(embedding->target)};
}

std::u16string ObjectLoader::ResolveHyperlink(const Relationships& relationships,
                                              std::u16string_view id) const {
  const auto* link = FindRelationship(relationships, id, RelationshipType::kHyperlink, TargetMode::kExternal);
  return link && !link->target.empty() ? ResolveUri(link->target, documentLocation_) : std::u16string();
}

}  // namespace nq
