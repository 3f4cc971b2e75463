#include "hostdoc/format/builtin_styles.h"

#include <array>
#include <string>
#include <unordered_map>

#include "core/text.h"

namespace nq {
namespace {

using enum BuiltinStyleType;

// A few names end with a blank. Stored documents rely on which names match, so they stay.
// clang-format off
constexpr std::array<BuiltinStyle, kBuiltinStyleCount> kBuiltinStyles{{
    {u"Normal", u"Normal", u"Normal", kParagraph},  // 0
    {u"Heading 1", u"heading 1", u"Heading1", kParagraph},
    {u"Heading 2", u"heading 2", u"Heading2", kParagraph},
    {u"Heading 3", u"heading 3", u"Heading3", kParagraph},
    {u"Heading 4", u"heading 4", u"Heading4", kParagraph},
    {u"Heading 5", u"heading 5", u"Heading5", kParagraph},
    {u"Heading 6", u"heading 6", u"Heading6", kParagraph},
    {u"Heading 7", u"heading 7", u"Heading7", kParagraph},
    {u"Heading 8", u"heading 8", u"Heading8", kParagraph},
    {u"Heading 9", u"heading 9", u"Heading9", kParagraph},
    {u"Index 1", u"index 1", u"Index1", kParagraph},
    {u"Index 2", u"index 2", u"Index2", kParagraph},
    {u"Index 3", u"index 3", u"Index3", kParagraph},
    {u"Index 4", u"index 4", u"Index4", kParagraph},
    {u"Index 5", u"index 5", u"Index5", kParagraph},
    {u"Index 6", u"index 6", u"Index6", kParagraph},
    {u"Index 7", u"index 7", u"Index7", kParagraph},
    {u"Index 8", u"index 8", u"Index8", kParagraph},
    {u"Index 9", u"index 9", u"Index9", kParagraph},
    {u"TOC 1", u"toc 1", u"TOC1", kParagraph},
    {u"TOC 2", u"toc 2", u"TOC2", kParagraph},
    {u"TOC 3", u"toc 3", u"TOC3", kParagraph},
    {u"TOC 4", u"toc 4", u"TOC4", kParagraph},
    {u"TOC 5", u"toc 5", u"TOC5", kParagraph},
    {u"TOC 6", u"toc 6", u"TOC6", kParagraph},
    {u"TOC 7", u"toc 7", u"TOC7", kParagraph},  // 25
    {u"TOC 8", u"toc 8", u"TOC8", kParagraph},
    {u"TOC 9", u"toc 9", u"TOC9", kParagraph},
    {u"Normal Indent", u"Normal Indent", u"NormalIndent", kParagraph},
    {u"Footnote Text", u"footnote text", u"FootnoteText", kParagraph},
    {u"Comment Text", u"annotation text", u"CommentText", kParagraph},
    {u"Header", u"header", u"Header", kParagraph},
    {u"Footer", u"footer", u"Footer", kParagraph},
    {u"Index Heading", u"index heading", u"IndexHeading", kParagraph},
    {u"Caption", u"caption", u"Caption", kParagraph},
    {u"Table of Figures", u"table of figures", u"TableofFigures", kParagraph},
    {u"Envelope Address", u"envelope address", u"EnvelopeAddress", kParagraph},
    {u"Envelope Return", u"envelope return", u"EnvelopeReturn", kParagraph},
    {u"Footnote Reference", u"footnote reference", u"FootnoteReference", kCharacter},
    {u"Comment Reference", u"annotation reference", u"CommentReference", kCharacter},
    {u"Line Number", u"line number", u"LineNumber", kCharacter},
    {u"Page Number", u"page number", u"PageNumber", kCharacter},
    {u"Endnote Reference", u"endnote reference", u"EndnoteReference", kCharacter},
    {u"Endnote Text", u"endnote text", u"EndnoteText", kParagraph},
    {u"Table of Authorities", u"table of authorities", u"TableofAuthorities", kParagraph},
    {u"Macro Text", u"macro", u"MacroText", kParagraph},
    {u"TOA Heading", u"toa heading", u"TOAHeading", kParagraph},
    {u"List", u"List", u"List", kParagraph},
    {u"List Bullet", u"List Bullet", u"ListBullet", kParagraph},
    {u"List Number", u"List Number", u"ListNumber", kParagraph},
    {u"List 2", u"List 2", u"List2", kParagraph},  // 50
    {u"List 3", u"List 3", u"List3", kParagraph},
    {u"List 4", u"List 4", u"List4", kParagraph},
    {u"List 5", u"List 5", u"List5", kParagraph},
    {u"List Bullet 2", u"List Bullet 2", u"ListBullet2", kParagraph},
    {u"List Bullet 3", u"List Bullet 3", u"ListBullet3", kParagraph},
    {u"List Bullet 4", u"List Bullet 4", u"ListBullet4", kParagraph},
    {u"List Bullet 5", u"List Bullet 5", u"ListBullet5", kParagraph},
    {u"List Number 2", u"List Number 2", u"ListNumber2", kParagraph},
    {u"List Number 3", u"List Number 3", u"ListNumber3", kParagraph},
    {u"List Number 4", u"List Number 4", u"ListNumber4", kParagraph},
    {u"List Number 5", u"List Number 5", u"ListNumber5", kParagraph},
    {u"Title", u"Title", u"Title", kParagraph},
    {u"Closing", u"Closing", u"Closing", kParagraph},
    {u"Signature", u"Signature", u"Signature", kParagraph},
    {u"Default Paragraph Font", u"Default Paragraph Font", u"DefaultParagraphFont", kCharacter},
    {u"Body Text", u"Body Text", u"BodyText", kParagraph},
    {u"Body Text Indent", u"Body Text Indent", u"BodyTextIndent", kParagraph},
    {u"List Continue", u"List Continue", u"ListContinue", kParagraph},
    {u"List Continue 2", u"List Continue 2", u"ListContinue2", kParagraph},
    {u"List Continue 3", u"List Continue 3", u"ListContinue3", kParagraph},
    {u"List Continue 4", u"List Continue 4", u"ListContinue4", kParagraph},
    {u"List Continue 5", u"List Continue 5", u"ListContinue5", kParagraph},
    {u"Message Header", u"Message Header", u"MessageHeader", kParagraph},
    {u"Subtitle", u"Subtitle", u"Subtitle", kParagraph},
    {u"Salutation", u"Salutation", u"Salutation", kParagraph},  // 75
    {u"Date", u"Date", u"Date", kParagraph},
    {u"Body Text First Indent", u"Body Text First Indent", u"BodyTextFirstIndent", kParagraph},
    {u"Body Text First Indent 2", u"Body Text First Indent 2", u"BodyTextFirstIndent2", kParagraph},
    {u"Note Heading", u"Note Heading", u"NoteHeading", kParagraph},
    {u"Body Text 2", u"Body Text 2", u"BodyText2", kParagraph},
    {u"Body Text 3", u"Body Text 3", u"BodyText3", kParagraph},
    {u"Body Text Indent 2", u"Body Text Indent 2", u"BodyTextIndent2", kParagraph},
    {u"Body Text Indent 3", u"Body Text Indent 3", u"BodyTextIndent3", kParagraph},
    {u"Block Text", u"Block Text", u"BlockText", kParagraph},
    {u"Hyperlink", u"Hyperlink", u"Hyperlink", kCharacter},
    {u"FollowedHyperlink", u"FollowedHyperlink", u"FollowedHyperlink", kCharacter},
    {u"Strong", u"Strong", u"Strong", kCharacter},
    {u"Emphasis", u"Emphasis", u"Emphasis", kCharacter},
    {u"Document Map", u"Document Map", u"DocumentMap", kParagraph},
    {u"Plain Text", u"Plain Text", u"PlainText", kParagraph},
    {u"E-mail Signature", u"E-mail Signature", u"E-mailSignature", kParagraph},
    {u"z-Top of Form", u"HTML Top of Form", u"z-TopofForm", kParagraph},
    {u"z-Bottom of Form", u"HTML Bottom of Form", u"z-BottomofForm", kParagraph},
    {u"Normal (Web)", u"Normal (Web)", u"NormalWeb", kParagraph},
    {u"HTML Acronym", u"HTML Acronym", u"HTMLAcronym", kCharacter},
    {u"HTML Address", u"HTML Address", u"HTMLAddress", kParagraph},
    {u"HTML Cite", u"HTML Cite", u"HTMLCite", kCharacter},
    {u"HTML Code", u"HTML Code", u"HTMLCode", kCharacter},
    {u"HTML Definition", u"HTML Definition", u"HTMLDefinition", kCharacter},
    {u"HTML Keyboard", u"HTML Keyboard", u"HTMLKeyboard", kCharacter},  // 100
    {u"HTML Preformatted", u"HTML Preformatted", u"HTMLPreformatted", kParagraph},
    {u"HTML Sample", u"HTML Sample", u"HTMLSample", kCharacter},
    {u"HTML Typewriter", u"HTML Typewriter", u"HTMLTypewriter", kCharacter},
    {u"HTML Variable", u"HTML Variable", u"HTMLVariable", kCharacter},
    {u"Table Normal", u"Normal Table", u"TableNormal", kTable},
    {u"Comment Subject", u"annotation subject", u"CommentSubject", kParagraph},
    {u"No List", u"No List ", u"NoList", kNumbering},
    {u"1 / a / i", u"Outline List 1", u"1ai", kNumbering},
    {u"1 / 1.1 / 1.1.1", u"Outline List 2", u"111111", kNumbering},
    {u"Article / Section", u"Outline List 3", u"ArticleSection", kNumbering},
    {u"Table Simple 1", u"Table Simple 1", u"TableSimple1", kTable},
    {u"Table Simple 2", u"Table Simple 2", u"TableSimple2", kTable},
    {u"Table Simple 3", u"Table Simple 3", u"TableSimple3", kTable},
    {u"Table Classic 1", u"Table Classic 1", u"TableClassic1", kTable},
    {u"Table Classic 2", u"Table Classic 2", u"TableClassic2", kTable},
    {u"Table Classic 3", u"Table Classic 3", u"TableClassic3", kTable},
    {u"Table Classic 4", u"Table Classic 4", u"TableClassic4", kTable},
    {u"Table Colorful 1", u"Table Colorful 1", u"TableColorful1", kTable},
    {u"Table Colorful 2", u"Table Colorful 2", u"TableColorful2", kTable},
    {u"Table Colorful 3", u"Table Colorful 3", u"TableColorful3", kTable},
    {u"Table Columns 1", u"Table Columns 1", u"TableColumns1", kTable},
    {u"Table Columns 2", u"Table Columns 2", u"TableColumns2", kTable},
    {u"Table Columns 3", u"Table Columns 3", u"TableColumns3", kTable},
    {u"Table Columns 4", u"Table Columns 4", u"TableColumns4", kTable},
    {u"Table Columns 5", u"Table Columns 5", u"TableColumns5", kTable},  // 125
    {u"Table Grid 1", u"Table Grid 1", u"TableGrid1", kTable},
    {u"Table Grid 2", u"Table Grid 2", u"TableGrid2", kTable},
    {u"Table Grid 3", u"Table Grid 3", u"TableGrid3", kTable},
    {u"Table Grid 4", u"Table Grid 4", u"TableGrid4", kTable},
    {u"Table Grid 5", u"Table Grid 5", u"TableGrid5", kTable},
    {u"Table Grid 6", u"Table Grid 6", u"TableGrid6", kTable},
    {u"Table Grid 7", u"Table Grid 7", u"TableGrid7", kTable},
    {u"Table Grid 8", u"Table Grid 8", u"TableGrid8", kTable},
    {u"Table List 1", u"Table List 1", u"TableList1", kTable},
    {u"Table List 2", u"Table List 2", u"TableList2", kTable},
    {u"Table List 3", u"Table List 3", u"TableList3", kTable},
    {u"Table List 4", u"Table List 4", u"TableList4", kTable},
    {u"Table List 5", u"Table List 5", u"TableList5", kTable},
    {u"Table List 6", u"Table List 6", u"TableList6", kTable},
    {u"Table List 7", u"Table List 7", u"TableList7", kTable},
    {u"Table List 8", u"Table List 8", u"TableList8", kTable},
    {u"Table 3D effects 1", u"Table 3D effects 1", u"Table3Deffects1", kTable},
    {u"Table 3D effects 2", u"Table 3D effects 2", u"Table3Deffects2", kTable},
    {u"Table 3D effects 3", u"Table 3D effects 3", u"Table3Deffects3", kTable},
    {u"Table Contemporary", u"Table Contemporary", u"TableContemporary", kTable},
    {u"Table Elegant", u"Table Elegant", u"TableElegant", kTable},
    {u"Table Professional", u"Table Professional", u"TableProfessional", kTable},
    {u"Table Subtle 1", u"Table Subtle 1", u"TableSubtle1", kTable},
    {u"Table Subtle 2", u"Table Subtle 2", u"TableSubtle2", kTable},
    {u"Table Web 1", u"Table Web 1", u"TableWeb1", kTable},  // 150
    {u"Table Web 2", u"Table Web 2", u"TableWeb2", kTable},
    {u"Table Web 3", u"Table Web 3", u"TableWeb3", kTable},
    {u"Balloon Text", u"Balloon Text", u"BalloonText", kParagraph},
    {u"Table Grid", u"Table Grid", u"TableGrid", kTable},
    {u"Table Theme", u"Table Theme", u"TableTheme", kTable},
    {u"Placeholder Text", u"Placeholder Text", u"PlaceholderText", kCharacter},
    {u"No Spacing ", u"No Spacing", u"NoSpacing", kParagraph},
    {u"Light Shading", u"Light Shading", u"", kTable},
    {u"Light List", u"Light List", u"", kTable},
    {u"Light Grid", u"Light Grid", u"", kTable},
    {u"Medium Shading 1", u"Medium Shading 1 ", u"", kTable},
    {u"Medium Shading 2", u"Medium Shading 2", u"", kTable},
    {u"Medium List 1", u"Medium List 1", u"", kTable},
    {u"Medium List 2", u"Medium List 2 ", u"", kTable},
    {u"Medium Grid 1", u"Medium Grid 1", u"", kTable},
    {u"Medium Grid 2", u"Medium Grid 2", u"", kTable},
    {u"Medium Grid 3", u"Medium Grid 3", u"", kTable},
    {u"Dark List", u"Dark List", u"", kTable},
    {u"Colorful Shading", u"Colorful Shading", u"", kTable},
    {u"Colorful List", u"Colorful List", u"", kTable},
    {u"Colorful Grid", u"Colorful Grid", u"", kTable},
    {u"Light Shading - Accent 1", u"Light Shading Accent 1 ", u"", kTable},
    {u"Light List - Accent 1", u"Light List Accent 1", u"", kTable},
    {u"Light Grid - Accent 1", u"Light Grid Accent 1", u"", kTable},
    {u"Medium Shading 1 - Accent 1", u"Medium Shading 1 Accent 1 ", u"", kTable},  // 175
    {u"Medium Shading 2 - Accent 1", u"Medium Shading 2 Accent 1", u"", kTable},
    {u"Medium List 1 - Accent 1", u"Medium List 1 Accent 1", u"", kTable},
    {u"Revision", u"Revision", u"Revision", kParagraph},
    {u"List Paragraph", u"List Paragraph", u"ListParagraph", kParagraph},
    {u"Quote", u"Quote", u"Quote", kParagraph},
    {u"Intense Quote", u"Intense Quote", u"IntenseQuote", kParagraph},
    {u"Medium List 2 - Accent 1", u"Medium List 2 Accent 1", u"MediumList2-Accent1", kTable},
    {u"Medium Grid 1 - Accent 1", u"Medium Grid 1 Accent 1", u"MediumGrid1-Accent1", kTable},
    {u"Medium Grid 2 - Accent 1", u"Medium Grid 2 Accent 1", u"MediumGrid2-Accent1", kTable},
    {u"Medium Grid 3 - Accent 1", u"Medium Grid 3 Accent 1", u"MediumGrid3-Accent1", kTable},
    {u"Dark List - Accent 1", u"Dark List Accent 1", u"DarkList-Accent1", kTable},
    {u"Colorful Shading - Accent 1", u"Colorful Shading Accent 1", u"ColorfulShading-Accent1", kTable},
    {u"Colorful List - Accent 1", u"Colorful List Accent 1", u"ColorfulList-Accent1", kTable},
    {u"Colorful Grid - Accent 1", u"Colorful Grid Accent 1", u"ColorfulGrid-Accent1", kTable},
    {u"Light Shading - Accent 2", u"Light Shading Accent 2", u"LightShading-Accent2", kTable},
    {u"Light List - Accent 2", u"Light List Accent 2", u"LightList-Accent2", kTable},
    {u"Light Grid - Accent 2", u"Light Grid Accent 2", u"LightGrid-Accent2", kTable},
    {u"Medium Shading 1 - Accent 2", u"Medium Shading 1 Accent 2", u"MediumShading1-Accent2", kTable},
    {u"Medium Shading 2 - Accent 2", u"Medium Shading 2 Accent 2", u"MediumShading2-Accent2", kTable},
    {u"Medium List 1 - Accent 2", u"Medium List 1 Accent 2", u"MediumList1-Accent2", kTable},
    {u"Medium List 2 - Accent 2", u"Medium List 2 Accent 2", u"MediumList2-Accent2", kTable},
    {u"Medium Grid 1 - Accent 2", u"Medium Grid 1 Accent 2", u"MediumGrid1-Accent2", kTable},
    {u"Medium Grid 2 - Accent 2", u"Medium Grid 2 Accent 2", u"MediumGrid2-Accent2", kTable},
    {u"Medium Grid 3 - Accent 2", u"Medium Grid 3 Accent 2", u"MediumGrid3-Accent2", kTable},
    {u"Dark List - Accent 2", u"Dark List Accent 2", u"DarkList-Accent2", kTable},  // 200
    {u"Colorful Shading - Accent 2", u"Colorful Shading Accent 2", u"ColorfulShading-Accent2", kTable},
    {u"Colorful List - Accent 2", u"Colorful List Accent 2", u"ColorfulList-Accent2", kTable},
    {u"Colorful Grid - Accent 2", u"Colorful Grid Accent 2", u"ColorfulGrid-Accent2", kTable},
    {u"Light Shading - Accent 3", u"Light Shading Accent 3", u"LightShading-Accent3", kTable},
    {u"Light List - Accent 3", u"Light List Accent 3", u"LightList-Accent3", kTable},
    {u"Light Grid - Accent 3", u"Light Grid Accent 3", u"LightGrid-Accent3", kTable},
    {u"Medium Shading 1 - Accent 3", u"Medium Shading 1 Accent 3", u"MediumShading1-Accent3", kTable},
    {u"Medium Shading 2 - Accent 3", u"Medium Shading 2 Accent 3", u"MediumShading2-Accent3", kTable},
    {u"Medium List 1 - Accent 3", u"Medium List 1 Accent 3", u"MediumList1-Accent3", kTable},
    {u"Medium List 2 - Accent 3", u"Medium List 2 Accent 3", u"MediumList2-Accent3", kTable},
    {u"Medium Grid 1 - Accent 3", u"Medium Grid 1 Accent 3", u"MediumGrid1-Accent3", kTable},
    {u"Medium Grid 2 - Accent 3", u"Medium Grid 2 Accent 3", u"MediumGrid2-Accent3", kTable},
    {u"Medium Grid 3 - Accent 3", u"Medium Grid 3 Accent 3", u"MediumGrid3-Accent3", kTable},
    {u"Dark List - Accent 3", u"Dark List Accent 3", u"DarkList-Accent3", kTable},
    {u"Colorful Shading - Accent 3", u"Colorful Shading Accent 3", u"ColorfulShading-Accent3", kTable},
    {u"Colorful List - Accent 3", u"Colorful List Accent 3", u"ColorfulList-Accent3", kTable},
    {u"Colorful Grid - Accent 3", u"Colorful Grid Accent 3", u"ColorfulGrid-Accent3", kTable},
    {u"Light Shading - Accent 4", u"Light Shading Accent 4", u"LightShading-Accent4", kTable},
    {u"Light List - Accent 4", u"Light List Accent 4", u"LightList-Accent4", kTable},
    {u"Light Grid - Accent 4", u"Light Grid Accent 4", u"LightGrid-Accent4", kTable},
    {u"Medium Shading 1 - Accent 4", u"Medium Shading 1 Accent 4", u"MediumShading1-Accent4", kTable},
    {u"Medium Shading 2 - Accent 4", u"Medium Shading 2 Accent 4", u"MediumShading2-Accent4", kTable},
    {u"Medium List 1 - Accent 4", u"Medium List 1 Accent 4", u"MediumList1-Accent4", kTable},
    {u"Medium List 2 - Accent 4", u"Medium List 2 Accent 4", u"MediumList2-Accent4", kTable},
    {u"Medium Grid 1 - Accent 4", u"Medium Grid 1 Accent 4", u"MediumGrid1-Accent4", kTable},  // 225
    {u"Medium Grid 2 - Accent 4", u"Medium Grid 2 Accent 4", u"MediumGrid2-Accent4", kTable},
    {u"Medium Grid 3 - Accent 4", u"Medium Grid 3 Accent 4", u"MediumGrid3-Accent4", kTable},
    {u"Dark List - Accent 4", u"Dark List Accent 4", u"DarkList-Accent4", kTable},
    {u"Colorful Shading - Accent 4", u"Colorful Shading Accent 4", u"ColorfulShading-Accent4", kTable},
    {u"Colorful List - Accent 4", u"Colorful List Accent 4", u"ColorfulList-Accent4", kTable},
    {u"Colorful Grid - Accent 4", u"Colorful Grid Accent 4", u"ColorfulGrid-Accent4", kTable},
    {u"Light Shading - Accent 5", u"Light Shading Accent 5", u"LightShading-Accent5", kTable},
    {u"Light List - Accent 5", u"Light List Accent 5", u"LightList-Accent5", kTable},
    {u"Light Grid - Accent 5", u"Light Grid Accent 5", u"LightGrid-Accent5", kTable},
    {u"Medium Shading 1 - Accent 5", u"Medium Shading 1 Accent 5", u"MediumShading1-Accent5", kTable},
    {u"Medium Shading 2 - Accent 5", u"Medium Shading 2 Accent 5", u"MediumShading2-Accent5", kTable},
    {u"Medium List 1 - Accent 5", u"Medium List 1 Accent 5", u"MediumList1-Accent5", kTable},
    {u"Medium List 2 - Accent 5", u"Medium List 2 Accent 5", u"MediumList2-Accent5", kTable},
    {u"Medium Grid 1 - Accent 5", u"Medium Grid 1 Accent 5", u"MediumGrid1-Accent5", kTable},
    {u"Medium Grid 2 - Accent 5", u"Medium Grid 2 Accent 5", u"MediumGrid2-Accent5", kTable},
    {u"Medium Grid 3 - Accent 5", u"Medium Grid 3 Accent 5", u"MediumGrid3-Accent5", kTable},
    {u"Dark List - Accent 5", u"Dark List Accent 5", u"DarkList-Accent5", kTable},
    {u"Colorful Shading - Accent 5", u"Colorful Shading Accent 5", u"ColorfulShading-Accent5", kTable},
    {u"Colorful List - Accent 5", u"Colorful List Accent 5", u"ColorfulList-Accent5", kTable},
    {u"Colorful Grid - Accent 5", u"Colorful Grid Accent 5", u"ColorfulGrid-Accent5", kTable},
    {u"Light Shading - Accent 6", u"Light Shading Accent 6", u"LightShading-Accent6", kTable},
    {u"Light List - Accent 6", u"Light List Accent 6", u"LightList-Accent6", kTable},
    {u"Light Grid - Accent 6", u"Light Grid Accent 6", u"LightGrid-Accent6", kTable},
    {u"Medium Shading 1 - Accent 6", u"Medium Shading 1 Accent 6", u"MediumShading1-Accent6", kTable},
    {u"Medium Shading 2 - Accent 6", u"Medium Shading 2 Accent 6", u"MediumShading2-Accent6", kTable},  // 250
    {u"Medium List 1 - Accent 6", u"Medium List 1 Accent 6", u"MediumList1-Accent6", kTable},
    {u"Medium List 2 - Accent 6", u"Medium List 2 Accent 6", u"MediumList2-Accent6", kTable},
    {u"Medium Grid 1 - Accent 6", u"Medium Grid 1 Accent 6", u"MediumGrid1-Accent6", kTable},
    {u"Medium Grid 2 - Accent 6", u"Medium Grid 2 Accent 6", u"MediumGrid2-Accent6", kTable},
    {u"Medium Grid 3 - Accent 6", u"Medium Grid 3 Accent 6", u"MediumGrid3-Accent6", kTable},
    {u"Dark List - Accent 6", u"Dark List Accent 6", u"DarkList-Accent6", kTable},
    {u"Colorful Shading - Accent 6", u"Colorful Shading Accent 6", u"ColorfulShading-Accent6", kTable},
    {u"Colorful List - Accent 6", u"Colorful List Accent 6", u"ColorfulList-Accent6", kTable},
    {u"Colorful Grid - Accent 6", u"Colorful Grid Accent 6", u"ColorfulGrid-Accent6", kTable},
    {u"Subtle Emphasis", u"Subtle Emphasis", u"SubtleEmphasis", kCharacter},
    {u"Intense Emphasis", u"Intense Emphasis", u"IntenseEmphasis", kCharacter},
    {u"Subtle Reference", u"Subtle Reference", u"SubtleReference", kCharacter},
    {u"Intense Reference", u"Intense Reference", u"IntenseReference", kCharacter},
    {u"Book Title", u"Book Title", u"BookTitle", kCharacter},
    {u"Bibliography", u"Bibliography", u"Bibliography", kParagraph},
    {u"TOC Heading", u"TOC Heading", u"TOCHeading", kParagraph},
    {u"Plain Table 1", u"Plain Table 1", u"PlainTable1", kTable},
    {u"Plain Table 2", u"Plain Table 2", u"", kTable},
    {u"Plain Table 3", u"Plain Table 3", u"", kTable},
    {u"Plain Table 4", u"Plain Table 4", u"", kTable},
    {u"Plain Table 5", u"Plain Table 5", u"", kTable},
    {u"Table Grid Light", u"Grid Table Light", u"TableGridLight", kTable},
    {u"Grid Table 1 Light", u"Grid Table 1 Light", u"GridTable1Light", kTable},
    {u"Grid Table 2", u"Grid Table 2", u"", kTable},
    {u"Grid Table 3", u"Grid Table 3", u"", kTable},  // 275
    {u"Grid Table 4", u"Grid Table 4", u"", kTable},
    {u"Grid Table 5 Dark", u"Grid Table 5 Dark", u"", kTable},
    {u"Grid Table 6 Colorful", u"Grid Table 6 Colorful", u"", kTable},
    {u"Grid Table 7 Colorful", u"Grid Table 7 Colorful", u"", kTable},
    {u"Grid Table 1 Light - Accent 1", u"Grid Table 1 Light Accent 1", u"", kTable},
    {u"Grid Table 2 - Accent 1", u"Grid Table 2 Accent 1", u"", kTable},
    {u"Grid Table 3 - Accent 1", u"Grid Table 3 Accent 1", u"", kTable},
    {u"Grid Table 4 - Accent 1", u"Grid Table 4 Accent 1", u"", kTable},
    {u"Grid Table 5 Dark - Accent 1", u"Grid Table 5 Dark Accent 1", u"", kTable},
    {u"Grid Table 6 Colorful - Accent 1", u"Grid Table 6 Colorful Accent 1", u"", kTable},
    {u"Grid Table 7 Colorful - Accent 1", u"Grid Table 7 Colorful Accent 1", u"", kTable},
    {u"Grid Table 1 Light - Accent 2", u"Grid Table 1 Light Accent 2", u"", kTable},
    {u"Grid Table 2 - Accent 2", u"Grid Table 2 Accent 2", u"", kTable},
    {u"Grid Table 3 - Accent 2", u"Grid Table 3 Accent 2", u"", kTable},
    {u"Grid Table 4 - Accent 2", u"Grid Table 4 Accent 2", u"", kTable},
    {u"Grid Table 5 Dark - Accent 2", u"Grid Table 5 Dark Accent 2", u"", kTable},
    {u"Grid Table 6 Colorful - Accent 2", u"Grid Table 6 Colorful Accent 2", u"", kTable},
    {u"Grid Table 7 Colorful - Accent 2", u"Grid Table 7 Colorful Accent 2", u"", kTable},
    {u"Grid Table 1 Light - Accent 3", u"Grid Table 1 Light Accent 3", u"", kTable},
    {u"Grid Table 2 - Accent 3", u"Grid Table 2 Accent 3", u"", kTable},
    {u"Grid Table 3 - Accent 3", u"Grid Table 3 Accent 3", u"", kTable},
    {u"Grid Table 4 - Accent 3", u"Grid Table 4 Accent 3", u"", kTable},
    {u"Grid Table 5 Dark - Accent 3", u"Grid Table 5 Dark Accent 3", u"", kTable},
    {u"Grid Table 6 Colorful - Accent 3", u"Grid Table 6 Colorful Accent 3", u"", kTable},
    {u"Grid Table 7 Colorful - Accent 3", u"Grid Table 7 Colorful Accent 3", u"", kTable},  // 300
    {u"Grid Table 1 Light - Accent 4", u"Grid Table 1 Light Accent 4", u"", kTable},
    {u"Grid Table 2 - Accent 4", u"Grid Table 2 Accent 4", u"", kTable},
    {u"Grid Table 3 - Accent 4", u"Grid Table 3 Accent 4", u"", kTable},
    {u"Grid Table 4 - Accent 4", u"Grid Table 4 Accent 4", u"", kTable},
    {u"Grid Table 5 Dark - Accent 4", u"Grid Table 5 Dark Accent 4", u"", kTable},
    {u"Grid Table 6 Colorful - Accent 4", u"Grid Table 6 Colorful Accent 4", u"", kTable},
    {u"Grid Table 7 Colorful - Accent 4", u"Grid Table 7 Colorful Accent 4", u"", kTable},
    {u"Grid Table 1 Light - Accent 5", u"Grid Table 1 Light Accent 5", u"", kTable},
    {u"Grid Table 2 - Accent 5", u"Grid Table 2 Accent 5", u"", kTable},
    {u"Grid Table 3 - Accent 5", u"Grid Table 3 Accent 5", u"", kTable},
    {u"Grid Table 4 - Accent 5", u"Grid Table 4 Accent 5", u"", kTable},
    {u"Grid Table 5 Dark - Accent 5", u"Grid Table 5 Dark Accent 5", u"", kTable},
    {u"Grid Table 6 Colorful - Accent 5", u"Grid Table 6 Colorful Accent 5", u"", kTable},
    {u"Grid Table 7 Colorful - Accent 5", u"Grid Table 7 Colorful Accent 5", u"", kTable},
    {u"Grid Table 1 Light - Accent 6", u"Grid Table 1 Light Accent 6", u"", kTable},
    {u"Grid Table 2 - Accent 6", u"Grid Table 2 Accent 6", u"", kTable},
    {u"Grid Table 3 - Accent 6", u"Grid Table 3 Accent 6", u"", kTable},
    {u"Grid Table 4 - Accent 6", u"Grid Table 4 Accent 6", u"", kTable},
    {u"Grid Table 5 Dark - Accent 6", u"Grid Table 5 Dark Accent 6", u"", kTable},
    {u"Grid Table 6 Colorful - Accent 6", u"Grid Table 6 Colorful Accent 6", u"", kTable},
    {u"Grid Table 7 Colorful - Accent 6", u"Grid Table 7 Colorful Accent 6", u"", kTable},
    {u"List Table 1 Light", u"List Table 1 Light", u"", kTable},
    {u"List Table 2", u"List Table 2", u"", kTable},
    {u"List Table 3", u"List Table 3", u"", kTable},
    {u"List Table 4", u"List Table 4", u"", kTable},  // 325
    {u"List Table 5 Dark", u"List Table 5 Dark", u"", kTable},
    {u"List Table 6 Colorful", u"List Table 6 Colorful", u"", kTable},
    {u"List Table 7 Colorful", u"List Table 7 Colorful", u"", kTable},
    {u"List Table 1 Light - Accent 1", u"List Table 1 Light Accent 1", u"", kTable},
    {u"List Table 2 - Accent 1", u"List Table 2 Accent 1", u"", kTable},
    {u"List Table 3 - Accent 1", u"List Table 3 Accent 1", u"", kTable},
    {u"List Table 4 - Accent 1", u"List Table 4 Accent 1", u"", kTable},
    {u"List Table 5 Dark - Accent 1", u"List Table 5 Dark Accent 1", u"", kTable},
    {u"List Table 6 Colorful - Accent 1", u"List Table 6 Colorful Accent 1", u"", kTable},
    {u"List Table 7 Colorful - Accent 1", u"List Table 7 Colorful Accent 1", u"", kTable},
    {u"List Table 1 Light - Accent 2", u"List Table 1 Light Accent 2", u"", kTable},
    {u"List Table 2 - Accent 2", u"List Table 2 Accent 2", u"", kTable},
    {u"List Table 3 - Accent 2", u"List Table 3 Accent 2", u"", kTable},
    {u"List Table 4 - Accent 2", u"List Table 4 Accent 2", u"", kTable},
    {u"List Table 5 Dark - Accent 2", u"List Table 5 Dark Accent 2", u"", kTable},
    {u"List Table 6 Colorful - Accent 2", u"List Table 6 Colorful Accent 2", u"", kTable},
    {u"List Table 7 Colorful - Accent 2", u"List Table 7 Colorful Accent 2", u"", kTable},
    {u"List Table 1 Light - Accent 3", u"List Table 1 Light Accent 3", u"", kTable},
    {u"List Table 2 - Accent 3", u"List Table 2 Accent 3", u"", kTable},
    {u"List Table 3 - Accent 3", u"List Table 3 Accent 3", u"", kTable},
    {u"List Table 4 - Accent 3", u"List Table 4 Accent 3", u"", kTable},
    {u"List Table 5 Dark - Accent 3", u"List Table 5 Dark Accent 3", u"", kTable},
    {u"List Table 6 Colorful - Accent 3", u"List Table 6 Colorful Accent 3", u"", kTable},
    {u"List Table 7 Colorful - Accent 3", u"List Table 7 Colorful Accent 3", u"", kTable},
    {u"List Table 1 Light - Accent 4", u"List Table 1 Light Accent 4", u"", kTable},  // 350
    {u"List Table 2 - Accent 4", u"List Table 2 Accent 4", u"", kTable},
    {u"List Table 3 - Accent 4", u"List Table 3 Accent 4", u"", kTable},
    {u"List Table 4 - Accent 4", u"List Table 4 Accent 4", u"", kTable},
    {u"List Table 5 Dark - Accent 4", u"List Table 5 Dark Accent 4", u"", kTable},
    {u"List Table 6 Colorful - Accent 4", u"List Table 6 Colorful Accent 4", u"", kTable},
    {u"List Table 7 Colorful - Accent 4", u"List Table 7 Colorful Accent 4", u"", kTable},
    {u"List Table 1 Light - Accent 5", u"List Table 1 Light Accent 5", u"", kTable},
    {u"List Table 2 - Accent 5", u"List Table 2 Accent 5", u"", kTable},
    {u"List Table 3 - Accent 5", u"List Table 3 Accent 5", u"", kTable},
    {u"List Table 4 - Accent 5", u"List Table 4 Accent 5", u"", kTable},
    {u"List Table 5 Dark - Accent 5", u"List Table 5 Dark Accent 5", u"", kTable},
    {u"List Table 6 Colorful - Accent 5", u"List Table 6 Colorful Accent 5", u"", kTable},
    {u"List Table 7 Colorful - Accent 5", u"List Table 7 Colorful Accent 5", u"", kTable},
    {u"List Table 1 Light - Accent 6", u"List Table 1 Light Accent 6", u"", kTable},
    {u"List Table 2 - Accent 6", u"List Table 2 Accent 6", u"", kTable},
    {u"List Table 3 - Accent 6", u"List Table 3 Accent 6", u"", kTable},
    {u"List Table 4 - Accent 6", u"List Table 4 Accent 6", u"", kTable},
    {u"List Table 5 Dark - Accent 6", u"List Table 5 Dark Accent 6", u"", kTable},
    {u"List Table 6 Colorful - Accent 6", u"List Table 6 Colorful Accent 6", u"", kTable},
    {u"List Table 7 Colorful - Accent 6", u"List Table 7 Colorful Accent 6", u"", kTable},
    {u"Mention", u"Mention", u"Mention", kCharacter},
    {u"Smart Hyperlink", u"Smart Hyperlink", u"SmartHyperlink", kCharacter},
    {u"Hashtag", u"Hashtag", u"Hashtag", kCharacter},
    {u"Unresolved Mention", u"Unresolved Mention", u"UnresolvedMention", kCharacter},
    {u"SmartLink", u"Smart Link", u"SmartLink", kCharacter},  // 375
}};
// clang-format on

constexpr std::array<std::u16string_view, 12> kHostTocStyleNames{
    u"[Normal]",   u"TOC_Level1", u"TOC_Level2", u"TOC_Level3", u"TOC_Level4",  u"TOC_Level5",
    u"TOC_Level6", u"TOC_Level7", u"TOC_Level8", u"TOC_Level9", u"TOC_Level10", u"TOC_Title"};

enum class KeyCase : uint8_t { kExact, kAny };

std::u16string KeyOf(std::u16string_view text, KeyCase keyCase) {
  return keyCase == KeyCase::kAny ? ToLowerAscii(text) : std::u16string(text);
}

template <std::u16string_view BuiltinStyle::*key, KeyCase keyCase>
std::optional<uint16_t> FindBuiltinStyle(std::u16string_view text) {
  static const auto rows = [] {
    std::unordered_map<std::u16string, uint16_t> index;
    for (uint16_t row = 0; row < kBuiltinStyleCount; ++row)
      index.emplace(KeyOf(kBuiltinStyles[row].*key, keyCase), row);
    return index;
  }();
  if (text.empty()) return std::nullopt;
  const auto found = rows.find(KeyOf(text, keyCase));
  if (found == rows.end()) return std::nullopt;
  return found->second;
}

}  // namespace

const BuiltinStyle& GetBuiltinStyle(uint16_t row) { return kBuiltinStyles.at(row); }

std::optional<uint16_t> FindBuiltinStyleByName(std::u16string_view name) {
  return FindBuiltinStyle<&BuiltinStyle::name, KeyCase::kAny>(name);
}

std::optional<uint16_t> FindBuiltinStyleById(std::u16string_view id) {
  return FindBuiltinStyle<&BuiltinStyle::id, KeyCase::kExact>(id);
}

std::optional<uint16_t> FindBuiltinStyleByDisplayName(std::u16string_view displayName) {
  return FindBuiltinStyle<&BuiltinStyle::displayName, KeyCase::kAny>(displayName);
}

std::optional<HostTocStyle> FindHostTocStyle(std::u16string_view name) {
  for (size_t i = 0; i < kHostTocStyleNames.size(); ++i) {
    if (kHostTocStyleNames[i] == name) return static_cast<HostTocStyle>(i);
  }
  return std::nullopt;
}

std::u16string_view GetHostTocStyleName(HostTocStyle style) {
  return kHostTocStyleNames.at(static_cast<size_t>(style));
}

uint16_t HostTocStyleToBuiltin(HostTocStyle style) {
  switch (style) {
    case HostTocStyle::kNormal: return kBuiltinNormal;
    case HostTocStyle::kLevel10: return kBuiltinToc9;
    case HostTocStyle::kTitle: return kBuiltinTocHeading;
    default: return static_cast<uint16_t>(kBuiltinToc1 + static_cast<int>(style) - 1);
  }
}

}  // namespace nq
