/*
 * Turns an external link into a URI and splits a path at its last slash. External tries Windows
 * paths first, then text that looks like a server and page, and otherwise takes the normal form
 * or, failing that, the link unchanged.
 */
#include "package/package_uri.h"

#include "core/text.h"
#include "package/uri.h"

namespace nq {

PackageUri PackageUri::External(std::u16string_view link) {
  const auto contains = [link](std::u16string_view text) {
    return link.find(text) != std::u16string_view::npos;
  };
  PackageUri uri;
  uri.isExternal_ = true;
  const Uri parsed = ParseUri(link);
  if (parsed.IsWindowsPath()) {
    // "file:///C:/a" and "file://server/share/a"; the normal form of a UNC path begins with "//" already.
    uri.fullPath_ = Concat(parsed.kind == UriKind::kDrivePath ? u"file:///" : u"file:", parsed.text);
  } else if (contains(u"/") && !contains(u"\\") && !contains(u"://") && !contains(u"@")) {
    uri.fullPath_ = Concat(u"http://", link);
  } else {
    uri.fullPath_ = parsed.IsUsable() ? parsed.text : std::u16string(link);
  }
  return uri;
}

std::u16string_view PackageUri::Folder() const {
  // Without a slash, npos + 1 wraps to 0, so the folder is empty and FileName gives the whole
  // path.
  return std::u16string_view(fullPath_).substr(0, fullPath_.rfind(u'/') + 1);
}

std::u16string_view PackageUri::FileName() const {
  return std::u16string_view(fullPath_).substr(Folder().size());
}

}  // namespace nq
