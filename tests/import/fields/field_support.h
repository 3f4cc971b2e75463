// Writing fields into test documents, and reading the host's fields back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "hostdoc/fields/field_payloads.h"
#include "support/import.h"

namespace nq::test {

using Tokens = std::vector<std::u16string>;

// Form fields turn into controls only under this set; the form field test that passes
// kUsualOptions gets an ordinary stored field instead.
inline constexpr uint32_t kFormControlOptions = kUsualOptions | QV_OPTION_HOST_FORM_FIELDS;

// Nothing is escaped here or in Instruction, so callers pass content that is already valid XML.
inline std::string FieldChar(const std::string& type, const std::string& content = {}) {
  return "<w:r><w:fldChar w:fldCharType='" + type + "'>" + content + "</w:fldChar></w:r>";
}
inline std::string Instruction(const std::string& text) {
  return "<w:r><w:instrText xml:space='preserve'>" + text + "</w:instrText></w:r>";
}
/// Up to the result.
inline std::string FieldStart(const std::string& instruction, const std::string& ffData = {}) {
  // The form data has to sit inside the begin mark, so it is passed on as that mark's content.
  return FieldChar("begin", ffData.empty() ? "" : "<w:ffData>" + ffData + "</w:ffData>") +
         Instruction(instruction) + FieldChar("separate");
}
inline std::string Field(const std::string& instruction, const std::string& result,
                         const std::string& ffData = {}) {
  // An empty result writes no run at all, so the end mark follows the separator directly.
  return FieldStart(instruction, ffData) + (result.empty() ? "" : TextRun(result)) + FieldChar("end");
}
inline std::string InParagraph(const std::string& content) { return "<w:p>" + content + "</w:p>"; }

/// A block's text with each field in braces.
inline std::string MarkedText(const HostTextBlock& block) {
  std::u16string text;
  uint32_t field = 0;
  for (const BlockRun& run : block.runs) {
    // Braces follow changes of the field id, with 0 for plain text: ids 0, 1, 2 over "a", "b", "c"
    // give "a{b}{c}". A field whose run has no text before a NUL shows as "{}".
    if (run.field.id != field) text += Concat(field != 0 ? u"}" : u"", run.field.id != 0 ? u"{" : u"");
    field = run.field.id;
    text += UpToNul(block.TextOf(run));
  }
  // A field that is still open after the last run is closed here, behind that run's line break.
  return ToUtf8(field != 0 ? text + u'}' : text);
}

inline Tokens TokensOf(const HostRecord& record) { return ReadFieldTokens(record.payload); }

}  // namespace nq::test
