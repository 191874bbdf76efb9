/// Notes calls and delivers their answers.
#include "standins/stand_in.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "standins/call_log.h"

namespace bedside {
namespace {

/// Not delayed calls: those die with the scene, and an outside service knows nothing of scenes.
struct PendingAnswers final : System {
  void OnFrameBegin() override {
    for (const auto& answer : std::exchange(answers, {})) Guarded("stand-in answer", answer);
  }

  std::vector<std::function<void()>> answers;
};

}  // namespace

bool StandIn::Has(std::string_view call, Trouble kind) const {
  const auto found = trouble.find(call);
  return found != trouble.end() && found->second == kind;
}

void StandIn::Enter(std::string_view call) const {
  if (Has(call, Trouble::Throw)) throw std::runtime_error(fmt::format("{}.{} is out of order", service_, call));
}

void StandIn::Record(std::string_view call, std::vector<Json::Member> arguments) const {
  // Comes first, so a call that throws leaves no line in the log.
  Enter(call);
  arguments.insert(arguments.begin(), {{"service", service_}, {"call", call}});
  log_.Append(Json::MakeObject(std::move(arguments)));
}

void StandIn::Answer(std::string_view call, std::function<void(bool)> answer) const {
  if (Has(call, Trouble::Silence)) return;
  // Whether it fails is settled now, at the call. Changing `trouble` before the next frame does
  // not affect an answer already waiting.
  PerApp<PendingAnswers>().answers.push_back(
      [answer = std::move(answer), ok = !Has(call, Trouble::Fail)] { answer(ok); });
}

}  // namespace bedside
