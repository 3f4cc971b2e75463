/*
 * Checks the permission string, a text of fields split by semicolons between a begin and an end
 * marker, from making to use. EncryptPassword writes one for a password, VerifyPassword tests a
 * password against one, and SetupExportProtection turns one into a restriction. Strings with fixed
 * hashes come from Hashed, so that verifying is checked apart from encrypting.
 */
#include "protection/password.h"

#include <gmock/gmock.h>

#include "core/text.h"
#include "protection/permission_string.h"
#include "qvdocx/qvdocx.h"
#include "support/errors.h"

namespace nq {
namespace {

std::u16string Encrypted(const char16_t* password) {
  const CGlobalBlock block(EncryptPassword(password));
  return ByteReader(LockedBlock(block.Handle()).View()).TerminatedText();
}

std::u16string PermissionString(const std::u16string& fields) {
  return u"__QV_PERM__;__RO_DED_Begin__;" + fields + u";__RO_DED_End__;";
}

/// Hashed with the salt "salt".
std::u16string Hashed(const std::u16string& algorithm, const std::u16string& hash,
                      const std::u16string& rounds = u"3") {
  // Stops after the rounds; the later fields are simply absent, and such a string still verifies.
  return PermissionString(u"readOnly;0;1;" + algorithm + u";" + hash + u";c2FsdA==;" + rounds);
}

bool Accepts(const std::u16string& permissionString, const char16_t* password) {
  // Anything but 1 counts as refusal.
  return VerifyPassword(password, permissionString.c_str()) == 1;
}

TEST(Passwords, ANewPermissionStringHasAFreshSaltAndAcceptsOnlyItsPassword) {
  const std::u16string text = Encrypted(u"Example");
  EXPECT_THAT(ToUtf8(text), testing::StartsWith("__QV_PERM__;__RO_DED_Begin__;none;0;1;SHA-512;"));
  EXPECT_THAT(
      ToUtf8(text),
      testing::EndsWith("==;100000;rsaAES;hash;typeAny;14;;;;;;24;32782;1691282814;1;__RO_DED_End__;"));
  // The same password gives another string because the salt is new.
  EXPECT_NE(Encrypted(u"Example"), text);
  EXPECT_TRUE(Accepts(text, u"Example"));
  EXPECT_FALSE(Accepts(text, u"example"));
  EXPECT_FALSE(Accepts(text, u""));
  // Without its key the string must be checked by the hash alone.
  EXPECT_TRUE(Accepts(ReplaceAllText(text, u"1691282814", u""), u"Example"));
}

TEST(Passwords, EmptyTextsHaveTheirOwnRules) {
  EXPECT_EQ(Encrypted(u""), PermissionString(u"none;0;1;;;;0;;hash;typeAny;;;;;;;;;;"));
  EXPECT_EQ(Encrypted(nullptr), Encrypted(u""));
  EXPECT_TRUE(Accepts(u"", u""));
  EXPECT_FALSE(Accepts(u"", u"a"));
  // A string made from an empty password carries no hash and accepts whatever is typed, while an
  // empty string refuses a password.
  EXPECT_TRUE(Accepts(Encrypted(u""), u"anything"));
}

TEST(Passwords, HashesMadeElsewhereVerify) {
  const std::pair<std::u16string, std::u16string> hashesOfTheKey[] = {
      {u"MD5", u"nMHxcARFmtYdNA79Oa4A5g=="},
      {u"SHA-1", u"VCuwL8MqRrqdQEhZ+MwIv6jXRwM="},
      {u"SHA-256", u"OMw+RvYFoSGw0nYa3dwKlWK1donrplI99vfxKuDumfs="},
      {u"SHA-384", u"ji/QmNeEt/LG4ErfOmb6dHYTtqFj4sxbY+HWXYUCy1bql1T0B7uPvtQzb2sCYOhl"},
      {u"SHA-512",
       u"sEcueUk23WzHY/UeSuO7Ov/dgwhQfyzKs8+sTRxuCyxt02JPQXuwDBlknUo2DovwRpCcAQ1H2PNBi5Yv8JJ8mw=="},
  };
  for (const auto& [algorithm, hash] : hashesOfTheKey) {
    EXPECT_TRUE(Accepts(Hashed(algorithm, hash), u"Example")) << ToUtf8(algorithm);
    EXPECT_FALSE(Accepts(Hashed(algorithm, hash), u"Other")) << ToUtf8(algorithm);
  }
  // Taken over the password itself instead of its key; both kinds have to verify.
  const std::u16string hashOfThePassword = u"qZfHAfcwglKerOJfVKYMIG52j/g=";
  EXPECT_TRUE(Accepts(Hashed(u"SHA-1", hashOfThePassword), u"Example"));
}

TEST(Passwords, WhatCannotBeCheckedIsRefused) {
  EXPECT_FALSE(Accepts(Hashed(u"SHA-512", u""), u"a"));
  EXPECT_FALSE(Accepts(Hashed(u"WHIRLPOOL", u"AAAA"), u"a"));
  EXPECT_FALSE(Accepts(Hashed(u"SHA-512", u"AAAA", u"2147483647"), u"a"));
  EXPECT_FALSE(Accepts(u"__QV_PERM__;__RO_DED_End__;__RO_DED_Begin__;\n", u"a"));
}

TEST(Passwords, OnlyFifteenCharactersMakeTheKey) {
  EXPECT_EQ(LegacyPasswordKey(u"123456789012345a"), LegacyPasswordKey(u"123456789012345b"));
  // A character whose low byte is zero goes by its high byte: U+4100 gives 0x41, the same as A.
  EXPECT_EQ(LegacyPasswordKey(u"\u4100"), LegacyPasswordKey(u"A"));
}

TEST(PermissionStrings, ADocumentCannotShiftOrEndTheFields) {
  CDocProtection record;
  // Dropping the line break alone would join up an end marker, and the semicolon would start a new
  // field and push algIdExtSource out of its place.
  record.SetAttribute(At::algorithmName, u"__RO_DED_\nEnd__;");
  record.SetAttribute(At::cryptProvider, u"\na;b");
  record.SetAttribute(At::algIdExtSource, u"source");
  const CDocProtection read = ParsePermissionString(WritePermissionString(record).View()).value();
  EXPECT_EQ(read.cryptProvider.View(), u"ab");
  EXPECT_EQ(read.algIdExtSource.View(), u"source");
}

TEST(ExportProtection, TheFlagWordChoosesTheRestriction) {
  using enum ProtectionFlag;
  const std::u16string text = Hashed(u"SHA-1", u"AAAA");
  const ExportProtection forms = SetupExportProtection({kPermissionString, kFillForms}, text);
  // The text says readOnly, but the flag decides, and kPermissionString itself does not remain in
  // the flags.
  EXPECT_TRUE(forms.enforce && forms.record.formatting);
  EXPECT_EQ(forms.record.edit, EditMode::forms);
  EXPECT_EQ(forms.flags, Flags(kFillForms));
  EXPECT_TRUE(SetupExportProtection({kPermissionString, kEdit, kFormat}, text).protectNone);
  // The text is not a permission string and would fail, as below, if it were read as one.
  EXPECT_FALSE(SetupExportProtection(kIgnoreText, u"secret").enforce);
  EXPECT_EQ(test::ErrorOf([] { SetupExportProtection(kPermissionString, u"broken"); }), ErrorCode::kFailure);
}

}  // namespace
}  // namespace nq
