// ritmovid-cli: the rhythm check and the stress commands without a window.
#include <cerrno>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Messages.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/Console.h"
#include "common/TextFile.h"
#include "common/Version.h"

namespace {

// The commands, in the order the usage lists them.
const CCliCommand* const kCommands[] = {&kCheckCommand, &kScanCommand, &kPlaceCommand,
                                        &kStripCommand, &kDictCommand, &kTableCommand};

// The caller picks the stream: standard output when help was asked for, standard error when the
// command line was wrong, so a usage error never mixes into piped output.
void PrintUsage(std::ostream& out) {
  out << "Usage: ritmovid-cli COMMAND [ARGS]\n\nCommands:\n";
  for (const CCliCommand* command : kCommands) {
    out << "  ritmovid-cli " << command->synopsis << '\n';
  }
  out << "  ritmovid-cli --version\n";
  out << "\nPOEM is a file or - for standard input, read as UTF-8 when it is valid UTF-8\n"
         "and as cp1251 otherwise. \"ritmovid-cli COMMAND --help\" describes a command.\n"
         "Exit status: 0 done, 1 the poem was refused, 2 usage or file error.\n";
}

// Expects args without the program name, since args[0] is compared with the command names. Options
// such as --version are matched before the table, so a command with one of those names would never
// be reached.
int RunCommand(const std::vector<std::string>& args, CCliIo& io) {
  if (args.empty()) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (args[0] == "--version") {
    std::cout << "ritmovid-cli " << kRitmovidVersion << '\n';
    return kExitOk;
  }
  for (const CCliCommand* command : kCommands) {
    if (args[0] == command->name) {
      // The command gets only what follows its name: {"X", "a", "b"} passes {"a", "b"}, and a lone
      // name passes an empty list. The empty case was handled above, so begin() + 1 is valid.
      return command->run(std::vector<std::string>(args.begin() + 1, args.end()), io);
    }
  }
  PrintError(io, "неизвестная команда " + args[0]);
  PrintUsage(std::cerr);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  PrepareStandardStreams();
  RemoveTemporaryFilesOnInterrupt();
  // Has to come before the first use of the streams, because its effect after any input or output
  // is implementation-defined.
  std::ios::sync_with_stdio(false);
  CCliIo io{std::cin, std::cout, std::cerr, StandardErrorIsTerminal(),
            StandardErrorIsTerminal() && StandardOutputIsTerminal()};
  int status = kExitOk;
  try {
    // The arguments are converted inside the try, so running out of memory there is reported like
    // a failure within a command.
    status = RunCommand(Utf8Arguments(argc, argv), io);
  } catch (const std::bad_alloc&) {
    PrintError(io, "не хватает памяти; больше ничего не сделано");
    return kExitUsage;
  } catch (const std::length_error&) {
    PrintError(io, "не хватает памяти; больше ничего не сделано");
    return kExitUsage;
  }
  // A write that failed before (a long help) left its reason in errno.
  if (std::cout) {
    // Cleared only while the stream is still good, so a stale errno is not reported as the reason
    // this flush failed.
    errno = 0;
    std::cout.flush();
  }
  // A failed write turns even a successful status into kExitUsage; a run that already ended with
  // that status keeps it without a second message.
  if (!std::cout && status != kExitUsage) {
    // What a command wrote last, or the usage, never reached standard output.
    PrintError(io, "не удалось записать " + std::string(kStandardOutput) + ": " + ErrorText(LastStreamError()));
    return kExitUsage;
  }
  return status;
}
