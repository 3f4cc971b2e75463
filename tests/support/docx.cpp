/*
 * Assembles .docx packages from XML text for tests. The free functions wrap content in elements;
 * the Docx methods file each part in entries_ under its name and return the object, so calls can
 * be chained, and Save zips what is there at that moment. Relationship parts and
 * [Content_Types].xml are built up in relationships_ and overrides_ and written out anew with each
 * addition. WithEntryChanged alters the zip headers of a finished package.
 */
#include "support/docx.h"

#include "core/namespaces.h"
#include "core/text.h"
#include "package/zip_format.h"
#include "package/zip_writer.h"

namespace nq::test {
namespace {

constexpr std::string_view kTypeBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

template <class... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string joined;
  ((joined += pieces), ...);
  return joined;
}

// Empty content gives no element at all, not an empty one, so optional parts such as w:rPr vanish
// when a test passes nothing.
std::string Wrap(std::string_view name, std::string_view content) {
  return content.empty() ? "" : Join("<", name, ">", content, "</", name, ">");
}

// Put on each root that XmlPart makes, so that test content can use these prefixes without
// declaring them.
std::string Declarations() {
  std::string text = Join(" xmlns:wp14='", UriOf(Ns::wp14), "'");
  for (const Ns ns : {Ns::w,       Ns::r,   Ns::mc,  Ns::a,    Ns::pic,  Ns::wp,   Ns::wps,  Ns::wpg,
                      Ns::wpc,     Ns::w14, Ns::w15, Ns::v,    Ns::o,    Ns::w10,  Ns::cp,   Ns::dc,
                      Ns::dcterms, Ns::xsi, Ns::vt,  Ns::qv19, Ns::qv23, Ns::qv24, Ns::qv25, Ns::qv26}) {
    text += Join(" xmlns:", PrefixOf(ns), "='", UriOf(ns), "'");
  }
  return text;
}

std::string PartInNamespace(std::string_view name, Ns ns, std::string_view content) {
  return Join("<", name, " xmlns='", UriOf(ns), "' xmlns:vt='", UriOf(Ns::vt), "'>", content, "</", name,
              ">");
}

}  // namespace

std::string XmlPart(std::string_view name, std::string_view content) {
  return Join("<", name, Declarations(), ">", content, "</", name, ">");
}

// The text goes in as it is, so a caller has to escape & and < itself. xml:space keeps blanks at
// its ends.
std::string TextRun(std::string_view text, std::string_view properties) {
  return Join("<w:r>", Wrap("w:rPr", properties), "<w:t xml:space='preserve'>", text, "</w:t></w:r>");
}

std::string TextParagraph(std::string_view text, std::string_view properties) {
  return Join("<w:p>", Wrap("w:pPr", properties), text.empty() ? "" : TextRun(text), "</w:p>");
}

Docx Body(std::string_view content) {
  return Docx(XmlPart("w:document", Join("<w:body>", content, "</w:body>")));
}

Docx::Docx(std::string_view document) {
  // The empty source makes the relationship one of the package itself, kept in _rels/.rels.
  Entry(kMainPart, document).Relationship("main", "officeDocument", kMainPart, "");
  Override(kMainPart, "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
}

Docx& Docx::Styles(std::string_view content) {
  return WordPart("styles", "styles", XmlPart("w:styles", content));
}

Docx& Docx::Numbering(std::string_view content) {
  return WordPart("numbering", "numbering", XmlPart("w:numbering", content));
}

Docx& Docx::Settings(std::string_view content) {
  return WordPart("settings", "settings", XmlPart("w:settings", content));
}

Docx& Docx::FontTable(std::string_view content) {
  return WordPart("fontTable", "fontTable", XmlPart("w:fonts", content));
}

Docx& Docx::Theme(std::string_view content) {
  return WordPart("theme", "theme", XmlPart("a:theme", Wrap("a:themeElements", content)));
}

// The id names both file and relationship: h1 gives word/h1.xml, related as h1. Using an id twice
// replaces the part but adds a second relationship.
Docx& Docx::Header(const std::string& id, std::string_view content) {
  return WordPart("header", id, XmlPart("w:hdr", content));
}

Docx& Docx::Footer(const std::string& id, std::string_view content) {
  return WordPart("footer", id, XmlPart("w:ftr", content));
}

Docx& Docx::CoreProperties(std::string_view content) {
  return Entry("docProps/core.xml", XmlPart("cp:coreProperties", content))
      .Override("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
}

Docx& Docx::ExtendedProperties(std::string_view content) {
  return Entry("docProps/app.xml", PartInNamespace("Properties", Ns::extendedProperties, content))
      .Relationship("app", "extended-properties", "docProps/app.xml", "");
}

Docx& Docx::CustomProperties(std::string_view content) {
  return Entry("docProps/custom.xml", PartInNamespace("Properties", Ns::customProperties, content))
      .Relationship("custom", "custom-properties", "docProps/custom.xml", "");
}

Docx& Docx::Image(const std::string& id, const std::string& extension, ByteView content,
                  const std::string& source) {
  // Relative to the source's folder, while the entry needs the full path. The two meet only for a
  // source that lies directly in word/.
  const std::string target = Join("media/", id, ".", extension);
  return Entry("word/" + target, AsChars(content)).Relationship(id, "image", target, source);
}

Docx& Docx::ExternalLink(const std::string& id, const std::string& type, const std::string& target,
                         const std::string& source) {
  return AddRelationship(
      source, Join("Id='", id, "' Type='", kTypeBase, type, "' Target='", target, "' TargetMode='External'"));
}

Docx& Docx::Relationship(const std::string& id, const std::string& type, const std::string& target,
                         const std::string& source) {
  return AddRelationship(source, Join("Id='", id, "' Type='", kTypeBase, type, "' Target='", target, "'"));
}

Docx& Docx::AddRelationship(const std::string& source, const std::string& attributes) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so an empty source yields
  // _rels/.rels. For word/document.xml the slash is at 4 and the name becomes
  // word/_rels/document.xml.rels.
  const size_t file = source.rfind('/') + 1;
  const std::string name = Join(source.substr(0, file), "_rels/", source.substr(file), ".rels");
  relationships_[name] += Join("<Relationship ", attributes, "/>");
  return Entry(name, PartInNamespace("Relationships", Ns::relationships, relationships_[name]));
}

Docx& Docx::Override(const std::string& name, const std::string& contentType) {
  constexpr std::string_view kDefaults =
      "<Default Extension='xml' ContentType='application/xml'/>"
      "<Default Extension='png' ContentType='image/png'/>"
      "<Default Extension='jpeg' ContentType='image/jpeg'/>"
      "<Default Extension='emf' ContentType='image/x-emf'/>"
      "<Default Extension='wmf' ContentType='image/x-wmf'/>";
  // Collected across calls, because the whole part is rewritten each time.
  overrides_ += Join("<Override PartName='/", name, "' ContentType='", contentType, "'/>");
  return Entry("[Content_Types].xml",
               PartInNamespace("Types", Ns::contentTypes, Join(kDefaults, overrides_)));
}

Docx& Docx::WordPart(const std::string& type, const std::string& id, std::string_view xml) {
  return Entry(Join("word/", id, ".xml"), xml).Relationship(id, type, id + ".xml");
}

Docx& Docx::Entry(const std::string& name, std::string_view content) {
  entries_[name] = content;
  return *this;
}

// Takes away the entry alone: relationships and overrides that name it stay. A relationship part
// or [Content_Types].xml removed this way returns with the next addition to it.
Docx& Docx::Without(const std::string& name) {
  entries_.erase(name);
  return *this;
}

Bytes Docx::Save() const {
  ZipWriter archive;
  for (const auto& [name, content] : entries_) archive.AddPart(FromUtf8(name), AsBytes(content));
  return archive.Save();
}

Bytes WithEntryChanged(Bytes package, std::string_view name,
                       const std::function<void(zip::EntryFields&)>& change) {
  // The record passed in only tells the type; its content is replaced by what is read. The name
  // directly follows the fixed part of a header, so the header starts kSize bytes before it.
  const auto rewrite = [&](size_t nameAt, auto record) {
    const size_t start = nameAt - record.kSize;
    ByteReader in = ByteReader(package).At(start);
    record = record.Read(in);
    change(record);
    Bytes changed;
    ByteWriter out(changed);
    record.Write(out);
    std::copy(changed.begin(), changed.end(), package.begin() + start);
  };
  // The first occurrence of the name is taken for the local header and the last for the central
  // record, so the name has to be present and not also part of another entry's name.
  rewrite(AsChars(package).find(name), zip::LocalHeader());
  rewrite(AsChars(package).rfind(name), zip::CentralRecord());
  return package;
}

}  // namespace nq::test
