/// What the stand-ins share: they note each call, answer on a later frame, and misbehave when a test asks them to.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace bedside {

class CallLog;

enum class Trouble {
  Fail,     ///< Answers with an error.
  Throw,    ///< Throws from the call itself.
  Silence,  ///< Never answers.
};

class StandIn {
 public:
  StandIn(CallLog& log, const char* service) : log_(log), service_(service) {}

  /// By the name of the interface's method: `mediation.trouble["Show"] = Trouble::Throw`.
  std::map<std::string, Trouble, std::less<>> trouble;

 protected:
  /// Begins a call that only asks for something.
  void Enter(std::string_view call) const;
  /// Begins a call that sends something, and writes that to the call log.
  void Record(std::string_view call, std::vector<Json::Member> arguments = {}) const;
  /// Runs `answer` at the start of the next frame, with whether the call succeeded.
  void Answer(std::string_view call, std::function<void(bool ok)> answer) const;

 private:
  bool Has(std::string_view call, Trouble kind) const;

  CallLog& log_;
  const char* service_;
};

}  // namespace bedside
