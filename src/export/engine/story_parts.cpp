/*
 * Writes the headers, the footers and the main text into parts of the package, with WriteStoryBody
 * doing the work for each of them. WriteHeadersFooters returns relationship numbers by section and
 * slot, and WriteDocumentPart puts them into the section properties, so the headers and footers
 * have to be written first.
 */
#include "export/engine/story_parts.h"

#include "core/numbers.h"
#include "core/text.h"
#include "export/engine/story_writer.h"
#include "export/format/property_values.h"

namespace nq::exp {
namespace {

xml::Node AddNamespaceDeclarations(xml::Node root) {
  root.Declare({Ns::r, Ns::wp, Ns::v, Ns::o, Ns::w10, Ns::wpc, Ns::wpg, Ns::wps, Ns::mc, Ns::w14, Ns::w15,
                Ns::qv19, Ns::qv23, Ns::qv26});
  // A reader that does not know these namespaces may skip their content. Each prefix listed must
  // also be declared on this element, or the part is invalid, so the two lists have to change
  // together.
  return root.Set(Ns::mc, At::Ignorable, u"w14 w15 qv19 qv23 qv26");
}

AddedPart AddHeaderFooterPart(ExportPackage& target, size_t section, HeaderSlot slot) {
  const bool isFooter = IsFooterSlot(slot);
  const std::u16string number = FormatDecimal(static_cast<int64_t>(section) + 1, 4);
  // The suffix keeps the parts of one section apart, as they all share the number of the section,
  // counted from 1.
  const std::u16string_view pages = IsEvenSlot(slot) ? u"_even" : IsFirstPageSlot(slot) ? u"_first" : u"";
  return AddPackagePart(target, Concat(isFooter ? u"/word/footer" : u"/word/header", number, pages, u".xml"),
                        isFooter ? ContentType::kFooter : ContentType::kHeader);
}

}  // namespace

std::vector<HeaderFooterRelations> WriteHeadersFooters(ExportPackage& target, const ExportSections& sections,
                                                       DocumentObjects& objects, ExportContext& context) {
  std::vector<HeaderFooterRelations> relations(sections.list.size());
  for (size_t index = 0; index < sections.list.size(); ++index) {
    const ExportSection& section = sections.list[index];
    for (const HeaderSlot slot : kHeaderSlots) {
      const HostBlockChain* blocks = section.slots[slot].story;
      if (!blocks) continue;
      const auto [part, relationship] = AddHeaderFooterPart(target, index, slot);
      // Slots that are skipped above keep 0, which WriteHeaderFooterReferences takes as no
      // reference.
      relations[index][slot] = relationship;
      const std::unique_ptr<StoryObjects> storyObjects = objects.OpenHeaderFooter(index, slot, part);
      WriteStoryBody({*blocks, *storyObjects, nullptr, section.page.TextWidth()}, context,
                     AddNamespaceDeclarations(part.Root()));
      part.Finish();
    }
  }
  return relations;
}

void WriteDocumentPart(CDoxPackagePart& mainPart, const ExportSections& sections,
                       std::span<const HeaderFooterRelations> headerRelations, DocumentObjects& objects,
                       ExportContext& context) {
  const DocumentSetup& setup = context.setup;
  const xml::Node root = AddNamespaceDeclarations(mainPart.Root());
  // The schema places w:background before w:body.
  if (setup.background != Color::kNoBackground) {
    root.AddWord(El::background).SetWord(At::color, FormatColorHex(setup.background));
  }

  const xml::Node body = root.AddWord(El::body);
  const HostBlockChain& blocks = setup.document.blocks;
  const std::unique_ptr<StoryObjects> storyObjects = objects.OpenMainText(mainPart);
  // A long document is deflated as it is written, so that its whole tree never lies in memory.
  const auto passOn = [&](xml::Node firstUnfinished) { mainPart.WriteFinished(body, firstUnfinished); };
  // The text width of 0 is not used, since with sections the width comes from the page of the
  // section.
  WriteStoryBody({blocks, *storyObjects, &setup.DocData(), 0, &sections, headerRelations, passOn}, context,
                 body);
  // Earlier sections end in a paragraph that holds their w:sectPr; that of the last one stands at
  // the end of w:body itself. Both lists must have an entry here, as back() needs one.
  if (!blocks.Back()->sections.empty()) {
    WriteSectionProperties(body, sections.list.back(), headerRelations.back());
  }
  mainPart.Finish();
}

}  // namespace nq::exp
