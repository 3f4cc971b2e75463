/*
 * Turns link texts into one normal form, resolves them against a base, and converts them to host
 * paths or escaped URIs. ParseUri cuts off the tail, chooses between drive path, UNC path and
 * generic URI, and lets the matching parser record offsets into the text; a text that its parser
 * turns away stays unusable. The offsets hold as long as the text before them is not edited, so
 * the steps that change its length come first or measure again. ResolveUri joins reference and
 * base through MergeUris and RemoveDotSegments, and parses the result again where the base is a
 * file URI.
 */
#include "package/uri.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

constexpr size_t kNotFound = std::u16string_view::npos;
constexpr std::u16string_view kFileScheme = u"file";
constexpr std::u16string_view kFileUriPrefix = u"file:///";
constexpr std::u16string_view kLocalHost = u"localhost";

bool IsSlash(char16_t c) { return c == u'/' || c == u'\\'; }

/// Old file URIs write "C|" for "C:".
bool IsDriveSeparator(char16_t c) { return c == u':' || c == u'|'; }

bool StartsWithDrive(std::u16string_view text) {
  return text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == u':';
}

bool StartsWithUriDrive(std::u16string_view text) {
  return text.size() >= 2 && IsAsciiLetter(text[0]) && IsDriveSeparator(text[1]);
}

bool StartsAsUncPath(std::u16string_view text) { return text.starts_with(u"\\\\"); }

bool StartsWithLocalHost(std::u16string_view text) {
  if (!StartsWithNoCase(text, kLocalHost)) return false;
  text.remove_prefix(kLocalHost.size());
  // The name has to end here, or a server called "localhost2" would be taken for this machine.
  return text.empty() || IsSlash(text[0]) || IsDriveSeparator(text[0]);
}

void UseForwardSlashes(std::u16string& text) { std::ranges::replace(text, u'\\', u'/'); }

std::u16string WithBackslashes(std::u16string text) {
  std::ranges::replace(text, u'/', u'\\');
  return text;
}

/// 0 when `text` does not begin with a scheme and its colon.
size_t SchemeLength(std::u16string_view text) {
  if (text.empty() || !IsAsciiLetter(text[0])) return 0;
  const auto end = std::ranges::find_if_not(text, [](char16_t c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.';
  });
  // "a/b:c" stops at the slash and so has no scheme; a colon further on in a relative path does
  // not count.
  return end != text.end() && *end == u':' ? static_cast<size_t>(end - text.begin()) : 0;
}

/// Removes a query or fragment from `text` and returns it with its mark. A mark with nothing after it is
/// lost.
std::u16string CutTail(std::u16string& text, char16_t mark) {
  const size_t start = text.find(mark);
  if (start == kNotFound) return {};
  std::u16string tail = start + 1 < text.size() ? text.substr(start) : std::u16string();
  text.resize(start);
  return tail;
}

// Expects a letter and a colon at the start. "C:" becomes "C:/" and "C:docs" becomes "C:/docs", so
// the path starts at 3 in either case.
void ParseDrivePath(Uri& uri) {
  constexpr size_t kRootSlash = 2;
  if (uri.text.size() == kRootSlash || !IsSlash(uri.text[kRootSlash])) uri.text.insert(kRootSlash, 1, u'/');
  uri.kind = UriKind::kDrivePath;
  uri.schemeLength = 1;
  uri.pathStart = kRootSlash + 1;
  uri.pathLength = uri.text.size() - uri.pathStart;
}

// Runs while the text still has its backslashes, since the server's end is found by one. In
// "\\server\share" the authority starts at 2 with length 6, and the path starts at 9. Returning
// before the kind is set leaves the text unusable; a server without a share is accepted and has no
// path.
void ParseUncPath(Uri& uri) {
  constexpr size_t kServer = 2;
  // "\\?\" opens the device namespace, which no link may name.
  if (uri.text.size() == kServer || uri.text[kServer] == u'\\' || uri.text[kServer] == u'?') return;
  const size_t serverEnd = std::min(uri.text.find(u'\\', kServer), uri.text.size());
  uri.kind = UriKind::kUncPath;
  uri.authorityStart = kServer;
  uri.authorityLength = serverEnd - kServer;
  if (serverEnd == uri.text.size()) return;
  uri.pathStart = serverEnd + 1;
  uri.pathLength = uri.text.size() - uri.pathStart;
}

/// Files are named with any number of slashes, with or without "localhost". The normal forms are
/// "file:///C:/path" and "file://///server/path", and "file:///path" for a path without drive or server.
void NormalizeFileUri(Uri& uri) {
  std::u16string_view rest = std::u16string_view(uri.text).substr(uri.schemeLength + 1);
  size_t slashes = 0;
  bool hostSeen = false;
  while (!rest.empty()) {
    if (IsSlash(rest[0])) {
      ++slashes;
      rest.remove_prefix(1);
    } else if (IsDriveSeparator(rest[0])) {
      rest.remove_prefix(1);
    } else if (!hostSeen && StartsWithLocalHost(rest)) {
      rest.remove_prefix(kLocalHost.size());
      hostSeen = true;
      slashes = 0;
    } else {
      break;
    }
  }
  // One slash, or three, or "localhost" and one, open a path on this machine; two name a server before it.
  const bool isLocal = hostSeen ? slashes <= 1 : slashes == 1 || slashes == 3;
  // Built in a string of its own, because `rest` still views the old text until the last line.
  std::u16string normal(uri.Scheme());
  if (StartsWithUriDrive(rest)) {
    normal.append(u":///").append(1, rest[0]).append(u":");
    rest.remove_prefix(2);
    if (rest.empty() || !IsSlash(rest[0])) normal += u'/';
    uri.fileForm = UriKind::kDrivePath;
  } else if (isLocal) {
    normal.append(u":///");
  } else {
    normal.append(u"://///");
    uri.fileForm = UriKind::kUncPath;
  }
  uri.text = normal.append(rest);
}

void LocateAuthorityAndPath(Uri& uri) {
  const std::u16string_view text = uri.text;
  const size_t start = uri.schemeLength == 0 ? 0 : uri.schemeLength + 1;
  size_t opener = start;
  if (text.substr(start).starts_with(u"//")) {
    uri.authorityStart = start + 2;
    opener = std::min(text.find(u'/', uri.authorityStart), text.size());
    uri.authorityLength = opener - uri.authorityStart;
  }
  if (text.substr(opener).starts_with(u'/')) {
    uri.pathStart = opener + 1;
    uri.pathLength = text.size() - uri.pathStart;
  } else if (uri.kind == UriKind::kRelative && uri.authorityStart == 0) {
    uri.pathLength = text.size();
  }
}

/// Where the host begins after any user information, and where the port stands.
void LocateHostAndPort(Uri& uri) {
  // In "user@host:8080" the host starts at 5, the port length is 5 with the colon, and the port is
  // 8080.
  const std::u16string_view authority = uri.Authority();
  const size_t userEnd = authority.find(u'@');
  uri.hostStart = userEnd == kNotFound ? 0 : userEnd + 1;
  const size_t colon = authority.find(u':', uri.hostStart);
  if (colon == kNotFound) return;
  uri.portLength = authority.size() - colon;
  uint64_t port = 0;
  for (const char16_t c : authority.substr(colon + 1)) {
    if (!IsAsciiDigit(c)) break;
    // Capped at each digit, so that a long row of digits ends at the largest 32-bit value instead
    // of wrapping round to a small port.
    port = std::min<uint64_t>(port * 10 + (c - u'0'), std::numeric_limits<uint32_t>::max());
  }
  uri.port = static_cast<uint32_t>(port);
}

void DescribeCharacters(Uri& uri) {
  const std::u16string_view text = uri.text;
  for (size_t i = 0; i < text.size(); ++i) {
    uri.hasBlankOrControl |= text[i] <= u' ';
    uri.hasNonAscii |= text[i] >= 0x7F;
    if (text[i] != u'%') continue;
    // Both digits must lie within the text: "a%2" ends too early and counts as a bad escape.
    const bool escapes = i + 2 < text.size() && HexDigitValue(text[i + 1]) && HexDigitValue(text[i + 2]);
    uri.hasEscape |= escapes;
    uri.hasBadEscape |= !escapes;
  }
}

/// Parses a text that is no Windows path and returns its query.
std::u16string ParseGenericUri(Uri& uri, UriForm form) {
  const size_t schemeLength = SchemeLength(uri.text);
  const bool isFile = EqualNoCase(std::u16string_view(uri.text).substr(0, schemeLength), kFileScheme);
  // In "mailto:" the index equals the string's size, where a std::u16string yields a NUL, so a
  // scheme with nothing after it is opaque too.
  const bool isOpaque = schemeLength != 0 && !isFile && uri.text[schemeLength + 1] != u'/';
  // Returns before the Uri is touched, so a relative or opaque text stays unusable in the folder
  // forms.
  if (form != UriForm::kResource && (schemeLength == 0 || isOpaque)) return {};

  uri.kind = schemeLength == 0 ? UriKind::kRelative : UriKind::kAbsolute;
  uri.schemeLength = schemeLength;
  uri.isFile = isFile;
  uri.isOpaque = isOpaque;
  UseForwardSlashes(uri.text);
  if (isFile) NormalizeFileUri(uri);
  // Cut before the pieces are located, so that the path ends where the query begins and
  // EndInFolder sees no "/" of the query.
  std::u16string query = CutTail(uri.text, u'?');
  LocateAuthorityAndPath(uri);
  if (!isFile && uri.kind == UriKind::kAbsolute && uri.authorityLength != 0) LocateHostAndPort(uri);
  return query;
}

void EndInFolder(Uri& uri, UriForm form) {
  if (uri.pathStart == 0 && uri.authorityStart != 0) uri.pathStart = uri.authorityStart - 1;
  if (uri.pathLength == 0 || uri.text.ends_with(u'/')) return;
  if (form == UriForm::kFolder) {
    uri.text += u'/';
  } else {
    // "C:/docs/a.docx" becomes "C:/docs/". A slash is found each time, since ParseGenericUri has
    // turned away relative and opaque texts for this form.
    uri.text.resize(uri.text.rfind(u'/') + 1);
  }
  uri.pathLength = uri.text.size() - uri.pathStart;
}

/// The text of `reference` read against `base`.
std::u16string MergeUris(const Uri& reference, const Uri& base) {
  // "//server/share" names a server, whatever the drive that the document lies on.
  if (reference.authorityStart != 0 && base.IsWindowsPath()) return reference.text;
  // A drive letter is held as a scheme, so the base "C:/docs/" contributes "C:" here.
  std::u16string merged(base.Scheme());
  if (!merged.empty()) merged += u':';
  if (reference.authorityStart != 0) return merged + reference.text;

  if (base.authorityStart != 0) merged.append(u"//").append(base.Authority());
  // A path from the root replaces the base's path but keeps its drive or server: "/x" against
  // "//server/share/" gives "//server/x".
  if (reference.pathStart != 0) return merged + reference.text;

  // The two paths are joined with no slash between them, so the base has to end in its folder.
  // "C:/docs/" and "../b.docx" give "/docs/../b.docx", and in the end "C:/b.docx".
  const std::u16string path = Concat(u"/", base.Path(), reference.Path());
  return merged.append(RemoveDotSegments(path)).append(reference.QueryAndFragment());
}

std::optional<uint8_t> EscapedByteAt(std::u16string_view text, size_t position) {
  if (text.size() < position + 3 || text[position] != u'%') return std::nullopt;
  const auto high = HexDigitValue(text[position + 1]);
  const auto low = HexDigitValue(text[position + 2]);
  if (!high || !low) return std::nullopt;
  return static_cast<uint8_t>(*high * 16 + *low);
}

/// The length of the well-formed UTF-8 sequence that `bytes` begin with, or 0.
size_t Utf8SequenceLength(std::string_view bytes) {
  // Expects at least one byte.
  const auto byte = [bytes](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  // Bytes from 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong
  // forms.
  const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || bytes.size() < length) return 0;
  // No overlong forms, no surrogates and nothing beyond U+10FFFF.
  const uint8_t least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const uint8_t most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < least || byte(1) > most) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

/// Decodes one run of escapes, which starts `text`, and returns its length in `text`.
size_t DecodeEscapeRun(std::u16string_view text, LinkMarks marks, std::u16string& decoded) {
  constexpr size_t kEscapeLength = 3;
  // One character may take several escapes, so the bytes of the whole run are gathered first. Byte
  // n of the run stands at 3n in the text.
  std::string bytes;
  while (const std::optional<uint8_t> byte = EscapedByteAt(text, bytes.size() * kEscapeLength)) {
    bytes += static_cast<char>(*byte);
  }
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = Utf8SequenceLength(std::string_view(bytes).substr(at));
    // A NUL would end the host's copy of the link early, and so change what it names.
    const bool kept = length == 0 || bytes[at] == '\0' ||
                      (marks == LinkMarks::kKeep && (bytes[at] == '%' || bytes[at] == '#'));
    if (kept) {
      // A byte that is not decoded is copied as its escape, and the next one is tried afresh:
      // "%C3%41" gives "%C3A".
      decoded += text.substr(at * kEscapeLength, kEscapeLength);
      ++at;
    } else {
      decoded += FromUtf8(std::string_view(bytes).substr(at, length));
      at += length;
    }
  }
  return bytes.size() * kEscapeLength;
}

/// Characters that a URI holds only escaped, besides blanks, controls and those beyond ASCII.
bool IsUnsafeInUri(char16_t c) { return std::u16string_view(u"\"<>\\^`{|}").find(c) != kNotFound; }

}  // namespace

// The fragment is cut before the query, because a "?" after the "#" belongs to the fragment.
// "a?q#f" is taken apart and joined again with mainEnd 1. An empty text or a lone "#" comes back
// unusable.
Uri ParseUri(std::u16string_view text, UriForm form) {
  Uri uri;
  uri.text = text;
  // A folder on disk may well be called "C#".
  const bool namesDiskFolder = form != UriForm::kResource && (StartsWithDrive(text) || StartsAsUncPath(text));
  std::u16string tail = namesDiskFolder ? std::u16string() : CutTail(uri.text, u'#');
  if (uri.text.empty() && tail.empty()) return uri;

  if (StartsWithDrive(uri.text)) {
    ParseDrivePath(uri);
  } else if (StartsAsUncPath(uri.text)) {
    ParseUncPath(uri);
  } else {
    tail.insert(0, ParseGenericUri(uri, form));
  }
  // Has to follow the parsers, because ParseUncPath looks for backslashes.
  if (uri.IsWindowsPath()) UseForwardSlashes(uri.text);
  if (form != UriForm::kResource && uri.IsUsable()) {
    tail.clear();
    EndInFolder(uri, form);
  }
  uri.mainEnd = uri.text.size();
  uri.text += tail;
  // Comes last, so that the flags cover query and fragment as well.
  DescribeCharacters(uri);
  return uri;
}

std::u16string ToHostPath(const Uri& uri, LinkMarks marks) {
  if (uri.fileForm != UriKind::kUnusable) {
    return WithBackslashes(PercentDecode(std::u16string_view(uri.text).substr(kFileUriPrefix.size()), marks));
  }
  return uri.IsWindowsPath() ? WithBackslashes(uri.text) : uri.text;
}

// A relative reference with an unusable base is converted without being merged: "docs/a%20b.docx"
// gives "docs\a b.docx".
std::u16string ResolveUri(std::u16string_view reference, const Uri& base, Escapes escapes) {
  Uri uri = ParseUri(reference);
  if (!uri.IsUsable()) return {};
  if (uri.kind == UriKind::kRelative && base.IsUsable()) {
    // A file URI is put in normal form again, so that one that names a server becomes a UNC path.
    if (base.isFile) {
      uri = ParseUri(MergeUris(uri, base));
    } else {
      // Just the text and the kind are brought up to date. The offsets still describe the
      // reference and must not be read from here on.
      uri.text = MergeUris(uri, base);
      uri.kind = base.kind;
    }
  }
  // File URIs that hold a Windows path are decoded here even under Escapes::kKeep.
  if (uri.fileForm != UriKind::kUnusable) return ToHostPath(uri, LinkMarks::kKeep);

  std::u16string resolved = std::move(uri.text);
  if (escapes == Escapes::kDecode) resolved = PercentDecode(resolved, LinkMarks::kKeep);
  return uri.kind == UriKind::kAbsolute ? resolved : WithBackslashes(std::move(resolved));
}

// Each kept segment is noted by the length of the result before its slash. "/a/b/../c" notes 0 and
// 2, cuts back to 2 at the "..", and ends as "/a/c". Text before the first slash is not noted, so
// "a/../b" stays as it is.
std::u16string RemoveDotSegments(std::u16string_view path) {
  const size_t firstSlash = std::min(path.find(u'/'), path.size());
  std::u16string result(path.substr(0, firstSlash));
  std::vector<size_t> removable;  // where the segments begin that a ".." may take back
  for (size_t slash = firstSlash; slash < path.size();) {
    const size_t next = std::min(path.find(u'/', slash + 1), path.size());
    const std::u16string_view segment = path.substr(slash + 1, next - slash - 1);
    const bool goesUp = segment == u".." && !removable.empty();
    if (goesUp) {
      result.resize(removable.back());
      removable.pop_back();
    }
    if (goesUp || segment == u".") {
      // A last segment that vanishes leaves its slash, so "/a/b/.." still names a folder, "/a/".
      if (next == path.size()) result += u'/';
    } else {
      if (segment != u"..") removable.push_back(result.size());
      result.append(u"/").append(segment);
    }
    slash = next;
  }
  return result;
}

// Makes one pass and does not look at its output again: by default "%2541" gives "%41", not "A".
std::u16string PercentDecode(std::u16string_view text, LinkMarks marks) {
  std::u16string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t run = DecodeEscapeRun(text.substr(i), marks, decoded);
    if (run == 0) decoded += text[i];
    // Moves on by at least one character, or the loop would never end where no escape begins.
    i += std::max<size_t>(run, 1);
  }
  return decoded;
}

std::u16string FoldPartName(std::u16string_view name) {
  // Letters are lowered after decoding, so that one written as an escape is folded too: "%41" and
  // "a" come out equal.
  std::u16string folded = ToLowerAscii(PercentDecode(ReplaceChar(name, u'\\', u'/')));
  if (!folded.starts_with(u'/')) folded.insert(0, 1, u'/');
  return folded;
}

std::u16string EscapeForUri(std::u16string_view text) {
  std::u16string escaped;
  escaped.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool isEscape = EscapedByteAt(text, i).has_value();
    // "100%" becomes "100%25", while the "%" of "%20" passes and its two digits follow as plain
    // characters.
    if (c > u' ' && c < 0x7F && !IsUnsafeInUri(c) && (c != u'%' || isEscape)) {
      escaped += c;
      continue;
    }
    // A lone surrogate has no UTF-8 form, so U+FFFD is escaped in its place. A pair is combined
    // below and uses up two units.
    char32_t codePoint = IsSurrogate(c) ? 0xFFFD : c;
    if (IsSurrogatePairAt(text, i)) {
      codePoint = CombineSurrogates(c, text[i + 1]);
      ++i;
    }
    char bytes[4];
    const size_t length = EncodeUtf8(codePoint, bytes);
    // The cast keeps bytes of 0x80 and above from turning negative where char is signed.
    for (size_t b = 0; b < length; ++b)
      escaped.append(u"%").append(FormatHex(static_cast<uint8_t>(bytes[b]), 2));
  }
  return escaped;
}

}  // namespace nq
