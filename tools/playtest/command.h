/// How a file adds a subcommand to the tool:
///
///     struct Greet : Command {
///       std::string name;
///       void Declare(Options& options) override { options.Add("--name", name, "Whom to greet"); }
///       int Run() override { ... }
///     };
///     const RegisterCommand<Greet> kGreet("greet", "Says hello");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace bedside {

/// Keeps the slow-to-compile parser out of every file but main.cpp.
class Options {
 public:
  using Target = std::variant<bool*, int*, float*, double*, std::string*, std::vector<std::string>*, std::vector<float>*>;
  struct Option {
    std::string name;
    Target target;
    std::string help;
    bool required;
  };

  /// A name without dashes is positional; a bool is a flag. The value that `target` has now is the default.
  template <class T>
  void Add(std::string name, T& target, std::string help) {
    all.push_back({std::move(name), &target, std::move(help), false});
  }
  template <class T>
  void Require(std::string name, T& target, std::string help) {
    all.push_back({std::move(name), &target, std::move(help), true});
  }

  std::vector<Option> all;
};

class Command {
 public:
  virtual ~Command() = default;
  virtual void Declare(Options& /*options*/) {}
  /// Returns the exit status. An exception's message is printed, with status 1.
  virtual int Run() = 0;
};

void AddCommand(std::string name, std::string help, std::unique_ptr<Command> command);

template <class T>
struct RegisterCommand {
  RegisterCommand(std::string name, std::string help) {
    AddCommand(std::move(name), std::move(help), std::make_unique<T>());
  }
};

}  // namespace bedside
