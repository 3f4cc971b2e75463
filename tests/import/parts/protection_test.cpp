#include <gmock/gmock.h>

#include "core/text.h"
#include "support/import.h"

namespace nq::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const std::string kHash =
    " w:cryptAlgorithmSid='14' w:cryptSpinCount='100000' w:hash='aGFzaA==' w:salt='c2FsdA=='";

Imported ImportProtected(const std::string& attributes, const std::string& own = "") {
  return Import(Body("").Settings("<w:documentProtection " + attributes + "/>" + own));
}

std::string PermissionString(const Imported& imported) {
  return ToUtf8(ByteReader(imported.permissionString.value()).TerminatedText());
}

TEST(Protection, TheEditModeDecidesTheRights) {
  const auto rights = [](const std::string& attributes) -> uint32_t {
    return ImportProtected(attributes + kHash).parameters.protectionFlags;
  };
  EXPECT_EQ(rights("w:edit='readOnly'"), 0x7D0u);
  EXPECT_EQ(rights("w:edit='comments'"), 0x7D0u);
  EXPECT_EQ(rights("w:edit='readOnly' w:formatting='1'"), 0x6D0u);
  EXPECT_EQ(rights("w:edit='forms'"), 0x7D7u);
  EXPECT_EQ(rights("w:edit='trackedChanges' w:formatting='1'"), 0x6FFu);
}

TEST(Protection, ARestrictionOutOfForceLeavesTheHostEveryRightAndTheStringKeepsIt) {
  for (const std::string edit : {"readOnly", "forms", "comments"}) {
    const Imported imported =
        ImportProtected("w:edit='" + edit + "' w:formatting='1' w:enforcement='0'" + kHash);
    EXPECT_EQ(uint32_t{imported.parameters.protectionFlags}, 0x7FFu) << edit;
    EXPECT_THAT(PermissionString(imported), HasSubstr(";" + edit + ";1;0;SHA-512;")) << edit;
  }
}

TEST(Protection, TheStringNamesTheAlgorithm) {
  EXPECT_THAT(
      PermissionString(ImportProtected("w:edit='readOnly'" + kHash)),
      AllOf(HasSubstr(";SHA-512;"), HasSubstr(";24;"), HasSubstr(";32782;"), HasSubstr(";aGFzaA==;")));
}

TEST(Protection, NothingIsReturnedWithoutAHashOrARestriction) {
  for (const std::string& attributes :
       {std::string("w:edit='readOnly'"), "w:edit='trackedChanges'" + kHash}) {
    const Imported imported = ImportProtected(attributes);
    EXPECT_FALSE(imported.permissionString) << attributes;
    EXPECT_EQ(uint32_t{imported.parameters.protectionFlags}, 0u) << attributes;
  }
}

TEST(Protection, TheFiltersOwnElementRestoresWhatWordCannotHold) {
  const Imported imported = ImportProtected(
      "w:edit='readOnly'" + kHash, "<qv25:qvProtect qv25:none='1' qv25:perm='2053' qv25:doch='123456'/>");
  EXPECT_EQ(uint32_t{imported.parameters.protectionFlags}, 0x405u);
  EXPECT_THAT(PermissionString(imported), AllOf(HasSubstr(";none;"), HasSubstr(";123456;")));
}

}  // namespace
}  // namespace nq::test
