/// The developers' tool: parses the command line and runs one of the registered subcommands.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "playtest/command.h"

namespace bedside {
namespace {

// Commands register themselves by name through AddCommand, and Run turns the registry into a
// parser, fills the chosen command's fields and returns its result as the exit code. Exceptions
// end in main as a message and code 1.
struct Entry {
  std::string help;
  std::unique_ptr<Command> command;
};

std::map<std::string, Entry>& Commands() {
  // A local static is built on first use, so commands can register during static initialisation of
  // other sources, whatever the order.
  static std::map<std::string, Entry> commands;
  return commands;
}

void Declare(CLI::App& parser, const Options::Option& option) {
  std::visit(
      [&]<class T>(T* target) {
        // The target's type decides: a bool becomes a flag without a value, and anything else an
        // option that takes one.
        if constexpr (std::is_same_v<T, bool>) {
          parser.add_flag(option.name, *target, option.help);
        } else {
          parser.add_option(option.name, *target, option.help)->required(option.required);
        }
      },
      option.target);
}

int Run(int argc, char** argv) {
  CLI::App parser("Checks, pictures and plays Bedside without a window.", "playtest");
  parser.require_subcommand(1);
  for (auto& [name, entry] : Commands()) {
    Options options;
    entry.command->Declare(options);
    CLI::App& subcommand = *parser.add_subcommand(name, entry.help);
    for (const Options::Option& option : options.all) Declare(subcommand, option);
  }
  // On a parsing error or a request for help this macro returns from Run with the parser's exit
  // code.
  CLI11_PARSE(parser, argc, argv);
  // One subcommand is required above, so the list has a front here.
  return Commands().at(parser.get_subcommands().front()->get_name()).command->Run();
}

}  // namespace

void AddCommand(std::string name, std::string help, std::unique_ptr<Command> command) {
  // A second command with the same name replaces the first.
  Commands()[std::move(name)] = {std::move(help), std::move(command)};
}

}  // namespace bedside

int main(int argc, char** argv) {
  try {
    return bedside::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
