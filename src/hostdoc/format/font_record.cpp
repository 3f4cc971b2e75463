/*
 * Reads and writes the font record and its extension, and keeps the 8-bit and the UTF-16 face name
 * in step. Read derives the wide name from the narrow one; ReadExtension comes after it and
 * replaces the wide name if it has a better one.
 */
#include "hostdoc/format/font_record.h"

#include <algorithm>

#include "core/text.h"
#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

constexpr auto kFontLayout = [](auto codec, auto& font) {
  codec(font.height, font.width, font.escapement, font.orientation, font.weight, As<uint8_t>(font.italic),
        font.underline, As<uint8_t>(font.strikeOut), font.charset, font.outPrecision, font.clipPrecision,
        font.quality, font.pitchAndFamily, font.ansiFace);
};

constexpr auto kFontExtensionLayout = [](auto codec, auto& font) { codec(Unused{16}, font.face); };

template <class Char>
using Face = std::array<Char, HostFontRecord::kFaceLength>;

// A face without a NUL counts as a name of all 32 characters.
template <class Char>
std::basic_string_view<Char> NameIn(const Face<Char>& face) {
  return {face.begin(), std::ranges::find(face, Char{})};
}

// Pads the rest with NULs. A name of 32 or more characters fills the array and leaves no NUL, so
// callers that need one must cut the name first.
template <class Char>
Face<Char> MakeFace(std::basic_string_view<Char> name) {
  Face<Char> face{};
  name.copy(face.data(), face.size());
  return face;
}

}  // namespace

std::u16string_view HostFontRecord::FaceName() const { return NameIn(face); }

void HostFontRecord::SetFaceName(std::u16string_view name) {
  name = Truncate(UpToNul(name), kFaceLength - 1);
  std::string narrow = WideToMultiByte(name, kAnsiCodePage);
  // Shortened by whole characters, which may take two bytes each.
  for (std::u16string_view cut = name; narrow.size() >= kFaceLength;) {
    // Twenty characters of two bytes each make 40 bytes; one is dropped at a time until 15 remain,
    // with 30 bytes. The UTF-16 name keeps all twenty.
    cut = Truncate(cut, cut.size() - 1);
    narrow = WideToMultiByte(cut, kAnsiCodePage);
  }
  face = MakeFace(name);
  ansiFace = MakeFace<char>(narrow);
}

HostFontRecord HostFontRecord::Read(ByteReader& in) {
  auto font = ReadRecord<HostFontRecord>(in, kFontLayout);
  // Clears whatever stood behind the NUL, so that the comparison of two records, which covers the
  // whole array, depends on the name alone.
  font.ansiFace = MakeFace(NameIn(font.ansiFace));
  if (const auto wide = BytesToWString(AsBytes(NameIn(font.ansiFace)), kAnsiCodePage)) {
    font.face = MakeFace<char16_t>(*wide);
  }
  return font;
}

void HostFontRecord::ReadExtension(ByteReader& in) {
  const auto extension = ReadRecord<HostFontRecord>(in, kFontExtensionLayout);
  // An extension with an empty name leaves the converted 8-bit name in place.
  if (!extension.FaceName().empty()) face = MakeFace(extension.FaceName());
}

void HostFontRecord::Write(ByteWriter& out) const { kFontLayout(FieldWriter{out}, *this); }
void HostFontRecord::WriteExtension(ByteWriter& out) const { kFontExtensionLayout(FieldWriter{out}, *this); }

}  // namespace nq
