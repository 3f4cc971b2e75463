#include "export/format/paragraph_border.h"

#include <utility>

#include "export/format/property_values.h"

namespace nq::exp {
namespace {

using Border = HostBorderFlag;

constexpr Flags<Border> kAllSides{Border::kLeft, Border::kRight, Border::kTop, Border::kBottom};
constexpr Flags<Border> kComparedBorderFlags =
    kAllSides | Flags<Border>{Border::kSingle, Border::kDouble, Border::kNoLineBetween};

constexpr std::pair<El, Border> kBorderSides[] = {{El::top, Border::kTop},
                                                  {El::left, Border::kLeft},
                                                  {El::bottom, Border::kBottom},
                                                  {El::right, Border::kRight}};

Color EffectiveColor(const HostParaFormatEx& format, Color color) {
  return format.border.flags.Has(Border::kHasColors) && IsRgb(color) ? color : Color::kUnset;
}
Color BorderColorOf(const HostParaFormatEx& format) {
  return EffectiveColor(format, format.numbering.borderColor);
}
Color ShadingColorOf(const HostParaFormatEx& format) {
  return EffectiveColor(format, format.numbering.shadingColor);
}

bool DrawsBorder(const HostParaFormatEx* format) { return format && format->border.flags.HasAny(kAllSides); }

bool HaveSameBorder(const HostParaFormatEx& a, const HostParaFormatEx& b) {
  return !(a.border.flags ^ b.border.flags).HasAny(kComparedBorderFlags) &&
         a.border.width == b.border.width && a.border.spacing == b.border.spacing &&
         BorderColorOf(a) == BorderColorOf(b);
}

/// Word joins equal neighbours into one group and draws their top and bottom lines around it; a line between
/// them is one the host asked for.
bool DrawsLineBetween(const HostParaBorder& border) {
  return border.flags.HasAny({Border::kTop, Border::kBottom}) && !border.flags.Has(Border::kNoLineBetween);
}

void WriteBorderLine(xml::Node pBdr, El side, const HostParaFormatEx& format) {
  const HostParaBorder& border = format.border;
  const xml::Node line = pBdr.AddWordVal(side, border.flags.Has(Border::kDouble) ? u"double" : u"single");
  if (border.width != 0) line.SetWord(At::sz, BorderWidthToEighths(border.width));
  line.SetWord(At::space, BorderSpacingToPoints(border.spacing))
      .SetWord(At::color, FormatColorHex(BorderColorOf(format)));
}

}  // namespace

void WriteParagraphBorder(xml::Node pPr, const HostParaFormatEx& format, const HostParaFormatEx* base) {
  if (!DrawsBorder(&format) && !DrawsBorder(base)) return;
  if (base && HaveSameBorder(format, *base)) return;

  const xml::Node pBdr = pPr.AddWord(El::pBdr);
  for (const auto& [name, side] : kBorderSides) {
    if (format.border.flags.Has(side)) {
      WriteBorderLine(pBdr, name, format);
    } else {
      pBdr.AddWordVal(name, u"none");
    }
  }
  if (DrawsLineBetween(format.border)) {
    WriteBorderLine(pBdr, El::between, format);
  } else if (DrawsBorder(base) && !base->border.flags.Has(Border::kNoLineBetween)) {
    pBdr.AddWordVal(El::between, u"nil");
  }
}

void WriteParagraphShading(xml::Node pPr, const HostParaFormatEx& format, const HostParaFormatEx* base) {
  if (!base || ShadingColorOf(format) != ShadingColorOf(*base)) WriteShading(pPr, ShadingColorOf(format));
}

}  // namespace nq::exp
