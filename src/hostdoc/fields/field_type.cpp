/*
 * Translates between field types and their keywords through one table, in which a type's numeric
 * value is its index. The order of the entries is therefore fixed: moving one would rename every
 * type it passes. Types without a keyword have an empty entry to hold their place.
 */
#include "hostdoc/fields/field_type.h"

#include <algorithm>
#include <array>

#include "core/text.h"

namespace nq {
namespace {

// clang-format off
constexpr std::array<std::u16string_view, kFieldTypeCount> kFieldTypeNames = {
    /*  0 */ u"", u"", u"", u"REF", u"XE", u"FTNREF",
    /*  6 */ u"SET", u"IF", u"INDEX", u"TC", u"STYLEREF", u"RD",
    /* 12 */ u"SEQ", u"TOC", u"INFO", u"TITLE", u"SUBJECT", u"AUTHOR",
    /* 18 */ u"KEYWORDS", u"COMMENTS", u"LASTSAVEDBY", u"CREATEDATE", u"SAVEDATE", u"PRINTDATE",
    /* 24 */ u"REVNUM", u"EDITTIME", u"NUMPAGES", u"NUMWORDS", u"NUMCHARS", u"FILENAME",
    /* 30 */ u"TEMPLATE", u"DATE", u"TIME", u"PAGE", u"=", u"QUOTE",
    /* 36 */ u"INCLUDE", u"PAGEREF", u"ASK", u"FILLIN", u"DATA", u"NEXT",
    /* 42 */ u"NEXTIF", u"SKIPIF", u"MERGEREC", u"DDE", u"DDEAUTO", u"GLOSSARY",
    /* 48 */ u"PRINT", u"EQ", u"GOTOBUTTON", u"MACROBUTTON", u"AUTONUMOUT", u"AUTONUMLGL",
    /* 54 */ u"AUTONUM", u"IMPORT", u"LINK", u"SYMBOL", u"EMBED", u"MERGEFIELD",
    /* 60 */ u"USERNAME", u"USERINITIALS", u"USERADDRESS", u"BARCODE", u"DOCVARIABLE", u"SECTION",
    /* 66 */ u"SECTIONPAGES", u"INCLUDEPICTURE", u"INCLUDETEXT", u"FILESIZE", u"FORMTEXT", u"FORMCHECKBOX",
    /* 72 */ u"NOTEREF", u"TOA", u"TA", u"MERGESEQ", u"", u"PRIVATE",
    /* 78 */ u"DATABASE", u"AUTOTEXT", u"COMPARE", u"ADDIN", u"SUBSCRIBER", u"FORMDROPDOWN",
    /* 84 */ u"ADVANCE", u"DOCPROPERTY", u"DISPLAYNFC", u"CONTROL", u"HYPERLINK", u"AUTOTEXTLIST",
    /* 90 */ u"LISTNUM", u"HTMLCONTROL", u"BIDIOUTLINE", u"ADDRESSBLOCK", u"GREETINGLINE", u"SHAPE",
    /* 96 */ u"CITATION", u"BIBLIOGRAPHY", u"SDTCELL", u"SDTRUN", u"SDTBLOCK", u"SDTROW",
};
// clang-format on

}  // namespace

// The value must lie within the table, as the index is not checked. A type without a keyword gives
// an empty view; the views point to literals and stay valid for the whole run.
std::u16string_view FieldTypeName(FieldType type) { return kFieldTypeNames[static_cast<size_t>(type)]; }

FieldType FieldTypeFromName(std::u16string_view keyword) {
  // The whole keyword has to match, in either case: "page" finds entry 33, and "pageref" finds 37.
  const auto found = std::find_if(kFieldTypeNames.begin(), kFieldTypeNames.end(),
                                  [&](std::u16string_view name) { return EqualNoCase(name, keyword); });
  // An empty keyword would match the empty entry at index 0, so it is turned into kUnknown here,
  // like a keyword that is not in the table.
  if (keyword.empty() || found == kFieldTypeNames.end()) return FieldType::kUnknown;
  return static_cast<FieldType>(found - kFieldTypeNames.begin());
}

}  // namespace nq
