// What qvhost can do. Each command either finishes or throws a Failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvhost {

/// The exit status for a command line or an input that qvhost cannot take.
inline constexpr int kWrongUsage = 64;

struct Request {
  std::vector<std::string> operands;
  uint32_t options = 0;
};

void RunRoundTrip(const Request& request);
void RunImport(const Request& request);
void RunExport(const Request& request);
void RunDump(const Request& request);
void RunInfo(const Request& request);
void RunEncryptPassword(const Request& request);
void RunVerifyPassword(const Request& request);

}  // namespace qvhost
