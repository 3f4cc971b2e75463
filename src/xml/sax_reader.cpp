#include "xml/sax_reader.h"

#include <expat.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/code_pages.h"
#include "core/text.h"
#include "xml/name_resolver.h"

namespace nq::xml {
namespace {

class ExpatReader {
 public:
  ExpatReader(const char* encoding, SaxHandler& handler)
      : parser_(XML_ParserCreate(encoding), XML_ParserFree), handler_(handler) {
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_.get(), this);
    XML_SetElementHandler(parser_.get(), Guarded<&ExpatReader::OnStart>, Guarded<&ExpatReader::OnEnd>);
    XML_SetCharacterDataHandler(parser_.get(), Guarded<&ExpatReader::OnText>);
    XML_SetStartDoctypeDeclHandler(parser_.get(), Guarded<&ExpatReader::OnDoctype>);
    XML_SetUnknownEncodingHandler(parser_.get(), DescribeEncoding, this);
  }

  /// Expat copies what it is given, so the document goes in pieces that stay in the cache. It also scans an
  /// unfinished token again with each piece, so the pieces grow while nothing comes of them.
  void Read(std::string_view document) {
    do {
      const std::string_view piece = document.substr(0, pieceSize_);
      document.remove_prefix(piece.size());
      Parse(piece, document.empty());
    } while (!document.empty());
  }

  /// The same for a document that arrives a piece at a time: what arrives is gathered until it makes a piece
  /// of the size that Read would take.
  void Add(std::string_view arrived) {
    pending_.append(arrived);
    if (pending_.size() < pieceSize_) return;
    Parse(pending_, false);
    pending_.clear();
  }
  void Finish() { Parse(std::exchange(pending_, {}), true); }

 private:
  static constexpr size_t kSmallestPiece = 64 << 10;
  static constexpr size_t kLargestPiece = 256 << 20;

  void Parse(std::string_view piece, bool isFinal) {
    sawEvent_ = false;
    if (XML_Parse(parser_.get(), piece.data(), static_cast<int>(piece.size()), isFinal) != XML_STATUS_OK)
      Fail();
    pieceSize_ = sawEvent_ ? kSmallestPiece : std::min(pieceSize_ * 2, kLargestPiece);
  }

  /// No exception may pass through expat's frames.
  template <auto kEvent, class... Arguments>
  static void XMLCALL Guarded(void* userData, Arguments... arguments) {
    auto& self = *static_cast<ExpatReader*>(userData);
    if (self.failure_) return;
    self.sawEvent_ = true;
    try {
      (self.*kEvent)(arguments...);
    } catch (...) {
      self.failure_ = std::current_exception();
      XML_StopParser(self.parser_.get(), XML_FALSE);
    }
  }

  /// Expat itself knows only UTF-8, UTF-16, ISO-8859-1 and ASCII; parts also come in single-byte code pages.
  static int XMLCALL DescribeEncoding(void* userData, const XML_Char* name, XML_Encoding* info) {
    auto& self = *static_cast<ExpatReader*>(userData);
    try {
      const std::optional<uint32_t> codePage = FindSingleByteCodePage(name);
      const auto characters = codePage ? SingleByteCharacters(*codePage) : std::nullopt;
      if (!characters) return XML_STATUS_ERROR;
      constexpr int kNoCharacter = -1;
      std::ranges::transform(*characters, info->map, [](char16_t c) {
        return c == kReplacementCharacter ? kNoCharacter : static_cast<int>(c);
      });
      info->data = nullptr;
      info->convert = nullptr;
      info->release = nullptr;
      return XML_STATUS_OK;
    } catch (...) {
      self.failure_ = std::current_exception();
      return XML_STATUS_ERROR;
    }
  }

  [[noreturn]] void Fail() {
    if (failure_) std::rethrow_exception(failure_);
    ThrowError(XML_GetErrorCode(parser_.get()) == XML_ERROR_NO_MEMORY ? ErrorCode::kOutOfMemory
                                                                      : ErrorCode::kCorrupt);
  }

  void OnStart(const char* name, const char** namesAndValues) {
    if (++depth_ > kMaxDepth) ThrowError(ErrorCode::kCorrupt);
    // A declaration also counts for the names that stand before it in its tag.
    for (const char** pair = namesAndValues; *pair; pair += 2) {
      if (**pair == 'x') DeclareIfNamespace(pair[0], pair[1]);
    }
    attributes_.clear();
    for (const char** pair = namesAndValues; *pair; pair += 2) {
      attributes_.push_back({&names_.AttributeName(pair[0]), pair[1]});
    }
    handler_.StartElement(names_.ElementName(name), attributes_, names_);
  }

  void DeclareIfNamespace(std::string_view name, const char* uri) {
    const auto [prefix, local] = SplitQualifiedName(name);
    if (name == "xmlns") names_.Declare("", uri, depth_);
    if (prefix == "xmlns") names_.Declare(local, uri, depth_);
  }

  void OnEnd(const char*) {
    handler_.EndElement();
    names_.EndElement(depth_--);
  }

  void OnText(const char* text, int length) { handler_.Characters({text, static_cast<size_t>(length)}); }

  /// Entities could expand without bound or name files, and no part of a package has a use for them.
  void OnDoctype(const char*, const char*, const char*, int) { ThrowError(ErrorCode::kCorrupt); }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
  SaxHandler& handler_;
  NameResolver names_;
  std::vector<SaxAttribute> attributes_;
  size_t depth_ = 0;
  bool sawEvent_ = false;
  size_t pieceSize_ = kSmallestPiece;
  std::string pending_;
  std::exception_ptr failure_;
};

}  // namespace

std::pair<std::string_view, std::string_view> SplitQualifiedName(std::string_view name) {
  const size_t colon = name.find(':');
  if (colon == name.npos) return {{}, name};
  return {name.substr(0, colon), name.substr(colon + 1)};
}

void ReadXml(ByteView document, SaxHandler& handler) {
  ExpatReader(nullptr, handler).Read(AsChars(document));
}

void ReadXml(std::u16string_view document, SaxHandler& handler) {
  ExpatReader("UTF-16LE", handler).Read(AsChars(AsBytes(document)));
}

void ReadXmlPieces(const PieceSource& document, SaxHandler& handler) {
  ExpatReader reader(nullptr, handler);
  document([&reader](ByteView piece) { reader.Add(AsChars(piece)); });
  reader.Finish();
}

}  // namespace nq::xml
