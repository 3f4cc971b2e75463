// The font files that fontconfig knows, by family name.
#pragma once

#include <string>
#include <string_view>

namespace nq::platform {

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

/// The family's plainest face, or null. Letter case does not matter. The list is read once per process.
const FontFile* FindInstalledFont(std::u16string_view family);

}  // namespace nq::platform
