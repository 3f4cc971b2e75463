// A container walked from its back, for a range-for.
#pragma once

namespace nq {

/// What a loop over it visits is the container's own elements, last first. It holds the container by
/// reference, so it names one that lives beyond the loop.
template <class Container>
class Reversed {
 public:
  explicit Reversed(Container& container) : container_(container) {}

  auto begin() const { return container_.rbegin(); }
  auto end() const { return container_.rend(); }

 private:
  Container& container_;
};

}  // namespace nq
