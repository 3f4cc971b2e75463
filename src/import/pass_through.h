// Handlers that keep only the text of what they are given.
#pragma once

#include "import/engine/story_handlers.h"
#include "import/sax/element.h"

namespace nq {

// Lets a ContentReader go through fields and keep what is inside them, without any field state.
// Simple fields and hyperlinks hand their children back to the reader as runs, while field
// characters and instruction text are dropped and content is accepted throughout. PassControls
// does the same for content controls. Both hold the reader by reference, so it must outlive them.
struct PassFields : FieldHandler {
  explicit PassFields(ContentReader& reader) : content(reader) {}
  void ReadFldChar(const Element&) override {}
  void ReadInstrText(const Element&) override {}
  void ReadFldSimple(const Element& field) override { content.ReadChildren(field, ContentLevel::kRun); }
  void ReadHyperlink(const Element& link) override { content.ReadChildren(link, ContentLevel::kRun); }
  void ReadPageNumber() override {}
  bool AcceptsContent() override { return true; }
  void InsertPendingFieldMarker() override {}
  bool HasCurrentField() const override { return false; }
  void MarkRun(HostRunRecord&, FlushMode, bool) const override {}
  bool IsTocOpen() const override { return false; }
  void NoteParagraphStart() override {}
  void NoteParagraphEndInField() override {}
  void NoteCellEnd() override {}
  bool BeginObjectLink(std::u16string_view) override { return false; }
  void EndObjectLink() override {}
  ContentReader& content;
};

struct PassControls : ContentControlHandler {
  explicit PassControls(ContentReader& reader) : content(reader) {}
  void ReadSdt(const Element& control, ContentLevel level) override {
    // The level is passed on unchanged; a control without a content element adds nothing.
    if (const auto inside = control.WordChild(El::sdtContent)) content.ReadChildren(*inside, level);
  }
  ContentReader& content;
};

}  // namespace nq
