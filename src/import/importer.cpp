/*
 * Runs one import from the host's arguments to the finished document block. `RunImport` checks
 * slot and version, opens the input and hands its bytes to a `DocumentConverter`, whose
 * constructor parses the package's shared parts. `Convert` then reads the main story, the headers
 * and footers, places the objects and builds the block. The steps share `context_`, `docData_`,
 * `hostSections_` and `blocks_`, so their order matters. Errors travel as exceptions, and the
 * results reach the host after the last step.
 */
#include "import/importer.h"

#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/caller_memory.h"
#include "core/global_block.h"
#include "core/version.h"
#include "hostdoc/block/assembly.h"
#include "import/catalogues.h"
#include "import/engine/headers_footers.h"
#include "import/engine/section_reader.h"
#include "import/engine/story_reader.h"
#include "import/fields/bookmark_references.h"
#include "import/parts/document_properties.h"
#include "import/parts/imported_protection.h"
#include "import/placement/object_placer.h"
#include "import/story_wiring.h"
#include "import/styles/host_styles.h"
#include "import/text_boxes.h"
#include "package/package_input.h"
#include "package/uri.h"

namespace nq {
namespace {

/// The host's slot need not be aligned.
void WriteSlot(uint64_t* slot, uint64_t value) { std::memcpy(slot, &value, sizeof(value)); }

/// Leaves the slot empty, which is what the host finds after a failure.
uint16_t TakeSlotVersion(uint64_t* slot) {
  // Tested before the first access, as the pointer comes from the host unchecked.
  if (IsBadWriteMemory(slot, sizeof(*slot))) ThrowError(ErrorCode::kFailure);
  uint16_t version = 0;
  std::memcpy(&version, slot, sizeof(version));
  // Cleared before the later steps can throw, so that they need no clean-up of the slot.
  WriteSlot(slot, 0);
  return version;
}

/// A relationship that names a part which the archive lacks leaves the package without a main document.
ParsedPart ParseMainDocument(const SourcePackage& package) {
  std::optional<ParsedPart> part = package.ParsePart(WellKnownPart::kMainDocument);
  if (!part) ThrowError(ErrorCode::kInvalidInput);
  return *std::move(part);
}

Element FindBody(const Element& root) {
  // A root other than `w:document` is refused in the same way as a document without a body.
  const std::optional<Element> body = root.Is(Ns::w, El::document) ? root.WordChild(El::body) : std::nullopt;
  if (!body) ThrowError(ErrorCode::kInvalidInput);
  return *body;
}

/// Turns the stories of one package into a host document.
class DocumentConverter {
 public:
  // Members are initialised in the order of their declaration, and many use earlier ones: the
  // location needs the properties, the body needs the parsed main document, and the sections need
  // body and settings. Moving a field can therefore hand an unbuilt object to another.
  // `makeHandlers` keeps the address of `wiring_`, so the converter must stay where it was built.
  DocumentConverter(ByteView bytes, const ImportParameters& parameters, PictureCheck check)
      : parameters_(parameters),
        check_(check),
        package_(bytes),
        properties_(ImportDocProps(package_, parameters.options)),
        location_(ChooseDocumentLocation(parameters, properties_)),
        catalogues_(package_, properties_.core.application, parameters.deviceContext),
        mainDocument_(ParseMainDocument(package_)),
        body_(FindBody(mainDocument_->Root())),
        sections_(ReadSections(body_, package_.MainRelationships(), catalogues_.settings)),
        listsAndStyles_(package_, catalogues_.fonts),
        wiring_(package_, parameters, location_),
        hostStyles_(docData_),
        context_{.settings = catalogues_.settings,
                 .theme = catalogues_.theme,
                 .fonts = catalogues_.fonts,
                 .numbering = listsAndStyles_.numbering,
                 .styles = listsAndStyles_.styles,
                 .hostStyles = hostStyles_,
                 .bookmarksKeepExtent = parameters.options.Has(HostOption::kBookmarkRanges),
                 .makeHandlers = std::bind_front(&StoryWiring::MakeHandlers, &wiring_)} {}

  // Can run once per converter, since reading the main story releases the parsed document. The
  // main story comes before the section stories because it also creates the host sections that
  // those fill; objects are placed when all stories have been read.
  CGlobalBlock Convert() {
    StoreTitleAndLocation();
    hostStyles_.ApplyStylesToHost(listsAndStyles_.styles, listsAndStyles_.numbering, catalogues_.fonts,
                                  catalogues_.theme, catalogues_.settings);
    ReadMainDocument();
    ReadSectionStories();
    PlaceObjects();
    PrepareSectionStories(sections_, catalogues_.settings, hostSections_);
    return BuildHostDocumentBlock(blocks_, docData_, hostSections_);
  }

  const CDocData& DocData() const { return docData_; }

  ImportedProperties Properties() const {
    ImportedProperties imported{properties_.core, properties_.custom};
    // Null when there are no settings to take a protection from.
    const Element* settings = catalogues_.settingsPart.Get();
    if (settings && parameters_.options.Has(HostOption::kReturnProtection)) {
      imported.protection = ImportProtection(*settings);
    }
    return imported;
  }

 private:
  void StoreTitleAndLocation() {
    docData_.title = properties_.title;
    if (location_.IsUsable()) docData_.path = ToHostPath(location_);
  }

  void ReadMainDocument() {
    ReadPageSetup(mainDocument_->Root());
    const Relationships& relationships = package_.MainRelationships();
    // The references of the body and of the headers and footers are gathered before the first
    // story is read, so that a bookmark is known to be referred to wherever the reference stands.
    CollectBookmarkReferences(mainDocument_->Root(), context_.referredBookmarks);
    CollectHeaderFooterReferences(package_, sections_, context_.referredBookmarks);
    blocks_ = ReadStory(body_, {StoryKind::kMain, &relationships}, context_, &docData_);
    // Runs while the body's tree still exists, since a text box may hold an element of it until
    // its story is read.
    ParseDeferredStories(blocks_, relationships, context_);
    // The body's tree, often the largest thing in memory, makes room for the host document.
    mainDocument_.reset();
  }

  void ReadPageSetup(const Element& root) {
    context_.sections = sections_;
    const SectionRecord* previous = nullptr;
    // Each section is built with the one before it at hand; the first gets null.
    for (const SectionRecord& section : sections_) {
      hostSections_.push_back({BuildHostSection(section, previous, catalogues_.settings, catalogues_.theme)});
      previous = &section;
    }

    // Needs at least one section. The first one's page size and margins stand for the whole
    // document.
    const HostSection& first = hostSections_.front();
    docData_.pageWidth = first.pageWidth;
    docData_.pageHeight = first.pageHeight;
    docData_.margins = first.margins;
    if (const std::optional<Element> background = root.WordChild(El::background)) {
      docData_.background = ReadDocumentBackground(*background, catalogues_.theme);
    }
  }

  void ReadSectionStories() {
    const auto readStory = [this](const Element& story, const StoryPlace& place) {
      const TBlockList blocks = ReadStory(story, place, context_, nullptr);
      // Relationship ids are unique only within a part, so the deferred stories need the
      // relationships of the part that this story comes from.
      ParseDeferredStories(blocks, *place.relationships, context_);
      // The caller gets the first block alone, so the story must have yielded one.
      return blocks.front();
    };
    ReadHeadersFooters(package_, sections_, readStory, hostSections_);
  }

  void PlaceObjects() {
    ObjectPlacer placer(package_.Reader(), wiring_.ObjectNames(), docData_, parameters_.window, check_);
    // One placer serves the body and then the sections, in this order.
    placer.FinalizeStoryBlocks(blocks_, hostSections_);
    for (HostSection& section : hostSections_) placer.FinalizeSection(section);
  }

  const ImportParameters& parameters_;
  const PictureCheck check_;
  const SourcePackage package_;
  const DocumentProperties properties_;
  const Uri location_;
  Catalogues catalogues_;
  std::optional<ParsedPart> mainDocument_;  // until the main story has been read
  // Belongs to the tree in `mainDocument_` and must not be used once that is reset.
  const Element body_;
  std::vector<SectionRecord> sections_;  // from the first look through the main document
  const ListsAndStyles listsAndStyles_;
  StoryWiring wiring_;

  CDocData docData_;
  HostStyles hostStyles_;
  DocumentContext context_;
  std::vector<HostSection> hostSections_;
  TBlockList blocks_;
};

/// Fills the host's slot and parameters only when the whole document is made.
void ConvertInto(const ImportArguments& arguments, ByteView package, const ImportParameters& parameters,
                 PictureCheck check) {
  // Each call builds a new converter, so a second attempt takes over no state from the first.
  DocumentConverter converter(package, parameters, check);
  CGlobalBlock document = converter.Convert();
  WriteBackImportParameters(arguments.parameters, converter.DocData(), converter.Properties());
  // The slot comes last: if the write-back throws, it still holds 0 and `document` has not given
  // up its block.
  WriteSlot(arguments.slot, reinterpret_cast<uintptr_t>(document.HandOver()));
}

}  // namespace

void CImport::RunImport() {
  const uint16_t slotVersion = TakeSlotVersion(arguments_.slot);
  const ImportParameters parameters = ReadImportParameters(arguments_.parameters);
  // A version in the parameters takes precedence over the one found in the slot.
  if (parameters.version.value_or(slotVersion) < kHostInterfaceVersion)
    ThrowError(ErrorCode::kVersionMismatch);

  // Opened outside the `try`, so that both attempts work on the same input.
  const PackageInput input({arguments_.package, arguments_.file, arguments_.address, parameters.packageSize});
  // A picture is checked as it is inflated into the host document, which has then taken its memory, so that
  // a document too large for it fails at once. One that proves damaged has the conversion start again,
  // checking every picture first.
  try {
    ConvertInto(arguments_, input.View(), parameters, PictureCheck::kWhenWritten);
  } catch (const DamagedPicture&) {
    // A damaged picture reported from here is not caught again, so there are at most two attempts.
    ConvertInto(arguments_, input.View(), parameters, PictureCheck::kFirst);
  }
}

}  // namespace nq
