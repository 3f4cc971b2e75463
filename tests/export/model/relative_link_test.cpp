/*
 * Checks how a link target is made relative to the document's folder, or left absolute where
 * drive, server, scheme or site differ.
 */
#include "export/model/relative_link.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace nq::exp {
namespace {

TEST(RelativeLinks, TargetsOnTheDocumentsDriveServerOrSiteBecomeRelative) {
  const struct {
    const char* folder;
    const char* target;
    const char* link;
  } cases[] = {
      {R"(C:\docs\)", R"(C:\docs\img\a.png)", R"(img\a.png)"},
      {R"(C:\docs\sub\)", R"(c:\DOCS\other\x.doc#a/b)", R"(..\other\x.doc#a/b)"},
      {R"(C:\docs\)", R"(C:\docsx\a.doc)", R"(..\docsx\a.doc)"},
      {R"(C:\docs\)", "file:///C:/docs/a%20b.doc", "a b.doc"},
      {R"(C:\docs\)", R"(D:\x.doc)", R"(D:\x.doc)"},
      {R"(C:\docs\)", R"(C:\docs\)", R"(C:\docs\)"},
      {R"(\\srv\share\a\)", R"(\\SRV\share\b\x.doc)", R"(..\b\x.doc)"},
      {R"(\\srv\share\)", "file://other/share/x.doc", R"(\\other\share\x.doc)"},
      {"file:///C:/my%20docs/", R"(C:\my docs\sub\x.doc)", "sub/x.doc"},
      {"http://site/a/b/", "HTTP://Site/a/c/x.htm?q=1/2#top", "../c/x.htm?q=1/2#top"},
      {"http://site/a/", "http://site/A/x.htm", "../A/x.htm"},
      {"http://site/a/", "https://site/a/x.htm?q#f", "https://site/a/x.htm?q#f"},
      {"http://site/a/", "sub/x.htm", "sub/x.htm"},
      {"", "sub/x.htm?a/b", R"(sub\x.htm?a/b)"},
      {"", "mailto:a@b.example", "mailto:a@b.example"},
      {"", "file:", R"(\\)"},
      {"", R"(\\?\C:\x)", ""},
  };
  for (const auto& [folder, target, link] : cases) {
    EXPECT_EQ(ToUtf8(MakeRelativeLinkTarget(FromUtf8(target), ParseUri(FromUtf8(folder), UriForm::kFolder))),
              link)
        << target << " from " << folder;
  }
}

}  // namespace
}  // namespace nq::exp
