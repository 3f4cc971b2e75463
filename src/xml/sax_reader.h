// A namespace-aware SAX reader. Every name is looked up in the name tables once per document.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "core/bytes.h"
#include "core/names.h"
#include "xml/storage.h"

namespace nq::xml {

/// Everything that walks a document may recurse this deep and no deeper.
inline constexpr size_t kMaxDepth = 512;

/// Lives as long as the parse.
struct QualifiedName {
  NameCode code;
  uint32_t number;  ///< Counts the document's distinct names from 0.
  Spelling spelling;
  bool isSpeltAsInTables;
};

/// The prefix, which may be empty, and the local name.
std::pair<std::string_view, std::string_view> SplitQualifiedName(std::string_view name);

/// Namespace declarations arrive among the attributes, in the namespace Ns::xmlns.
struct SaxAttribute {
  const QualifiedName* name;
  std::string_view value;
};

class NamespaceScope {
 public:
  /// kUnknownNamespace when the prefix is not declared.
  virtual Ns Resolve(std::string_view prefix) const = 0;

 protected:
  ~NamespaceScope() = default;
};

/// Text arrives as UTF-8 and is valid during the call. An exception ends the parse and reaches its caller.
class SaxHandler {
 public:
  virtual void StartElement(const QualifiedName& name, std::span<const SaxAttribute> attributes,
                            const NamespaceScope& scope) = 0;
  virtual void EndElement() = 0;
  /// One stretch of text may arrive in several pieces.
  virtual void Characters(std::string_view text) = 0;

 protected:
  ~SaxHandler() = default;
};

/// Reads UTF-8, UTF-16, ISO-8859-1, ASCII and the single-byte code pages of FindSingleByteCodePage. Malformed
/// XML, another encoding, a DOCTYPE and nesting beyond kMaxDepth fail with ErrorCode::kCorrupt.
void ReadXml(ByteView document, SaxHandler& handler);
/// The same for text, whatever encoding its declaration names.
void ReadXml(std::u16string_view document, SaxHandler& handler);

/// Hands a document, a piece at a time and in order, to the sink it is given.
using PieceSource = std::function<void(const ByteSink&)>;
/// The same as ReadXml for the bytes of a document that arrives in pieces, so that they never lie whole in
/// memory. A failure of `document` ends the reading with it.
void ReadXmlPieces(const PieceSource& document, SaxHandler& handler);

}  // namespace nq::xml
