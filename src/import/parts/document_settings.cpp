#include "import/parts/document_settings.h"

#include <optional>

#include "core/measures.h"
#include "import/ooxml/theme.h"
#include "import/parts/writer_version.h"
#include "import/sax/element.h"
#include "platform/locale.h"

namespace nq {
namespace {

constexpr uint32_t kFirstMajorWithAutoSpacing = 28;
constexpr uint32_t kFirstBuildWithAutoSpacing = 400;

/// One release measured a table's first margin without regard to its border.
bool IgnoredBorderInCellMargin(const FileVersion& version) {
  return version.major == 14 && version.minor == 0 && version.build == 100 && version.revision == 500;
}

/// Only the first mark that is recognised counts.
void ApplyWriterMark(std::u16string_view text, WriterMarkSource source, DocumentSettings& settings) {
  if (settings.writtenByThisFilter) return;
  const std::optional<WriterMark> mark = ParseWriterVersion(text, source);
  settings.writtenByThisFilter = mark.has_value();
  if (!mark || !mark->version) return;

  const FileVersion& version = *mark->version;
  if (IgnoredBorderInCellMargin(version)) settings.cellMarginClearsBorder = false;
  if (version.major < kFirstMajorWithAutoSpacing || version.build < kFirstBuildWithAutoSpacing) {
    settings.htmlAutoSpacing = false;
  }
}

// From the layout of 2013 on, a table's indent places its edge instead of the text of its first cell.
void ReadCompatSetting(const Element& setting, DocumentSettings& settings) {
  constexpr int32_t kFirstModeWithIndentAtBorder = 15;
  if (setting.FindWordAttribute(At::name) != u"compatibilityMode") return;
  settings.indentPlacesBorder = setting.ReadValInt(0).value_or(0) >= kFirstModeWithIndentAtBorder;
}

void ReadCompat(const Element& compat, DocumentSettings& settings) {
  for (const Element& option : compat.Children()) {
    if (option.WordName() == El::compatSetting) ReadCompatSetting(option, settings);
    if (option.IsStrict() || !option.ReadValOnOff()) continue;
    switch (option.WordName()) {
      case El::doNotUseHTMLParagraphAutoSpacing: settings.htmlAutoSpacing = false; break;
      case El::noTabHangInd: settings.hangingIndentTab = false; break;
      default: break;
    }
  }
}

void ReadSeparator(const Element& setting, char16_t& separator) {
  const std::u16string_view text = setting.Val().value_or(u"");
  if (!text.empty()) separator = text.front();
}

void ReadSetting(const Element& setting, DocumentSettings& settings, Theme& theme) {
  if (setting.Is(Ns::qv24, El::qvVer)) {
    ApplyWriterMark(setting.Val().value_or(u""), WriterMarkSource::kSettings, settings);
  }
  switch (setting.WordName()) {
    case El::bordersDoNotSurroundHeader: settings.bordersSurroundHeader = !setting.ReadValOnOff(); break;
    case El::bordersDoNotSurroundFooter: settings.bordersSurroundFooter = !setting.ReadValOnOff(); break;
    case El::evenAndOddHeaders: settings.evenAndOddHeaders = setting.ReadValOnOff(); break;
    case El::defaultTabStop:
      settings.defaultTabInterval =
          ParseTwipsMeasure(setting.Val().value_or(u"")).value_or(DocumentSettings::kDefaultTabInterval);
      break;
    case El::decimalSymbol: ReadSeparator(setting, settings.separators.decimal); break;
    case El::listSeparator: ReadSeparator(setting, settings.separators.list); break;
    case El::clrSchemeMapping: theme.MapColorScheme(setting); break;
    case El::themeFontLang: theme.ChooseScriptFonts(setting); break;
    case El::compat: ReadCompat(setting, settings); break;
    default: break;
  }
}

}  // namespace

DocumentSettings ImportSettings(const Element* root, std::u16string_view application, Theme& theme) {
  DocumentSettings settings;
  ApplyWriterMark(application, WriterMarkSource::kApplicationName, settings);
  if (root && root->Is(Ns::w, El::settings)) {
    for (const Element& setting : root->Children()) ReadSetting(setting, settings, theme);
  }
  const platform::NumberSeparators locale = platform::UserNumberSeparators();
  settings.separators =
      LoadLocaleSeparators(settings.separators, {locale.decimal, locale.thousands, locale.list});
  return settings;
}

}  // namespace nq
