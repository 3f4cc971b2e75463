/*
 * Keeps the strings in id order beside a map from text to id, through which Add finds the texts it
 * appended before.
 */
#include "hostdoc/format/string_list.h"

namespace nq {

uint32_t HostStringList::Add(std::u16string_view text) {
  text = UpToNul(text);
  if (text.empty()) return 0;
  if (const auto found = ids_.find(text); found != ids_.end()) return found->second;
  // Taken before the append, so the first string gets id 1.
  const auto id = static_cast<uint32_t>(strings_.size() + 1);
  ids_.emplace(strings_.emplace_back(std::u16string(text)), id);
  return id;
}

std::optional<uint32_t> HostStringList::AddIfCountable(std::u16string_view text) {
  if (strings_.size() == kMostStrings && !ids_.contains(UpToNul(text))) return std::nullopt;
  return Add(text);
}

std::u16string_view HostStringList::Get(uint32_t id) const {
  if (id == 0 || id > strings_.size()) return {};
  return strings_[id - 1];
}

HostStringList HostStringList::Read(ByteReader& in, size_t count) {
  HostStringList list;
  // These texts stay out of ids_, so duplicates keep their numbers and a later Add of such a text
  // appends it anew.
  for (; count > 0; --count) list.strings_.push_back(in.TerminatedText());
  return list;
}

void HostStringList::Write(ByteWriter& out) const {
  for (const std::u16string& text : strings_) out.TerminatedText(text);
}

}  // namespace nq
