// qvhost stands in for the host word processor on the command line. It loads the filter as a host does.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "commands.h"
#include "filter.h"

namespace qvhost {
namespace {

// Used when --options is absent. The option replaces this whole set and does not add to it.
constexpr uint32_t kDefaultOptions = QV_OPTION_TITLE | QV_OPTION_HYPERLINK_FIELDS | QV_OPTION_FIELDS |
                                     QV_OPTION_CORE_PROPERTIES | QV_OPTION_BOOKMARK_RANGES |
                                     QV_OPTION_CUSTOM_PROPERTIES | QV_OPTION_PROTECTION;

// The operands text is both help and rule: its number of words is the number of operands that Run
// accepts. Each operand must therefore be described by a single word.
struct Command {
  std::string_view name;
  std::string_view operands;
  const char* purpose;
  void (*run)(const Request&);

  std::string Usage() const { return std::string(name).append(" ").append(operands); }
};

// A name may have two words, but Run joins two only when the first is "password"; another two-word
// family needs a change there as well.
constexpr Command kCommands[] = {
    {"roundtrip", "IN.docx OUT.docx", "import, then export what came in", RunRoundTrip},
    {"import", "IN.docx OUT.qvd", "write the host document, byte for byte", RunImport},
    {"export", "IN.qvd OUT.docx", "write a host document as a package", RunExport},
    {"dump", "IN.qvd", "show a host document's blocks and records", RunDump},
    {"info", "", "show the interface version and the filter's record", RunInfo},
    {"password encrypt", "", "print the permission string for a password", RunEncryptPassword},
    {"password verify", "PERMISSION-FILE", "check a password against the permission string in a file",
     RunVerifyPassword},
};

// Counts spaces and adds one, so words must be parted by single spaces: "IN.docx OUT.docx" has one
// space and gives 2, and empty text gives 0.
size_t CountWords(std::string_view text) {
  return text.empty() ? 0 : std::count(text.begin(), text.end(), ' ') + 1;
}

void PrintHelp() {
  std::puts("qvhost converts documents with the qvdocx filter, as a host word processor would.\n");
  for (const Command& command : kCommands)
    std::printf("  qvhost %-35s %s\n", command.Usage().c_str(), command.purpose);
  std::printf(
      "\n  --options HEX   the filter's option flags (default 0x%08X, which keeps most)\n\n"
      "Passwords are read from standard input; a PERMISSION-FILE of - is its next line. The exit status is "
      "the filter's result code, or %d for wrong "
      "usage.\n",
      kDefaultOptions, kWrongUsage);
}

[[noreturn]] void FailUsage(const std::string& what) {
  throw Failure(kWrongUsage, what + " (see qvhost --help)");
}

uint32_t ParseOptionFlags(std::string_view text) {
  // The prefix is removed by hand because from_chars does not accept one.
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
  uint32_t flags = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), flags, 16);
  // Empty text and values above 32 bits, such as 1FFFFFFFF, come back as errors. Trailing
  // characters do not, so the end is compared too: 1Fg stops at the g.
  if (error != std::errc() || end != text.data() + text.size())
    FailUsage("--options takes a hexadecimal number of 32 bits");
  return flags;
}

/// The command's own words are still among the operands.
Request ParseArguments(const std::vector<std::string>& arguments) {
  Request request{.options = kDefaultOptions};
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--options") {
      // Steps over the value so that it does not become an operand. When --options is the last
      // word, the empty text makes the parser fail with the usage message.
      request.options = ParseOptionFlags(++i < arguments.size() ? arguments[i] : "");
    } else if (arguments[i].starts_with("--")) {
      // Only two dashes mark an option, so a lone - passes through as an operand, as "password
      // verify" needs.
      FailUsage("there is no option " + arguments[i]);
    } else {
      request.operands.push_back(arguments[i]);
    }
  }
  return request;
}

void Run(Request request) {
  std::vector<std::string>& words = request.operands;
  if (words.empty()) FailUsage("name a command");
  // "password" alone stays one word, matches no command and ends in the failure at the bottom.
  const std::string name = words[0] == "password" && words.size() > 1 ? words[0] + " " + words[1] : words[0];
  for (const Command& command : kCommands) {
    if (command.name != name) continue;
    // Removes the command's own words, so the command sees only its operands. For "password verify
    // FILE" two words go and one remains, which matches the count for PERMISSION-FILE.
    words.erase(words.begin(), words.begin() + static_cast<ptrdiff_t>(CountWords(name)));
    if (words.size() != CountWords(command.operands)) FailUsage("usage: qvhost " + command.Usage());
    return command.run(request);
  }
  FailUsage("there is no command \"" + name + "\"");
}

int Report(int status, const char* message) {
  std::fprintf(stderr, "qvhost: %s\n", message);
  return status;
}

}  // namespace

int Main(const std::vector<std::string>& arguments) {
  const auto asksForHelp = [](const std::string& word) { return word == "--help" || word == "-h"; };
  try {
    // A request for help anywhere on the line wins, even when the other arguments are wrong,
    // because nothing has been parsed yet.
    if (std::any_of(arguments.begin(), arguments.end(), asksForHelp)) {
      PrintHelp();
    } else {
      Run(ParseArguments(arguments));
    }
    return QV_OK;
  } catch (const Failure& failure) {
    return Report(failure.Status(), failure.what());
  } catch (const std::bad_alloc&) {
    return Report(QV_OUT_OF_MEMORY, "there is not enough memory");
  } catch (const std::exception& error) {
    return Report(QV_FAILURE, error.what());
  }
}

}  // namespace qvhost
