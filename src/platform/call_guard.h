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

/// Runs `body` and returns false when a hardware fault, a stack overflow included, ended it. With
/// `throwFault`, the fault becomes a call of it at the faulting instruction, so that the exception it throws
/// unwinds the frames in between and runs their destructors. Where that cannot be done safely (after a stack
/// overflow, or when a frame on the way may not let an exception through, a destructor for one) or without
/// `throwFault`, those frames are left without their destructors. C++ exceptions pass through, and so do
/// faults in the host's own code. Only Windows can catch a fault without taking over the whole process's
/// signal handlers; elsewhere this just calls `body`.
bool RunGuarded(void (*body)(void* context), void* context, void (*throwFault)() = nullptr);

template <class Body>
bool RunGuarded(Body body, void (*throwFault)() = nullptr) {
  return RunGuarded([](void* context) { (*static_cast<Body*>(context))(); }, &body, throwFault);
}

}  // namespace nq::platform
