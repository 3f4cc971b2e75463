// The one exception that the filter throws, and the codes it carries to the call frame.
#pragma once

#include <cstdint>
#include <exception>

namespace nq {

enum class ErrorCode : uint32_t {
  kInvalidInput = 1,  ///< Not a package, a required part missing, a bad host document header.
  kCorrupt = 2,       ///< Malformed XML, or host records that do not parse.
  kOutOfMemory = 3,
  kUnreadable = 4,  ///< No input, or input that cannot be read.
  kUnwritable = 5,  ///< No place for the output, or a failed write.
  kFailure = 9,
  kVersionMismatch = 10,
  kFault = 0x1000,  ///< A hardware fault inside a conversion; the host sees kFailure.
};

class exception : public std::exception {
 public:
  explicit exception(ErrorCode code) : code_(code) {}
  ErrorCode Code() const { return code_; }

 private:
  ErrorCode code_;
};

/// Ends the conversion with `code`.
[[noreturn]] void ThrowError(ErrorCode code);

}  // namespace nq
