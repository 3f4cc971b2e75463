#include "package/package_reader.h"

#include <gtest/gtest.h>

#include <map>

#include "package/compound_file_writer.h"
#include "package/package_input.h"
#include "package/zip_writer.h"
#include "support/errors.h"

namespace nq {
namespace {

using test::ErrorOf;

std::string Types(const std::string& entries) {
  return R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)" + entries +
         "</Types>";
}

std::string Rels(const std::string& entries) {
  return R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + entries +
         "</Relationships>";
}

std::string Rel(const std::string& type, const std::string& attributes) {
  const std::string prefix =
      type.starts_with("http") ? "" : "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  return "<Relationship Type='" + prefix + type + "' " + attributes + "/>";
}

Bytes Zip(const std::map<std::u16string, std::string>& parts) {
  ZipWriter zip;
  for (const auto& [name, content] : parts) zip.AddPart(name, AsBytes(content));
  return zip.Save();
}

TEST(PackageReader, OverridesComeBeforeDefaultsAndTheFirstEntryWins) {
  const Bytes bytes = Zip({{u"[Content_Types].xml", Types(R"(
      <Default Extension="PNG" ContentType="image/x-png"/> <Default Extension="png" ContentType="image/gif"/>
      <Default Extension="jpg" ContentType="image/JPEG"/>  <Default Extension="jpg" ContentType="image/jpg"/>
      <Override PartName="/a.png" ContentType="image/bmp"/> <Override PartName="/a.png" ContentType="image/gif"/>
      <Override PartName="/untyped.png"/>)")}});
  const PackageReader package(bytes);
  const std::pair<std::u16string_view, std::optional<ContentType>> cases[] = {
      {u"/b.Png", ContentType::kPng},
      {u"/b.jpg", ContentType::kJpeg},
      {u"/a.png", ContentType::kBmp},
      {u"a.png", ContentType::kBmp},
      {u"/untyped.png", ContentType::kPng},
      {u"/x.png/b", std::nullopt},
      {u"", std::nullopt},
  };
  for (const auto& [name, type] : cases)
    EXPECT_EQ(package.GetContentTypes().GetPartContentType(name), type) << ToUtf8(name);
}

TEST(PackageReader, RelationshipsAreNormalisedAndUnknownTypesDropped) {
  const Bytes bytes = Zip({
      {u"[Content_Types].xml", Types("")},
      {u"word\\_rels\\document.xml.rels",
       Rels(Rel("image", R"(Id="a" Target="..\media\1.png")") + Rel("image", "Id='a' Target='second'") +
            Rel("image", "Id='b' Target='NULL' TargetMode='external'") + Rel("image/", "Id='unknown'") +
            Rel("http://schemas.microsoft.com/office/2006/relationships/stylesWithtEffects", "Id='other'") +
            Rel("http://purl.oclc.org/ooxml/officeDocument/relationships/styles",
                "Id='s' Target='strict.xml'") +
            Rel("styles", "Id='t' Target='http://h/styles.xml' TargetMode='External'"))},
  });
  const Relationships found = PackageReader(bytes).ReadPartRelationships(u"/word/document.xml");
  EXPECT_EQ(found.ResolvePartTarget(found.FindRelationshipById(u"a")->target), u"/media/1.png");
  EXPECT_EQ(found.FindRelationshipById(u"b")->target, u"");
  EXPECT_EQ(found.FindRelationshipById(u"b")->mode, TargetMode::kUnknown);
  EXPECT_EQ(found.FindRelationshipById(u"unknown"), nullptr);
  EXPECT_EQ(found.FindRelationshipById(u"other")->type, RelationshipType::kOther);
  EXPECT_EQ(found.FindPartRelationship(RelationshipType::kStyles)->target, u"strict.xml");
}

TEST(PackageReader, RelationshipPartsMayHaveAnotherExtension) {
  const Bytes bytes = Zip({
      {u"[Content_Types].xml",
       Types("<Default Extension='xml' "
             "ContentType='application/vnd.openxmlformats-package.relationships+xml'/>")},
      {u"_rels/.xml", Rels(Rel("officeDocument", "Id='a' Target='word/document.xml'"))},
      {u"word/_rels/document.xml.xml", Rels(Rel("styles", "Id='b' Target='styles.xml'"))},
  });
  const PackageReader package(bytes);
  const Relationships& ofPackage = package.PackageRelationships();
  const RelationshipRecord* main = ofPackage.FindPartRelationship(RelationshipType::kOfficeDocument);
  ASSERT_TRUE(main);
  EXPECT_EQ(ofPackage.ResolvePartTarget(main->target), u"/word/document.xml");
  const Relationships ofMain = package.ReadPartRelationships(u"/word/document.xml");
  const RelationshipRecord* styles = ofMain.FindRelationshipById(u"b");
  ASSERT_TRUE(styles);
  EXPECT_EQ(ofMain.ResolvePartTarget(styles->target), u"/word/styles.xml");
}

TEST(PackageReader, OnlyAWordDocumentsCompoundFileIsUnwrapped) {
  std::vector<StorageItem> items(2);
  items[1] = {{.name = u"Package", .isStream = true},
              Zip({{u"[Content_Types].xml", Types("")}, {u"a", "content"}})};
  EXPECT_EQ(ErrorOf([&] { PackageReader{WriteCompoundFile(items)}; }), ErrorCode::kInvalidInput);

  items[0].entry.classId = {0x9B, 0x4C, 0x75, 0xF4, 0xF5, 0x64, 0x40, 0x4B,
                            0x8A, 0xF4, 0x67, 0x97, 0x32, 0xAC, 0x06, 0x07};
  EXPECT_EQ(AsChars(PackageReader(WriteCompoundFile(items)).OpenPartByName(u"/a")->GetData()), "content");
}

TEST(PackageReader, WhatIsNoPackageIsRefused) {
  EXPECT_EQ(ErrorOf([] { PackageReader{AsBytes("This text is long enough, but no archive.")}; }),
            ErrorCode::kInvalidInput);
  EXPECT_EQ(ErrorOf([] { PackageReader{Zip({{u"a", "b"}})}; }), ErrorCode::kInvalidInput);
  EXPECT_EQ(ErrorOf([] { PackageReader{Zip({{u"[Content_Types].xml", "<Types"}})}; }), ErrorCode::kCorrupt);
}

TEST(PackageInput, TakesTheFirstSourceThatIsGiven) {
  const std::string text = "0123456789abcdef";
  const CGlobalBlock block(AsBytes("the block's bytes"));
  EXPECT_EQ(AsChars(PackageInput({.block = block.Handle(), .address = text.data()}).View()),
            "the block's bytes");
  EXPECT_EQ(AsChars(PackageInput({.address = text.data(), .sizeAtAddress = 12}).View()), "0123456789ab");
  EXPECT_GE(PackageInput({.address = text.data()}).View().size(), text.size());

  const CGlobalBlock tooShort(AsBytes("123456789"));
  EXPECT_EQ(ErrorOf([&] { PackageInput({.block = tooShort.Handle()}); }), ErrorCode::kInvalidInput);
  EXPECT_EQ(ErrorOf([] { PackageInput{PackageSource()}; }), ErrorCode::kUnreadable);
}

}  // namespace
}  // namespace nq
