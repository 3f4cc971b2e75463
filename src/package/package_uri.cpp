#include "package/package_uri.h"

namespace nq {

PackageUri PackageUri::External(std::u16string_view link) {
  const auto contains = [link](std::u16string_view text) {
    return link.find(text) != std::u16string_view::npos;
  };
  PackageUri uri;
  uri.isExternal_ = true;
  if (link.size() > 1 && link[1] == u':') {
    uri.fullPath_ = u"file:///";
  } else if (contains(u"/") && !contains(u"\\") && !contains(u"://") && !contains(u"@")) {
    uri.fullPath_ = u"http://";
  }
  uri.fullPath_ += link;
  return uri;
}

std::u16string_view PackageUri::Folder() const {
  return std::u16string_view(fullPath_).substr(0, fullPath_.rfind(u'/') + 1);
}

std::u16string_view PackageUri::FileName() const {
  return std::u16string_view(fullPath_).substr(Folder().size());
}

}  // namespace nq
