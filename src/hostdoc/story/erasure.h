// Ranges of characters that leave a story, and where every other position ends up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nq {

/// The characters first..last, counted from 1. An empty range has last = first - 1.
struct CharRange {
  uint32_t first = 1;
  uint32_t last = 0;

  bool IsEmpty() const { return last < first; }
  uint32_t Length() const { return IsEmpty() ? 0 : last - first + 1; }
  bool operator==(const CharRange&) const = default;
};

/// Any number of ranges erased at once, so that a table with thousands of merged cells moves the text and
/// its lists once. A *position* counts the characters before it; a *character* is numbered from 1.
class Erasure {
 public:
  Erasure() = default;
  /// The ranges must be in text order and must not overlap. Empty ones are left out.
  explicit Erasure(std::span<const CharRange> ranges);

  bool IsEmpty() const { return ranges_.empty(); }
  std::span<const CharRange> Ranges() const { return ranges_; }
  /// Nothing before this character changes.
  uint32_t FirstCharacter() const { return ranges_.front().first; }

  bool Erases(uint32_t character) const;
  /// Whether one range takes the characters on both sides of the position.
  bool Straddles(uint32_t position) const;
  uint32_t MovePosition(uint32_t position) const;
  /// What is left of the range; empty, at its new place, when nothing is.
  CharRange MoveRange(CharRange range) const;
  /// Moves the characters that stay to the front of the text, and gives their count.
  size_t ApplyTo(std::span<char16_t> text) const;

 private:
  /// The index of the first range that reaches the character.
  size_t RangeReaching(uint32_t character) const;

  std::vector<CharRange> ranges_;
  std::vector<uint32_t> erasedBefore_{0};  // one more than there are ranges
};

/// Keeps positions of its own in a story that is being built.
class EraseListener {
 public:
  virtual void OnErase(const Erasure& erasure) = 0;

 protected:
  ~EraseListener() = default;
};

}  // namespace nq
