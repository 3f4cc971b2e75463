// The filter as a host sees it: functions found by name, blocks that the host owns, and result codes.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "qvdocx/qvdocx.h"
#include "system.h"

/// A function of qvdocx.h, from the loaded filter.
#define FILTER_FUNCTION(name) reinterpret_cast<decltype(&::name)>(::qvhost::RequireFilterFunction(#name))

namespace qvhost {

/// Ends the program with a status and one line for the user.
class Failure : public std::runtime_error {
 public:
  Failure(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

void* RequireFilterFunction(const char* name);

struct BlockDeleter {
  void operator()(QV_Block block) const { FreeBlock(block); }
};
using Block = std::unique_ptr<void, BlockDeleter>;

/// A parameter block, and the blocks that an import leaves in it.
class Parameters {
 public:
  /// Nothing is given but the options.
  explicit Parameters(uint32_t options);
  Parameters(const Parameters&) = delete;
  Parameters& operator=(const Parameters&) = delete;
  ~Parameters();

  QV_Parameters* Get() { return &block_; }

 private:
  QV_Parameters block_{};
};

// `name` is for the message of a failure.
Block Import(const Block& package, const std::string& name, Parameters& parameters);
/// The package is the first `size` bytes of the block. What an import left in `parameters` goes back with it.
Block Export(const Block& document, const std::string& name, Parameters& parameters, uint32_t& size);

}  // namespace qvhost
