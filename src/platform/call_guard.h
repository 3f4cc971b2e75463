// What the calling thread needs around a conversion.
#pragma once

namespace nq::platform {

/// Keeps COM initialised for the thread, where there is COM, and leaves the thread as it found it.
class ComApartment {
 public:
  ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment();  // NOLINT(performance-trivially-destructible): only where there is no COM.

 private:
  [[maybe_unused]] bool initialized_ = false;
};

/// Runs `body` and returns false when a hardware fault, a stack overflow included, ended it. The frames in
/// between are then left without their destructors: GCC cannot throw from an arbitrary instruction. C++
/// exceptions pass through, and so do faults in the host's own code. Only Windows can catch a fault without
/// taking over the whole process's signal handlers; elsewhere this just calls `body`.
bool RunGuarded(void (*body)(void* context), void* context);

template <class Body>
bool RunGuarded(Body body) {
  return RunGuarded([](void* context) { (*static_cast<Body*>(context))(); }, &body);
}

}  // namespace nq::platform
