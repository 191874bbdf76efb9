#include "kit_test.h"

#include <fstream>

#include "engine/ui/button.h"
#include "engine/ui/touch.h"
#include "platform/curl_http_client.h"

namespace bedside {

void KitTest::OnStart() {
  ProvideService<HttpClient>(std::make_shared<CurlHttpClient>());
  StandIns& stand_ins = InstallStandIns(App());
  stand_ins.resources.overrides = resources;
  if (prepare) prepare(stand_ins);
  OpenScene([] { AddPublisherKit(); });
}

void KitTest::Open() {
  // Quits before the log is emptied, so calls made while quitting do not count for the new launch.
  if (HasApp()) Quit();
  ForgetCalls();
  Start();
}

void KitTest::Launch() {
  Open();
  ASSERT_TRUE(RunUntil(Tavrix::Initialized));
  Step(5);
}

void KitTest::Reinstall() {
  Drop();
  std::filesystem::remove_all(DataDir());
  // The log file is created in this directory, which opening a stream would not create.
  std::filesystem::create_directory(DataDir());
}

void KitTest::Configure(const std::string& game_config, const std::string& more) {
  // `more` is pasted in as it stands, so it must be members without braces, such as "debug":true.
  resources[DefaultCopyName()] =
      R"({"version":"test","game_config":)" + game_config + (more.empty() ? "" : ",") + more + "}";
}

std::vector<Json> KitTest::Calls(const std::string& service, const std::string& call) const {
  // Relies on service and call being the first members of a line. The closing quote keeps "Log"
  // from matching "LogEvent".
  const std::string prefix = R"({"service":")" + service + R"(","call":")" + call + '"';
  std::vector<Json> calls;
  std::ifstream file(DataDir() / CallLog::kFileName);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) calls.push_back(Json::Parse(line));
  }
  return calls;
}

Texts KitTest::Field(const std::string& service, const std::string& call, const std::string& field) const {
  Texts values;
  for (const Json& entry : Calls(service, call)) values.push_back(entry[field].AsText());
  return values;
}

std::vector<Json> KitTest::Events(const std::string& name) const {
  std::vector<Json> events;
  for (const Json& entry : Calls("analytics", "LogEvent")) {
    if (entry["name"] == name) events.push_back(entry["parameters"]);
  }
  return events;
}

std::vector<Json> KitTest::PartnerEvents(const std::string& name) const {
  std::vector<Json> events = Calls("partner", "SendEvent");
  // Unlike Events, this keeps whole entries, so callers still have to pick the context.
  std::erase_if(events, [&](const Json& event) { return event["name"] != name; });
  return events;
}

Texts KitTest::ReportedErrors() const {
  Texts messages;
  for (const Json& event : Events("tavrix_exception")) messages.push_back(event["message"].AsText());
  return messages;
}

void KitTest::ForgetCalls() { std::ofstream(DataDir() / CallLog::kFileName, std::ios::trunc); }

void KitTest::TapButton(const std::string& name) {
  for (const ui::ReachableButton& reachable : ui::ReachableButtons()) {
    if (reachable.button->object().name == name) return Tap(reachable.pixel);
  }
  ADD_FAILURE() << "No button named " << name << " can be reached";
}

::testing::Matcher<const Json&> HasMembers(const std::string& expected) {
  const Json wanted = Json::Parse(expected);
  const auto the_same_members = [wanted](const Json& actual) {
    Json picked = Json::MakeObject();
    for (const auto& [name, value] : wanted.Members()) {
      // A missing member is left out of the picked object, which then differs from the wanted one.
      if (actual.Find(name)) picked.Set(name, actual[name]);
    }
    return picked;
  };
  return ::testing::ResultOf(the_same_members, wanted);
}

}  // namespace bedside
