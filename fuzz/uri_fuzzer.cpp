// Two lines of any text as a document location and a link.
#include <algorithm>
#include <cstdlib>

#include "package/uri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* lineEnd = std::find(data, data + size, '\n');
  // Each byte becomes one UTF-16 unit, so 0xE9 gives U+00E9.
  const std::u16string location(data, lineEnd);
  // Without a line end the link is empty; the test keeps the start from passing the end of the
  // data.
  const std::u16string link(lineEnd == data + size ? lineEnd : lineEnd + 1, data + size);
  for (const auto form : {nq::UriForm::kResource, nq::UriForm::kFolder, nq::UriForm::kContainingFolder}) {
    const nq::Uri base = nq::ParseUri(location, form);
    // The path must end within the main part, and that within the text.
    if (base.pathStart + base.pathLength > base.mainEnd || base.mainEnd > base.text.size()) std::abort();
    if (base.hostStart + base.portLength > base.authorityLength) std::abort();
    nq::ToHostPath(base);
    nq::ResolveUri(link, base);
  }
  return 0;
}
