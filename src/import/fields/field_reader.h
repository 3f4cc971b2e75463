// Turns the fields and links of a story into the host's fields, or leaves their results as plain text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "import/engine/story_handlers.h"
#include "import/fields/current_field.h"
#include "import/fields/field_options.h"
#include "import/fields/field_stack.h"
#include "import/fields/form_controls.h"
#include "import/fields/links.h"
#include "import/fields/toc_tracker.h"

namespace nq {

class FieldReader final : public FieldHandler {
 public:
  FieldReader(StoryWriter& writer, ContentReader& content, const FieldOptions& options, const Element& story);

  void ReadFldChar(const Element& fieldChar) override;
  void ReadInstrText(const Element& instruction) override;
  void ReadFldSimple(const Element& field) override;
  void ReadHyperlink(const Element& link) override;
  void ReadPageNumber() override;

  bool AcceptsContent() override;
  bool HasCurrentField() const override { return current_.Exists(); }
  void MarkRun(BlockRun& run, bool noProof) const override;
  bool IsTocOpen() const override { return toc_.IsTocOpen(); }

  void NoteParagraphStart() override { toc_.NoteParagraphStart(); }
  void EndUnendedInstructions() override;
  void NoteParagraphEndInField() override;
  void EndOpenFields() override;

  bool BeginObjectLink(std::u16string_view target) override;
  void EndObjectLink() override { current_.EndFieldResult(EmptyField::kDrop); }

  // For content controls, which become fields too.
  bool CanBeginField() const { return !current_.Exists() && stack_.AcceptsContent(); }
  CurrentField& Current() { return current_; }
  FormControls& Controls() { return controls_; }

 private:
  void SeparateField(FieldStack::Entry entry);
  void EndComplexField(FieldStack::Entry entry);
  /// A field inside an instruction stays there when it ends.
  void HandOverToParent(FieldStack::Entry entry);
  void CloseField(FieldStack::Entry entry);

  void ProcessFieldInstruction(FieldState& field);
  bool IsFieldTypeImported(FieldType type) const;
  void StoreFieldInstruction(FieldState& field, const FieldInstruction& instruction);
  void ConvertField(FieldState& field, const FieldInstruction& instruction);
  void BeginFormField(FieldState& field);
  void BeginHyperlink(FieldState& field, const Element& link);
  /// The host field's id; 0 when the target is unusable.
  uint32_t BeginLink(const LinkTarget& target);

  StoryWriter& writer_;
  ContentReader& content_;
  const FieldOptions& options_;
  const std::vector<uint32_t> unendedBegins_;  // ordinals, in order
  FieldStack stack_;
  CurrentField current_{writer_};
  FormControls controls_{writer_, current_};
  TocTracker toc_{writer_};
};

}  // namespace nq
