// Writes the field characters and instructions around the text that a field shows.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/word_values.h"
#include "export/engine/export_context.h"
#include "export/engine/form_fields.h"
#include "export/engine/run_writer.h"
#include "export/model/toc_fields.h"

namespace nq::exp {

void WriteBookmarkStart(xml::Node parent, uint32_t id, std::u16string_view name);
void WriteBookmarkEnd(xml::Node parent, uint32_t id);

/// The host's fields follow one another, but a table of contents holds links, and those hold page references.
/// Every begin gets exactly one end.
class FieldWriter {
 public:
  FieldWriter(ExportContext& context, RunWriter& runs, const TocTargets& tocTargets)
      : context_(context), runs_(runs), tocTargets_(tocTargets) {}

  // Before the first and after the last run of a host field.
  void WriteField(const StoryBlock& block, const FieldSpan& span);
  void WriteFieldEnd();
  /// Word draws check boxes and drop-down lists itself.
  bool HidesShownText() const { return hostField_.hidesShownText; }

  // For a field that the host does not have in its runs.
  void OpenField(std::u16string_view instruction);
  void CloseField();

 private:
  struct HostField {
    bool isOpen = false;
    bool hidesShownText = false;
    uint32_t bookmarkId = 0;
  };

  void WriteFieldBookmarkStart(const FieldSpan& span);
  void WriteFormField(const FormField& field);
  void WriteFormTextPlaceholder();
  /// Returns the w:fldChar.
  xml::Node WriteBeginAndInstruction(std::u16string_view instruction);
  /// The fields that a stored instruction holds become fields inside the instruction again.
  void WriteInstructionText(std::u16string_view text, const Revision& revision);
  xml::Node WriteFieldChar(FieldCharType type, const Revision& revision);
  void WriteFieldSeparate() { WriteFieldChar(FieldCharType::separate, runs_.CurrentRevision()); }

  ExportContext& context_;
  RunWriter& runs_;
  const TocTargets& tocTargets_;
  HostField hostField_;
  // The tracked changes of each begin. Its end gets the same, or accepting them would leave half a field.
  std::vector<Revision> openFields_;
};

}  // namespace nq::exp
