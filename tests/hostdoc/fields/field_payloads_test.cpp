/*
 * Tests the lookup of field types by keyword and the byte payloads in which fields keep lists of
 * texts, single texts and dates. The payloads are UTF-16 texts that each end with a null, and the
 * readers must cope with one that breaks off.
 */
#include "hostdoc/fields/field_payloads.h"

#include <gmock/gmock.h>

#include "hostdoc/fields/field_type.h"

namespace nq {
namespace {

using namespace std::literals;
using testing::ElementsAre;

TEST(FieldTypes, KeywordsAreFoundInAnyCase) {
  EXPECT_EQ(FieldTypeFromName(u"hyperLink"), FieldType::kHyperlink);
  EXPECT_EQ(FieldTypeFromName(u"="), FieldType::kFormula);
  EXPECT_EQ(FieldTypeFromName(u"SDTROW"), FieldType::kSdtRow);
  // The beginning of a keyword is not enough for a match.
  EXPECT_EQ(FieldTypeFromName(u"HYPER"), FieldType::kUnknown);
  EXPECT_EQ(FieldTypeFromName(u""), FieldType::kUnknown);
}

TEST(FieldPayloads, ListsEndWithAnEmptyText) {
  const std::vector<std::u16string> texts{u"a", u"", u"bc"};
  // The empty text is skipped, since written out it would look like the end of the list. The sv
  // suffix keeps the nulls inside the literal.
  EXPECT_EQ(WriteFieldTokens(texts), ToBytes(AsBytes(u"a\0bc\0\0"sv)));
  EXPECT_EQ(WriteListEntries({}), ToBytes(AsBytes(u"\0\0"sv)));
}

TEST(FieldPayloads, OnlyTextsThatEndWithinThePayloadAreRead) {
  // ReadFieldTokens stops at the empty text, whereas ReadListEntries passes over it and finds b.
  // The last text has no null and is dropped by both.
  const ByteView payload = AsBytes(u"a\0\0b\0cut"sv);
  EXPECT_THAT(ReadFieldTokens(payload), ElementsAre(u"a"));
  EXPECT_THAT(ReadListEntries(payload), ElementsAre(u"a", u"b"));
  EXPECT_EQ(ReadFieldText(payload), u"a");
  // Three bytes hold the letter and half of its null.
  EXPECT_EQ(ReadFieldText(payload.first(3)), std::nullopt);
}

TEST(FieldPayloads, ADateNeedsItsTimeAndOneCharacter) {
  const Bytes payload = DateFieldPayload{42, u"d MMM"}.Write();
  EXPECT_EQ(DateFieldPayload::Read(payload).fileTime, 42u);
  EXPECT_EQ(DateFieldPayload::Read(payload).format, u"d MMM");
  // Nine bytes are the eight of the time and half a character, so the time is not taken either.
  EXPECT_EQ(DateFieldPayload::Read(ByteView(payload).first(9)).fileTime, 0u);
}

}  // namespace
}  // namespace nq
