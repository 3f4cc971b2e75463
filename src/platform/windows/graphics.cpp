#include "platform/graphics.h"

#include <bit>
#include <memory>
#include <type_traits>

#include "platform/windows/screen.h"

namespace nq::platform {

std::optional<std::vector<uint8_t>> ConvertEnhancedMetafile(std::span<const uint8_t> emf) {
  const ScreenContext screen = OpenScreenContext();
  const std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, decltype(&DeleteEnhMetaFile)> metafile(
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), emf.data()), DeleteEnhMetaFile);
  if (!screen || !metafile) return std::nullopt;

  const UINT size = GetWinMetaFileBits(metafile.get(), 0, nullptr, MM_ANISOTROPIC, screen.get());
  std::vector<uint8_t> wmf(size);
  if (size == 0 || GetWinMetaFileBits(metafile.get(), size, wmf.data(), MM_ANISOTROPIC, screen.get()) == 0)
    return std::nullopt;
  return wmf;
}

std::u16string FindProgId(const std::array<uint8_t, 16>& classId) {
  LPOLESTR name = nullptr;
  if (FAILED(ProgIDFromCLSID(std::bit_cast<CLSID>(classId), &name)) || !name) return {};
  const std::unique_ptr<OLECHAR, decltype(&CoTaskMemFree)> owner(name, CoTaskMemFree);
  return reinterpret_cast<const char16_t*>(name);
}

}  // namespace nq::platform
