/*
 * Carries out the commands of qvhost by moving blocks between files, the standard streams and the
 * filter's functions. Round trip, import and export share two helpers, one for each direction, and
 * the round trip uses the same Parameters for both. An output file is replaced only after the
 * filter's work has returned, so a Failure thrown during it leaves that file alone.
 */
#include "commands.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "core/error.h"
#include "core/text.h"
#include "dump.h"
#include "files.h"
#include "filter.h"

namespace qvhost {
namespace {

// Takes the input name from the first operand and the output name from the second. Their number is
// not checked here, so the caller has to see to it.
void ExportToFile(const Block& document, Parameters& parameters, const Request& request) {
  uint32_t size = 0;
  const Block package = Export(document, request.operands[0], parameters, size);
  // Export reports the length of the package in `size`, and just that many bytes of the block are
  // written.
  ReplaceWholeFile(request.operands[1], BlockBytes(package.get()).first(size));
}

Block ImportFromFile(Parameters& parameters, const Request& request) {
  return Import(ReadWholeFile(request.operands[0]), request.operands[0], parameters);
}

std::u16string ReadLine(std::istream& in) {
  std::string line;
  std::getline(in, line);
  // getline removes the line feed alone. The carriage return of a CR LF ending would otherwise
  // count as part of the password. At the end of the input the result is an empty string.
  if (line.ends_with('\r')) line.pop_back();
  return nq::FromUtf8(line);
}

/// From standard input, because other users can read a command line.
std::u16string ReadPassword() {
  std::u16string password = ReadLine(std::cin);
  // The filter would take only what comes before it.
  if (password.find(u'\0') != std::u16string::npos)
    throw Failure(kWrongUsage, "a password cannot hold a NUL character");
  return password;
}

/// For the same reason from a file, or with "-" from the line of standard input after the password.
std::u16string ReadPermissionString(const std::string& name) {
  if (name == "-") return ReadLine(std::cin);
  const Block file = ReadWholeFile(name);
  const std::span<const uint8_t> bytes = BlockBytes(file.get());
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  return ReadLine(in);
}

}  // namespace

void RunRoundTrip(const Request& request) {
  Parameters parameters(request.options);
  // The imported document is a temporary that lives until the whole statement ends, so it outlasts
  // the export that reads it.
  ExportToFile(ImportFromFile(parameters, request), parameters, request);
}

void RunImport(const Request& request) {
  Parameters parameters(request.options);
  const Block document = ImportFromFile(parameters, request);
  ReplaceWholeFile(request.operands[1], BlockBytes(document.get()));
}

void RunExport(const Request& request) {
  Parameters parameters(request.options);
  ExportToFile(ReadWholeFile(request.operands[0]), parameters, request);
}

void RunDump(const Request& request) {
  const Block document = ReadWholeFile(request.operands[0]);
  // Reading the file stays outside the try block, so that trouble with the file itself is not
  // reported as an unsound document.
  try {
    DumpHostDocument(BlockBytes(document.get()), std::cout);
  } catch (const nq::exception& error) {
    // Keeps the code of the error as the status, but replaces its message with one that names the
    // file.
    throw Failure(static_cast<int>(error.Code()),
                  request.operands[0] + ": this is not a sound host document");
  }
}

void RunInfo(const Request&) {
  // The filter gets the size of the caller's record along with it, so it must be set before the
  // call.
  QV_FilterInfo info{.size = sizeof(QV_FilterInfo)};
  FILTER_FUNCTION(GetFilterInfo)(&info);
  std::printf("interface version  %u\n", info.interfaceVersion);
  std::printf("document version   %u\n", info.documentVersion);
  std::printf("record size        %u\n", info.size);
  std::printf("host values        %u %u 0x%08X 0x%02X 0x%02X\n", info.hostValues[0], info.hostValues[1],
              info.hostValues[2], info.hostBytes[0], info.hostBytes[1]);
}

void RunEncryptPassword(const Request&) {
  const Block text(FILTER_FUNCTION(EncryptPassword)(ReadPassword().c_str()));
  if (!text) throw Failure(QV_FAILURE, "the filter cannot make a permission string");
  std::cout << nq::ToUtf8(reinterpret_cast<const QV_Char*>(BlockBytes(text.get()).data())) << '\n';
}

void RunVerifyPassword(const Request& request) {
  // The password has to be read first, in a statement of its own. With "-" the permission string
  // is the next line of the same input, and C++ does not fix the order in which the arguments of
  // one call are evaluated.
  const std::u16string password = ReadPassword();
  // A result of 1 alone counts as a match; 0 and any other value end in a Failure.
  if (FILTER_FUNCTION(VerifyPassword)(password.c_str(), ReadPermissionString(request.operands[0]).c_str()) !=
      1) {
    throw Failure(QV_INVALID_INPUT, "the password does not fit the permission string");
  }
  std::cout << "the password fits\n";
}

}  // namespace qvhost
