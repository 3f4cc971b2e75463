/*
 * Writes the font table part with one w:font for each entry, in the order of the table. The
 * children of a font follow the sequence that the schema fixes, so a new one must go in at its
 * proper place.
 */
#include "core/numbers.h"
#include "export/parts/format_parts.h"

namespace nq::exp {
namespace {

void WriteFontSignature(xml::Node font, const platform::FontSignature& signature) {
  font.AddWord(El::sig)
      .SetWord(At::usb0, FormatHex8(signature.usb[0]))
      .SetWord(At::usb1, FormatHex8(signature.usb[1]))
      .SetWord(At::usb2, FormatHex8(signature.usb[2]))
      .SetWord(At::usb3, FormatHex8(signature.usb[3]))
      .SetWord(At::csb0, FormatHex8(signature.csb[0]))
      .SetWord(At::csb1, FormatHex8(signature.csb[1]));
}

void WriteFont(xml::Node fonts, const ExportFontEntry& entry) {
  // A default entry stands for "not known". A panose or signature equal to its own is left out, so
  // that the file makes no claim about the font.
  const ExportFontEntry unknown;
  const xml::Node font = fonts.AddWord(El::font).SetWord(At::name, entry.name);
  if (!entry.altName.empty()) font.AddWordVal(El::altName, entry.altName);
  if (entry.panose != unknown.panose) font.AddWordVal(El::panose1, FormatPanose(entry.panose));
  // Two hexadecimal digits: charset 128 is written as "80".
  font.AddWordVal(El::charset, FormatHex(ToUnderlying(entry.charset), 2));
  font.AddWordVal(El::family, entry.family);
  font.AddWordVal(El::pitch, entry.pitch);
  if (entry.signature != unknown.signature) WriteFontSignature(font, entry.signature);
}

}  // namespace

void WriteFontTable(ExportPackage& target, const ExportFontTable& fonts) {
  CDoxPackagePart& part = AddPackagePart(target, u"/word/fontTable.xml", ContentType::kFontTable).part;
  for (const ExportFontEntry& entry : fonts.Entries()) WriteFont(part.Root(), entry);
  part.Finish();
}

}  // namespace nq::exp
