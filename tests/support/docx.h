// Building small packages from snippets of XML. Every root declares the usual prefixes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/bytes.h"

namespace nq::zip {
struct EntryFields;
}

namespace nq::test {

/// `<name xmlns:...>content</name>`
std::string XmlPart(std::string_view name, std::string_view content);

/// A run of this text; `properties` are the children of its `w:rPr`.
std::string TextRun(std::string_view text, std::string_view properties = {});
/// A paragraph of one run, or of none for no text; `properties` are the children of its `w:pPr`.
std::string TextParagraph(std::string_view text, std::string_view properties = {});

class Docx {
 public:
  /// A package with this main document and nothing else.
  explicit Docx(std::string_view document);

  // Each takes the children of its part's root.
  Docx& Styles(std::string_view content);
  Docx& Numbering(std::string_view content);
  Docx& Settings(std::string_view content);
  Docx& FontTable(std::string_view content);
  /// The children of `a:themeElements`.
  Docx& Theme(std::string_view content);
  Docx& CoreProperties(std::string_view content);
  Docx& ExtendedProperties(std::string_view content);
  Docx& CustomProperties(std::string_view content);
  /// The part "word/<id>.xml", which the main document knows by this relationship id.
  Docx& Header(const std::string& id, std::string_view content);
  Docx& Footer(const std::string& id, std::string_view content);

  /// The part "word/media/<id>.<extension>", related to `source`; `extension` is png, jpeg, emf or wmf.
  Docx& Image(const std::string& id, const std::string& extension, ByteView content,
              const std::string& source = kMainPart);
  /// `type` is the last segment of the relationship type, such as "hyperlink".
  Docx& ExternalLink(const std::string& id, const std::string& type, const std::string& target,
                     const std::string& source = kMainPart);
  /// `target` is relative to `source`, which is empty for the package itself.
  Docx& Relationship(const std::string& id, const std::string& type, const std::string& target,
                     const std::string& source = kMainPart);
  Docx& Override(const std::string& name, const std::string& contentType);

  /// Adds or replaces an entry as it is, also one of those that are otherwise generated.
  Docx& Entry(const std::string& name, std::string_view content);
  Docx& Without(const std::string& name);

  Bytes Save() const;

  static constexpr const char* kMainPart = "word/document.xml";

 private:
  Docx& AddRelationship(const std::string& source, const std::string& attributes);
  Docx& WordPart(const std::string& type, const std::string& id, std::string_view xml);

  std::map<std::string, std::string> entries_;
  std::map<std::string, std::string> relationships_;  // by the name of their part
  std::string overrides_;
};

/// A package whose `w:body` has this content.
Docx Body(std::string_view content);

/// The package with what both records of an entry say changed, such as its checksum.
Bytes WithEntryChanged(Bytes package, std::string_view name,
                       const std::function<void(zip::EntryFields&)>& change);

}  // namespace nq::test
