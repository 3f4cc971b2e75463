/*
 * Collects parts, relationships and content types and writes them into one archive. Parts of ready
 * bytes go in at once, while XML parts stay as trees until they are finished, by their writer or
 * at the latest by Save. Relationships and content type overrides are only gathered on the way,
 * since Save writes them as parts of their own. Save empties the list of parts and gives the
 * archive away, so it is the last call on a package.
 */
#include "package/package_writer.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "core/error.h"
#include "core/numbers.h"
#include "core/text.h"
#include "package/deflate.h"
#include "package/uri.h"

namespace nq {
namespace {

struct DefaultContentType {
  std::u16string_view extension;
  ContentType type;
};

// The table serves three purposes: it is written out as Default elements, it tells which image
// types need no Override, and it holds the extensions that AddImageExtension refuses.
constexpr DefaultContentType kLeadingDefaults[] = {
    {u"rels", ContentType::kRelationships},
    {u"xml", ContentType::kApplicationXml},
    {u"jpeg", ContentType::kJpeg},
    {u"jpg", ContentType::kJpeg},
    {u"bmp", ContentType::kBmp},
    {u"gif", ContentType::kGif},
    {u"png", ContentType::kPng},
    {u"tiff", ContentType::kTiff},
    {u"tif", ContentType::kTiff},
    {u"wmf", ContentType::kWmf},
    {u"emf", ContentType::kEmf},
    {u"wdp", ContentType::kPhoto},
    {u"jxr", ContentType::kPhoto},
    {u"dds", ContentType::kDds},
    {u"heic", ContentType::kHeic},
};
constexpr DefaultContentType kLastDefault = {u"bin", ContentType::kOleObject};

/// Whether the Default of its extension is all the declaration that a part of this type gets.
bool IsBinaryPartType(ContentType type) {
  if (type == kLastDefault.type) return true;
  // This goes by the type and not by the part's name, so the name must carry an extension whose
  // Default declares that type.
  return IsImageType(type) && std::ranges::count(kLeadingDefaults, type, &DefaultContentType::type) != 0;
}

/// A part in or below the source's folder is named from there; any other keeps its absolute name.
std::u16string MakeRelationshipTarget(const PackageUri& source, const PackageUri& target) {
  std::u16string_view path = target.FullPath();
  // From "/word/document.xml", the target "/word/media/a.png" becomes "media/a.png", while
  // "/customXml/item1.xml" stays whole. The package itself has the folder "/", so its targets just
  // lose their leading slash.
  if (!target.IsExternal() && path.starts_with(source.Folder())) path.remove_prefix(source.Folder().size());
  if (path.empty()) ThrowError(ErrorCode::kFailure);
  return EscapeForUri(path);
}

/// The tree is deflated as it is written, so that a large part never lies whole in memory.
void AddTreePart(ZipWriter& zip, std::u16string_view name, const CDoxDomTree& tree) {
  Deflater content;
  tree.Serialize([&content](ByteView piece) { content.Add(piece); });
  zip.AddDeflatedPart(name, std::move(content));
}

}  // namespace

uint32_t NextRelationshipNumber() {
  static std::atomic<uint32_t> counter = 0;
  const uint32_t number = ++counter;
  // After 4294967295 the counter wraps to 0, which is skipped by drawing once more. The atomic
  // increment gives two threads different numbers.
  return number != 0 ? number : ++counter;
}

std::u16string FormatRelationshipId(uint32_t number) { return u"rId" + FormatDecimal(number, 5); }

struct CDoxPackagePart::Stream {
  // The callback holds `this`, so a Stream must stay at its address; the part therefore owns it
  // through a pointer and moves only that.
  explicit Stream(CDoxDomTree& tree) : xml(tree.Stream([this](ByteView piece) { content.Add(piece); })) {}

  // Declared before `xml`, whose callback writes here, so that it is constructed first and
  // destroyed last.
  Deflater content;
  xml::PartStream xml;
};

CDoxPackagePart::CDoxPackagePart(ZipWriter& zip, PackageUri uri, Ns ns, El rootName)
    : zip_(zip), uri_(std::move(uri)), tree_(std::in_place, ns, rootName) {}

// This and the destructor are defined here because unique_ptr needs the complete Stream to delete
// it.
CDoxPackagePart::CDoxPackagePart(CDoxPackagePart&&) noexcept = default;
CDoxPackagePart::~CDoxPackagePart() = default;

xml::Node CDoxPackagePart::Root() const {
  if (!tree_) ThrowError(ErrorCode::kFailure);
  return tree_->Root();
}

void CDoxPackagePart::WriteFinished(xml::Node parent, xml::Node unfinished) {
  if (!tree_) ThrowError(ErrorCode::kFailure);
  // The first call commits the part to piecewise output: from then on Finish completes this stream
  // instead of serializing the whole tree.
  if (!stream_) stream_ = std::make_unique<Stream>(*tree_);
  stream_->xml.WriteChildrenBefore(parent.Ordinal(), unfinished.Ordinal());
}

void CDoxPackagePart::Finish() {
  // A second call does nothing, so Save may call this on parts that their writer has finished
  // already.
  if (!tree_) return;
  if (stream_) {
    // The XML must end before the compressed content is moved out, and the stream goes before the
    // tree it was made from.
    stream_->xml.Finish();
    zip_.AddDeflatedPart(uri_.FullPath(), std::move(stream_->content));
    stream_.reset();
  } else {
    AddTreePart(zip_, uri_.FullPath(), *tree_);
  }
  tree_.reset();
}

uint32_t CDoxPackagePart::AddRelation(const PackageUri& target, RelationshipType type, uint32_t number) {
  // For a number already present, the target and type of the later call are ignored.
  if (relationNumbers_.insert(number).second) relations_.push_back({number, type, target});
  return number;
}

CDoxPackagePart& CDoxPackage::AddPart(std::u16string_view name, ContentType type, Ns ns, El rootName) {
  overrides_.push_back({std::u16string(name), type});
  // A deque leaves references to its elements valid when it grows at the end, so callers may hold
  // on to earlier parts while they add more.
  return parts_.emplace_back(zip_, PackageUri(name), ns, rootName);
}

PackageUri CDoxPackage::AddDataPart(std::u16string_view name, ContentType type, ByteView data) {
  if (data.empty()) ThrowError(ErrorCode::kFailure);
  zip_.AddPart(name, data);
  if (!IsBinaryPartType(type)) overrides_.push_back({std::u16string(name), type});
  return PackageUri(name);
}

void CDoxPackage::AddRelation(const PackageUri& target, RelationshipType type) {
  relations_.push_back({NextRelationshipNumber(), type, target});
}

bool CDoxPackage::AddImageExtension(std::u16string_view extension) {
  constexpr size_t kLongestExtension = 8;
  const auto isPlain = [](char16_t c) { return IsAsciiLower(c) || IsAsciiDigit(c); };
  if (extension.empty() || extension.size() > kLongestExtension || !std::ranges::all_of(extension, isPlain))
    return false;
  // "png" and "bin" are refused here because their Default is written anyway, and an extension
  // must not be declared twice.
  if (extension == kLastDefault.extension ||
      std::ranges::count(kLeadingDefaults, extension, &DefaultContentType::extension) != 0)
    return false;
  imageExtensions_.Add(extension);
  return true;
}

ZipWriter CDoxPackage::Save() {
  if (parts_.empty() || relations_.empty()) ThrowError(ErrorCode::kFailure);
  for (CDoxPackagePart& part : parts_) {
    part.Finish();
    // Comes after Finish, which leaves the relations in place. Relationship parts need no
    // Override, as the Default of "rels" covers them.
    if (!part.Relations().empty()) WriteRelationshipPart(part.Uri(), part.Relations());
  }
  WriteRelationshipPart(PackageUri(u"/"), relations_);
  WriteContentTypes();
  // The parts hold references to `zip_`, which is given away next.
  parts_.clear();
  return std::move(zip_);
}

void CDoxPackage::WriteContentTypes() {
  const CDoxDomTree tree(Ns::contentTypes, El::Types);
  const auto addDefault = [&](const DefaultContentType& row) {
    tree.Root()
        .AddElement(El::Default)
        .Set(At::Extension, row.extension)
        .Set(At::ContentType, NameOf(row.type));
  };
  for (const DefaultContentType& row : kLeadingDefaults) addDefault(row);
  // Extensions added by AddImageExtension are all declared with the PNG type.
  for (const std::u16string& extension : imageExtensions_.Strings())
    addDefault({extension, ContentType::kPng});
  addDefault(kLastDefault);
  for (const Override& row : overrides_) {
    tree.Root()
        .AddElement(El::Override)
        .Set(At::PartName, row.partName)
        .Set(At::ContentType, NameOf(row.type));
  }
  AddTreePart(zip_, u"[Content_Types].xml", tree);
}

void CDoxPackage::WriteRelationshipPart(const PackageUri& source,
                                        const std::vector<CDoxPackageRelation>& relations) {
  const CDoxDomTree tree(Ns::relationships, El::Relationships);
  for (const CDoxPackageRelation& relation : relations) {
    const xml::Node element = tree.Root().AddElement(El::Relationship);
    element.Set(At::Id, FormatRelationshipId(relation.number));
    element.Set(At::Type, RelationshipTypeUri(relation.type));
    element.Set(At::Target, MakeRelationshipTarget(source, relation.target));
    // Without the attribute a target is internal, which is also how PackageReader takes it.
    if (relation.target.IsExternal()) element.Set(At::TargetMode, u"External");
  }
  // "/word/document.xml" gives "/word/_rels/document.xml.rels"; the package, with "/" and no file
  // name, gives "/_rels/.rels".
  AddTreePart(zip_, Concat(source.Folder(), u"_rels/", source.FileName(), u".rels"), tree);
}

}  // namespace nq
