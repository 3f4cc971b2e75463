#include "flat_package.h"

#include <map>

#include "core/text.h"
#include "package/zip_writer.h"

namespace nq::fuzz {
namespace {

constexpr std::string_view kPartMark = "@@ ";

constexpr std::string_view kContentTypes =
    "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
    "<Override PartName='/word/document.xml' "
    "ContentType='application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/></"
    "Types>";

/// Takes the text up to the separator off the front, and the separator too.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + separator.size(), text.size()));
  return taken;
}

}  // namespace

Bytes ZipFlatPackage(std::string_view text) {
  std::map<std::string_view, std::string_view> parts = {{"[Content_Types].xml", kContentTypes}};
  TakeUpTo(text, kPartMark);
  while (!text.empty()) {
    const std::string_view name = TakeUpTo(text, "\n");
    parts[name] = TakeUpTo(text, "\n@@ ");
  }

  ZipWriter archive;
  for (const auto& [name, content] : parts) {
    try {
      archive.AddPart(Widen(name), AsBytes(content));
    } catch (const exception&) {
      // A name that ZIP cannot hold: the package does without that part.
    }
  }
  return archive.Save();
}

}  // namespace nq::fuzz
