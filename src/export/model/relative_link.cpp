/*
 * Works out how a link is written for a document in a given folder. MakeRelativeLinkTarget parses
 * the target, and FindWayFromFolder splits target and folder by the same rule into a root and a
 * path, then replaces what the paths share by steps up. Without a common root the target is
 * written in full. Query and fragment stay out of the comparison and are put back last.
 */
#include "export/model/relative_link.h"

#include <algorithm>
#include <optional>

#include "core/text.h"

namespace nq::exp {
namespace {

/// A location as the drive, server or site that it lies on, and the way from there, which begins with "/".
struct RootedPath {
  std::u16string root;
  std::u16string path;
};

std::u16string_view WithoutQueryAndFragment(const Uri& uri) {
  return std::u16string_view(uri.text).substr(0, uri.mainEnd);
}

/// "C:/docs/a.docx" or "//server/share/a.docx", for a Windows path and for a file URI that holds one.
std::u16string WindowsPathOf(const Uri& uri) {
  // Needs a URI that names a Windows path, which both callers check first, because the prefix is
  // cut off by length alone.
  constexpr std::u16string_view kFilePrefix = u"file:///";
  const std::u16string_view text = WithoutQueryAndFragment(uri);
  return uri.IsWindowsPath() ? std::u16string(text)
                             : PercentDecode(text.substr(kFilePrefix.size()), LinkMarks::kKeep);
}

std::optional<RootedPath> SplitAsWindowsPath(const Uri& uri) {
  if (!uri.NamesWindowsPath()) return std::nullopt;
  const std::u16string text = WindowsPathOf(uri);
  // Starting at 2 passes over the leading slashes of a share, so the root is "C:" or "//server".
  const size_t pathStart = text.find(u'/', 2);
  if (pathStart == std::u16string::npos) return std::nullopt;
  return RootedPath{text.substr(0, pathStart), text.substr(pathStart)};
}

std::optional<RootedPath> SplitAsUri(const Uri& uri) {
  if (uri.pathStart == 0) return std::nullopt;
  return RootedPath{std::u16string(uri.Scheme()).append(u"://").append(uri.Authority()),
                    std::u16string(u"/").append(uri.Path())};
}

std::optional<std::u16string> FindWayFromFolder(const Uri& target, const Uri& folder) {
  if (target.isOpaque || target.Path().empty() || !folder.IsUsable()) return std::nullopt;
  // One Windows path is enough to treat both so, which lets "C:/a" meet a file URI for the same
  // drive.
  const bool asWindowsPaths = target.IsWindowsPath() || folder.IsWindowsPath();
  const auto split = asWindowsPaths ? SplitAsWindowsPath : SplitAsUri;
  const std::optional<RootedPath> from = split(folder);
  const std::optional<RootedPath> to = split(target);
  if (!from || !to || !EqualNoCase(from->root, to->root)) return std::nullopt;

  const auto [fromRest, toRest] = std::mismatch(
      from->path.begin(), from->path.end(), to->path.begin(), to->path.end(),
      [&](char16_t a, char16_t b) { return asWindowsPaths ? ToUpperAscii(a) == ToUpperAscii(b) : a == b; });
  // Equal paths would give an empty link, so the caller writes the target in full.
  if (fromRest == from->path.end() && toRest == to->path.end()) return std::nullopt;

  std::u16string way;
  for (auto steps = std::count(fromRest, from->path.end(), u'/'); steps > 0; --steps) way += u"../";
  const auto commonLength = static_cast<size_t>(toRest - to->path.begin());
  // Paths may part within a name, so this goes back to the last shared slash: from "/docs/ab/" to
  // "/docs/ac/x" 7 characters match, the slash at 5 is found, and the way is "../ac/x".
  return way.append(to->path, to->path.rfind(u'/', commonLength - 1) + 1);
}

}  // namespace

std::u16string MakeRelativeLinkTarget(std::u16string_view target, const Uri& folder) {
  const Uri uri = ParseUri(target);
  if (!uri.IsUsable()) return {};

  std::optional<std::u16string> link = uri.kind == UriKind::kRelative
                                           ? std::u16string(WithoutQueryAndFragment(uri))
                                           : FindWayFromFolder(uri, folder);
  // The slashes suit the folder while the link is relative, and the target itself once it is
  // written in full.
  bool isWindowsPath = folder.kind != UriKind::kAbsolute;
  if (!link) {
    isWindowsPath = uri.NamesWindowsPath();
    link = isWindowsPath ? WindowsPathOf(uri) : std::u16string(WithoutQueryAndFragment(uri));
  }
  // Done before the query and fragment are appended, whose slashes must stay.
  if (isWindowsPath) std::replace(link->begin(), link->end(), u'/', u'\\');
  return link->append(uri.QueryAndFragment());
}

}  // namespace nq::exp
