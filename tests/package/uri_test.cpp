/*
 * Runs tables of texts through ParseUri, ResolveUri, ToHostPath and RemoveDotSegments and compares
 * the results. ParseUri sorts a text into a kind and gives it one spelling, from which authority,
 * path and tail are cut; a UriForm asks it for a folder instead, and ResolveUri takes such a
 * folder as the base of a link. The rows do not depend on each other, so a new case is a new row.
 */
#include "package/uri.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace nq {
namespace {

TEST(Uri, TextsGetOneNormalForm) {
  const struct {
    std::u16string_view text;
    UriKind kind;
    // The path comes without its leading slash, and the tail starts at the first ? or #.
    // Backslashes turn into slashes ahead of the tail but not in it: c:docs\a.doc#x\y becomes
    // c:/docs/a.doc#x\y.
    std::string_view normal, authority, path, tail;
  } cases[] = {
      {u"", UriKind::kUnusable, "", "", "", ""},
      {u"#", UriKind::kUnusable, "", "", "", ""},
      {u"C:", UriKind::kDrivePath, "C:/", "", "", ""},
      {u"c:docs\\a.doc#x\\y", UriKind::kDrivePath, "c:/docs/a.doc#x\\y", "", "docs/a.doc", "#x\\y"},
      {u"\\\\server\\share\\a", UriKind::kUncPath, "//server/share/a", "server", "share/a", ""},
      {u"\\\\?\\C:\\x", UriKind::kUnusable, "\\\\?\\C:\\x", "", "", ""},
      {u"\\\\", UriKind::kUnusable, "\\\\", "", "", ""},
      {u"file://LocalHost/C|a%20b", UriKind::kAbsolute, "file:///C:/a%20b", "", "C:/a%20b", ""},
      {u"file://localhost2/x", UriKind::kAbsolute, "file://///localhost2/x", "", "//localhost2/x", ""},
      {u"file:", UriKind::kAbsolute, "file://///", "", "//", ""},
      {u"file://localhost/Users/a", UriKind::kAbsolute, "file:///Users/a", "", "Users/a", ""},
      {u"file:/Users/a", UriKind::kAbsolute, "file:///Users/a", "", "Users/a", ""},
      {u"HTTP://Host:8080/a?q/r#f", UriKind::kAbsolute, "HTTP://Host:8080/a?q/r#f", "Host:8080", "a",
       "?q/r#f"},
      {u"http://h?", UriKind::kAbsolute, "http://h", "h", "", ""},
      {u"urn:x", UriKind::kAbsolute, "urn:x", "", "", ""},
      {u"..\\a b.doc", UriKind::kRelative, "../a b.doc", "", "../a b.doc", ""},
      {u"//server/a", UriKind::kRelative, "//server/a", "server", "a", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(ToUtf8(row.text));
    const Uri uri = ParseUri(row.text);
    EXPECT_EQ(uri.kind, row.kind);
    EXPECT_EQ(ToUtf8(uri.text), row.normal);
    EXPECT_EQ(ToUtf8(uri.Authority()), row.authority);
    EXPECT_EQ(ToUtf8(uri.Path()), row.path);
    EXPECT_EQ(ToUtf8(uri.QueryAndFragment()), row.tail);
  }
}

TEST(Uri, HostPortAndCharactersAreDescribed) {
  const struct {
    std::u16string_view text;
    // hostStart counts from the start of the authority, so the user part me:pw@ gives 6, and
    // portLength includes the colon: :8080 is 5.
    size_t hostStart, portLength;
    // Digits are read up to the first other character, so 99x gives 99, and a number too large for
    // 32 bits stays at 0xFFFFFFFF.
    uint32_t port;
    std::string_view characters;  // blank or control, non-ASCII, escape, bad escape
  } cases[] = {
      {u"HTTP://Host:8080/a?q#f", 0, 5, 8080, "...."},
      {u"http://me:pw@h:99x/", 6, 4, 99, "...."},
      {u"http://h:99999999999", 0, 12, 0xFFFFFFFF, "...."},
      {u"file://h:80/a", 0, 0, 0, "...."},
      {u"//h:80/a b", 0, 0, 0, "b..."},
      {u"a\u00E9%41", 0, 0, 0, ".ne."},
      {u"a\x7F%zz%4", 0, 0, 0, ".n.x"},
      {u"\\\\?\\C:\\\x01", 0, 0, 0, "b..."},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(ToUtf8(row.text));
    const Uri uri = ParseUri(row.text);
    EXPECT_EQ(uri.hostStart, row.hostStart);
    EXPECT_EQ(uri.portLength, row.portLength);
    EXPECT_EQ(uri.port, row.port);
    const std::string characters = {uri.hasBlankOrControl ? 'b' : '.', uri.hasNonAscii ? 'n' : '.',
                                    uri.hasEscape ? 'e' : '.', uri.hasBadEscape ? 'x' : '.'};
    EXPECT_EQ(characters, row.characters);
  }
}

TEST(Uri, LocationsEndInAFolder) {
  EXPECT_EQ(ParseUri(u"http://h/dir/file.htm?q#f", UriForm::kContainingFolder).text, u"http://h/dir/");
  EXPECT_EQ(ParseUri(u"http://h/dir/file.htm", UriForm::kFolder).text, u"http://h/dir/file.htm/");
  // In a folder # is part of a name, whereas in a plain parse it would begin the tail.
  EXPECT_EQ(ParseUri(u"C:\\C#\\docs", UriForm::kFolder).text, u"C:/C#/docs/");
  EXPECT_EQ(ToHostPath(ParseUri(u"file:///C:/my%20docs/a.docx", UriForm::kContainingFolder)),
            u"C:\\my docs\\");
  EXPECT_FALSE(ParseUri(u"urn:x", UriForm::kFolder).IsUsable());
  EXPECT_FALSE(ParseUri(u"docs/a", UriForm::kFolder).IsUsable());
}

TEST(Uri, LinksResolveAgainstTheDocumentFolder) {
  const struct {
    // The base is parsed as a folder, so C:\docs\sub counts as C:/docs/sub/ and ../a.docx lands in
    // C:/docs. An empty base leaves the link to stand by itself.
    std::u16string_view base, link;
    // Escapes are decoded where the meaning survives: %41 becomes A, but %23 would start a
    // fragment, %2541 would turn into a new escape, and %00, a lone %E9 and the surrogate
    // %ED%A0%80 stay as they are.
    std::string_view resolved;
  } cases[] = {
      {u"", u"media/a%20b.png", "media\\a b.png"},
      {u"", u"file://localhost/C:/a%20b.docx", "C:\\a b.docx"},
      {u"", u"file://server/share/a.docx", "\\\\server\\share\\a.docx"},
      {u"", u"\\\\\\x", ""},
      {u"C:\\docs\\sub", u"../a.docx#top", "C:\\docs\\a.docx#top"},
      {u"C:\\docs", u"/a.docx", "C:\\a.docx"},
      {u"C:\\docs", u"http://h/a/b", "http://h/a/b"},
      {u"\\\\server\\share", u"a.docx", "\\\\server\\share\\a.docx"},
      {u"http://h", u"a?q", "http://h/a?q"},
      {u"https://h/dir", u"//other/a", "https://other/a"},
      {u"", u"http://h/%zz%41%00%4", "http://h/%zzA%00%4"},
      {u"", u"http://h/%C3%A9", "http://h/\u00E9"},
      {u"", u"notes%23draft.docx#top", "notes%23draft.docx#top"},
      {u"", u"caf%C3%A9%E9%ED%A0%80%25%2541.docx", "caf\u00E9%E9%ED%A0%80%25%2541.docx"},
      {u"C:\\docs\\sub", u"//server/share/y.doc", "\\\\server\\share\\y.doc"},
      {u"file:///C:/docs/", u"//server/share/y.doc", "\\\\server\\share\\y.doc"},
      {u"file:///C:/docs/", u"a%20b.doc", "C:\\docs\\a b.doc"},
      {u"", u"file://localhost/Users/a.docx", "file:///Users/a.docx"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ToUtf8(ResolveUri(row.link, ParseUri(row.base, UriForm::kFolder))), row.resolved);
  }
}

TEST(Uri, DotSegmentsGoUnlessNothingStandsBeforeThem) {
  // A .. removes the segment before it, even an empty one (/a//../b gives /a/b), and stays where
  // none is left: in /a/../../b the first takes a and the second remains. Without a leading slash,
  // a/../b is left as it is.
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"/a/b/../c/./d", "/a/c/d"}, {u"/a/b/..", "/a/"},      {u"/a/.", "/a/"},
      {u"/../a", "/../a"},          {u"/a/../../b", "/../b"}, {u"/../../a/../b", "/../../b"},
      {u"a/../b", "a/../b"},        {u"/a//../b", "/a/b"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(ToUtf8(RemoveDotSegments(path)), expected);
}

}  // namespace
}  // namespace nq
