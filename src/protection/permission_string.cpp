#include "protection/permission_string.h"

#include <algorithm>
#include <vector>

#include "core/numbers.h"
#include "protection/secret.h"

namespace nq {
namespace {

constexpr std::u16string_view kSignature = u"__QV_PERM__";
constexpr std::u16string_view kBeginMarker = u"__RO_DED_Begin__";
constexpr std::u16string_view kEndMarker = u"__RO_DED_End__";
constexpr std::u16string_view kSeparator = u";";

/// The first fields are the attributes of w:documentProtection, in this order.
// clang-format off
constexpr At kAttributeFields[] = {At::edit, At::formatting, At::enforcement, At::algorithmName, At::hashValue,
                                   At::saltValue, At::spinCount, At::cryptProviderType, At::cryptAlgorithmClass,
                                   At::cryptAlgorithmType, At::cryptAlgorithmSid, At::cryptProvider, At::algIdExt,
                                   At::algIdExtSource, At::cryptProviderTypeExt, At::cryptProviderTypeExtSource};
// clang-format on
enum OwnField : size_t {
  kProviderType = std::size(kAttributeFields),
  kAlgId,
  kLegacyKey,
  kHashFromLegacyKey
};

std::vector<std::u16string_view> SplitPermissionTokens(std::u16string_view text) {
  std::vector<std::u16string_view> tokens;
  while (!text.empty()) {
    // A line feed is an empty token, whatever character follows it.
    const bool isLineFeed = text.front() == u'\n';
    const size_t end = isLineFeed ? 1 : text.find(kSeparator);
    if (end == text.npos) break;
    tokens.push_back(text.substr(0, isLineFeed ? 0 : end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return tokens;
}

void ReadPermissionField(size_t position, std::u16string_view token, CDocProtection& record) {
  if (position < std::size(kAttributeFields)) return record.SetAttribute(kAttributeFields[position], token);
  const uint32_t number = ParseUnsignedDecimal(token).value_or(0);
  switch (position) {
    case kProviderType: record.SetProviderType(number); break;
    case kAlgId:
      if (number != 0) record.SetAlgId(number);
      break;
    case kLegacyKey: record.legacyKey = number; break;
    case kHashFromLegacyKey: record.hashFromLegacyKey = OnOffToBool(token).value_or(true); break;
    default: break;
  }
}

class TokenWriter {
 public:
  /// There is no quoting, so whatever would shift the later fields is left out.
  TokenWriter& Text(std::u16string_view token) {
    SecretText kept;
    for (const char16_t& c : token) {
      if (c != kSeparator.front() && c != u'\n') kept.Append({&c, 1});
    }
    return Marker(kept.View() == kEndMarker ? u"" : kept.View());
  }
  TokenWriter& Text(const SecretText& token) { return Text(token.View()); }
  TokenWriter& Flag(bool on) { return Text(on ? u"1" : u"0"); }
  TokenWriter& NumberUnlessZero(uint32_t number) { return Text(number != 0 ? FormatDecimal(number) : u""); }
  template <class Enum>
  TokenWriter& Name(std::optional<Enum> value) {
    return Text(value ? NameOf(*value) : u"");
  }
  TokenWriter& Marker(std::u16string_view marker) {
    text_.Append(marker);
    text_.Append(kSeparator);
    return *this;
  }

  SecretText Finish() { return std::move(text_); }

 private:
  SecretText text_;
};

}  // namespace

std::optional<CDocProtection> ParsePermissionString(std::u16string_view text) {
  CDocProtection record;
  if (text.empty()) return record;

  const std::vector<std::u16string_view> tokens = SplitPermissionTokens(text);
  const auto begin = std::find(tokens.begin(), tokens.end(), kBeginMarker);
  const auto end = std::find(begin, tokens.end(), kEndMarker);
  if (end == tokens.end() || tokens.front() != kSignature) return std::nullopt;

  const std::span<const std::u16string_view> fields(begin + 1, end);
  for (size_t position = 0; position < fields.size(); ++position) {
    if (!fields[position].empty()) ReadPermissionField(position, fields[position], record);
  }
  NormalizeProtection(record);
  return record;
}

SecretText WritePermissionString(const CDocProtection& record) {
  TokenWriter out;
  out.Marker(kSignature).Marker(kBeginMarker);
  out.Text(NameOf(record.edit)).Flag(record.formatting).Flag(record.enforcement);
  out.Text(record.algorithmName)
      .Text(record.hashValue)
      .Text(record.saltValue)
      .Text(FormatDecimal(record.spinCount));
  out.Name(record.cryptProviderType).Name(record.cryptAlgorithmClass).Name(record.cryptAlgorithmType);
  out.NumberUnlessZero(record.cryptAlgorithmSid).Text(record.cryptProvider);
  out.Text(record.algIdExt).Text(record.algIdExtSource);
  out.Text(record.cryptProviderTypeExt).Text(record.cryptProviderTypeExtSource);
  out.NumberUnlessZero(record.providerType).NumberUnlessZero(record.algId);
  out.Text(record.legacyKey != 0 ? SecretDecimal(record.legacyKey) : SecretText());
  if (record.legacyKey != 0 && !record.hashValue.Empty()) {
    out.Flag(record.hashFromLegacyKey);
  } else {
    out.Text(u"");
  }
  return out.Marker(kEndMarker).Finish();
}

CGlobalBlock PermissionStringToGlobal(const CDocProtection& record) {
  return CopyStringToGlobal(WritePermissionString(record).View());
}

}  // namespace nq
