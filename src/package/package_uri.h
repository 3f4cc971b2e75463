// The target of a relationship that is being written: a part of the package or an external link.
#pragma once

#include <string>
#include <string_view>

namespace nq {

class PackageUri {
 public:
  PackageUri() = default;

  /// A part name, with its leading "/".
  explicit PackageUri(std::u16string_view partName) : fullPath_(partName) {}

  /// A path or URL, as a URI with forward slashes: a drive path gets "file:///" in front, a UNC path "file:",
  /// and "server/page" gets "http://". Escaping it is left to the writer of the relationship.
  static PackageUri External(std::u16string_view link);

  const std::u16string& FullPath() const { return fullPath_; }
  bool IsExternal() const { return isExternal_; }

  /// Up to and including the last "/".
  std::u16string_view Folder() const;
  std::u16string_view FileName() const;

 private:
  std::u16string fullPath_;
  bool isExternal_ = false;
};

}  // namespace nq
