/// The fixture of the kit's tests: the real kit on its stand-ins, observed through their call log.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "kit/tavrix.h"
#include "standins/stand_ins.h"
#include "support/test_app.h"

namespace bedside {

using Texts = std::vector<std::string>;

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

/// Nothing runs until a test calls `Launch`, so that it can set the stage first.
class KitTest : public AppTest {
 protected:
  void SetUp() override {}
  void OnStart() override;

  /// Ends the running application, if there is one, and starts it with an empty call log.
  void Open();
  /// Opens, and runs until the kit is initialised and the first ads have loaded.
  void Launch();
  /// Forgets everything that earlier launches have stored.
  void Reinstall();

  /// Makes this "game_config" text the default copy. `more` are further members of the document.
  void Configure(const std::string& game_config, const std::string& more = "");
  std::string DefaultCopyName() const { return "GameConfig_bedside_" + settings.version; }
  static StandIns& Services() { return *Service<StandIns>(); }

  /// The calls since the application was opened, or since `ForgetCalls`.
  std::vector<Json> Calls(const std::string& service, const std::string& call) const;
  Texts Field(const std::string& service, const std::string& call, const std::string& field) const;
  Texts EventNames() const { return Field("analytics", "LogEvent", "name"); }
  /// The parameters of each analytics event of that name.
  std::vector<Json> Events(const std::string& name) const;
  std::vector<Json> PartnerEvents(const std::string& name) const;
  /// The kit's errors since it was initialised, when it no longer writes them to the console.
  Texts ReportedErrors() const;
  void ForgetCalls();

  /// Taps the button of that name, which a thumb must be able to reach.
  void TapButton(const std::string& name);

  /// Runs at each start, before the kit does.
  std::function<void(StandIns&)> prepare;
  std::map<std::string, std::optional<std::string>> resources;
};

/// The expected members, in JSON, are there; others may be too.
::testing::Matcher<const Json&> HasMembers(const std::string& expected);

}  // namespace bedside
