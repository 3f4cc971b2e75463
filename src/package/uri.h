// Links and document locations: Windows paths, URIs and relative references in one normal form.
// They are only ever rewritten as text; nothing here opens what they name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nq {

enum class UriKind : uint8_t {
  kUnusable,
  kDrivePath,  // C:/docs/a.docx
  kUncPath,    // //server/share/a.docx
  kAbsolute,   // a URI with a scheme
  kRelative,
};

/// What a text is taken to name. The two folder forms accept only absolute texts and drop query and fragment.
enum class UriForm : uint8_t {
  kResource,
  kFolder,            // the text is a folder: a "/" is appended when it lacks one
  kContainingFolder,  // the text is a file: its last segment is dropped
};

/// Where the pieces of a normalised text lie. A start of 0 means that the piece is absent.
struct UriParts {
  UriKind kind = UriKind::kUnusable;
  bool isFile = false;                    // the scheme is "file"
  UriKind fileForm = UriKind::kUnusable;  // a file URI's drive or UNC path; neither for a path like /Users/a
  bool isOpaque = false;                  // a scheme without a "/" after it, as in mailto:
  size_t schemeLength = 0;                // 1 for a drive letter
  size_t authorityStart = 0;              // after "//"
  size_t authorityLength = 0;
  size_t hostStart = 0;   // within the authority, after the "@" that ends the user information
  size_t portLength = 0;  // from the ":" of the port to the end of the authority
  uint32_t port = 0;
  size_t pathStart = 0;  // after the "/" that opens the path
  size_t pathLength = 0;
  size_t mainEnd = 0;  // where query and fragment begin
  bool hasBlankOrControl = false;
  bool hasNonAscii = false;   // 0x7F and above
  bool hasEscape = false;     // "%" and two hexadecimal digits
  bool hasBadEscape = false;  // "%" without them
};

/// A text in normal form: forward slashes, a root slash after a drive letter, and "file:///" before the
/// drive, the "//server" or the root of any other path of a file URI.
struct Uri : UriParts {
  std::u16string text;

  bool IsUsable() const { return kind != UriKind::kUnusable; }
  bool IsWindowsPath() const { return kind == UriKind::kDrivePath || kind == UriKind::kUncPath; }
  /// A Windows path, or a file URI that holds one.
  bool NamesWindowsPath() const { return IsWindowsPath() || fileForm != UriKind::kUnusable; }

  std::u16string_view Scheme() const { return Slice(0, schemeLength); }
  std::u16string_view Authority() const { return Slice(authorityStart, authorityLength); }
  /// Without the "/" that opens it.
  std::u16string_view Path() const { return Slice(pathStart, pathLength); }
  /// With their "?" and "#".
  std::u16string_view QueryAndFragment() const { return Slice(mainEnd, text.size()); }

 private:
  std::u16string_view Slice(size_t start, size_t length) const {
    return std::u16string_view(text).substr(start, length);
  }
};

Uri ParseUri(std::u16string_view text, UriForm form = UriForm::kResource);

/// Which escapes decoding leaves. A link that the host keeps holds its anchor after a "#", so a "#" of the
/// file's name stays "%23" there, and a "%" of the name "%25", so that no escape is decoded twice.
enum class LinkMarks : uint8_t { kDecode, kKeep };

/// The text as the host keeps it: a Windows path with backslashes for a drive path, a UNC path or a file URI
/// that holds one, and any other URI as it is.
std::u16string ToHostPath(const Uri& uri, LinkMarks marks = LinkMarks::kDecode);

enum class Escapes : uint8_t { kKeep, kDecode };

/// Resolves a link against the document's folder, which may be unusable. Links to files come back as Windows
/// paths, their escapes decoded but for "%23" and "%25"; an unusable reference gives an empty text.
std::u16string ResolveUri(std::u16string_view reference, const Uri& base, Escapes escapes = Escapes::kDecode);

/// Removes "." and ".." segments. A ".." that has no segment before it stays.
std::u16string RemoveDotSegments(std::u16string_view path);

/// Turns escapes of well-formed UTF-8 into their characters. Other escapes, and those of NUL, stay.
std::u16string PercentDecode(std::u16string_view text, LinkMarks marks = LinkMarks::kDecode);

/// The form in which the names of two parts are equal when they name one part: escapes decoded, ASCII letters
/// in lower case, forward slashes and one leading "/".
std::u16string FoldPartName(std::u16string_view name);

/// Escapes what a URI cannot hold as it is: blanks, controls, characters beyond ASCII (as UTF-8) and a few
/// others such as '"'. A "%" that begins an escape stays; any other becomes "%25".
std::u16string EscapeForUri(std::u16string_view text);

}  // namespace nq
