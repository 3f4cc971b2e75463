/*
 * Translates tracked-change elements into host revision records. The element's name decides the
 * kind, with a move counting as an insertion where the text arrives and a deletion where it left,
 * and the attributes supply author and time. Changes to paragraph marks and table rows go through
 * two extra checks before the same attribute reading.
 */
#include "import/engine/revisions.h"

#include "core/date_time.h"
#include "core/numbers.h"
#include "core/string_pool.h"
#include "import/sax/element.h"

namespace nq {
namespace {

// An unknown author gets index 0 and adds nothing to the pool.
uint32_t InternAuthor(std::u16string_view name, CStringPool& authors) {
  return IsUnknownName(name) ? 0 : authors.Add(name);
}

/// Word writes the author's wall-clock time and marks it as UTC. The export does the same, so that dates
/// survive.
uint64_t ParseRevisionTime(std::u16string_view text) {
  // The zone may be missing from the text. A date that cannot be parsed gives 0, and the revision
  // itself is kept.
  const std::optional<DateTimeValue> date = ParseW3cDateTime(text, Zone::kOptional, Clock::kLocal);
  return date ? date->Utc() : 0;
}

}  // namespace

HostRevisionKind RevisionKindOf(const Element& element) {
  switch (element.WordName()) {
    case El::ins:
    case El::moveTo: return HostRevisionKind::kInsertion;
    case El::del:
    case El::moveFrom: return HostRevisionKind::kDeletion;
    default: return HostRevisionKind::kNone;
  }
}

HostRevisionRecord ReadRevisionAttributes(const Element& revision, CStringPool& authors) {
  HostRevisionRecord record;
  record.kind = RevisionKindOf(revision);
  for (const Attribute& attribute : revision.Attributes()) {
    switch (attribute.WordName()) {
      case At::author: record.author = InternAuthor(attribute.value, authors); break;
      case At::date: record.time = ParseRevisionTime(attribute.value); break;
      default: break;
    }
  }
  return record;
}

std::optional<HostRevisionRecord> ReadPropertyRevision(const Element& element, CStringPool& authors) {
  // This test comes first because callers pass every child of a property element, most of which
  // are ordinary formatting.
  if (RevisionKindOf(element) == HostRevisionKind::kNone) return std::nullopt;
  if (!ParseInt32(element.FindWordAttribute(At::id).value_or(u""))) return std::nullopt;
  return ReadRevisionAttributes(element, authors);
}

}  // namespace nq
