/*
 * Turns twip measures and the host's flags into the style text of a VML shape. Every property
 * passes through one helper that appends "name:value;", so the order of the calls is the order in
 * the attribute. An inline object gets its size and, if it is a text box, relations to character
 * and line; an anchored one gets position, z-index, alignment, wrap distances and, depending on
 * its placement, what its offsets are measured from.
 */
#include "export/objects/vml_style.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "core/measures.h"

namespace nq::exp {
namespace {

void AddProperty(std::string& style, std::string_view name, std::string_view value) {
  style.append(name).append(":").append(value).append(";");
}

/// Empty for an object that is placed by its offset.
std::string_view AlignmentName(Flags<HostObjectFlag> flags) {
  using enum HostObjectFlag;
  const Flags<HostObjectFlag> alignment = flags & Flags(kAlignLeft, kAlignRight, kAlignCenter);
  // The tests compare the whole masked set, so "center" and "right" need their flag alone. Any
  // mixture, such as left with right, ends as "left".
  if (alignment.Empty()) return "";
  if (alignment == kAlignCenter) return "center";
  return alignment == kAlignRight ? "right" : "left";
}

void AddWrapDistances(std::string& style, const Sides<int16_t>& twips) {
  // A negative distance counts as 0.
  const auto emu = [](int32_t distance) { return std::to_string(std::max(distance, 0) * kEmuPerTwip); };
  // Unless they are named, VML has no distance above and below, but 9pt at the sides.
  if (twips.top > 0) AddProperty(style, "mso-wrap-distance-top", emu(twips.top));
  AddProperty(style, "mso-wrap-distance-right", emu(twips.right));
  if (twips.bottom > 0) AddProperty(style, "mso-wrap-distance-bottom", emu(twips.bottom));
  AddProperty(style, "mso-wrap-distance-left", emu(twips.left));
}

void AddRelations(std::string& style, std::string_view horizontal, std::string_view vertical) {
  AddProperty(style, "mso-position-horizontal-relative", horizontal);
  AddProperty(style, "mso-position-vertical-relative", vertical);
}

}  // namespace

std::string BuildVmlShapeStyle(const ExportObject& object, const VmlPlacement& placement) {
  std::string style;
  AddProperty(style, "width", FormatVmlPoints(std::max<int64_t>(placement.width, 0)));
  AddProperty(style, "height", FormatVmlPoints(std::max<int64_t>(placement.height, 0)));
  if (!object.IsAnchored()) {
    if (placement.isTextBox) AddRelations(style, "char", "line");
    return style;
  }

  AddProperty(style, "position", "absolute");
  AddProperty(style, "margin-left", FormatVmlPoints(placement.left));
  AddProperty(style, "margin-top", FormatVmlPoints(placement.top));
  AddProperty(style, "z-index", std::to_string(placement.zIndex));
  if (const std::string_view alignment = AlignmentName(object.header.flags); !alignment.empty()) {
    AddProperty(style, "mso-position-horizontal", alignment);
  }
  AddWrapDistances(style, object.header.distances);
  if (object.placement == Placement::kPage) AddRelations(style, "margin", "page");
  if (object.IsDocumentFrame()) AddRelations(style, "page", "page");
  return style;
}

std::string FormatVmlPoints(int64_t twips) {
  constexpr int kDigits = 6;
  // The division is done in floating point to keep fractions of a point: 144 twips give 7.2.
  // std::to_chars ignores the locale, so the decimal sign is a dot everywhere, and it drops
  // trailing zeros: 240 twips give "12pt".
  const double points = static_cast<double>(twips) / kTwipsPerPoint;
  std::array<char, 32> text;
  char* end =
      std::to_chars(text.data(), text.data() + text.size(), points, std::chars_format::general, kDigits).ptr;
  return std::string(text.data(), end) + "pt";
}

}  // namespace nq::exp
