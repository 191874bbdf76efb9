/// The kit against a real HTTP server on loopback: the configuration, the time, and every kind of bad answer.
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/io/files.h"
#include "kit/config/remote_config.h"
#include "kit/partner/playvorn.h"
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

// The tests look for this text in the request header, where it belongs, and in the log and the
// data files, where it must not be.
constexpr const char* kToken = "very.secret.token";

/// On a debug device the kit's log stays on the console, where a test can watch it.
std::string Document(const std::string& version) {
  // The version is pasted in without escaping, so it must hold no quotes or backslashes.
  return R"({ "version": ")" + version + R"(", "debug": true, "game_config": {} })";
}

class Server : public KitTest {
 public:
  // Keeps a request unanswered until GoOffline raises the flag. It polls, so the server's thread
  // can still be joined afterwards. It is public because the table of bad answers calls it from
  // outside the class.
  void Hang() const {
    while (!stopping) std::this_thread::sleep_for(10ms);
  }

  std::atomic<bool> stopping = false;

 protected:
  using Answer = std::function<void(httplib::Response&)>;

  Server() {
    // Handlers run on the server's own threads, so the request is noted and the answer copied
    // under the mutex. The lock is let go before the answer runs: a hanging answer would otherwise
    // block Serve and LastRequest on the test's thread.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      requests_.push_back(request);
      const Answer answer = answer_;
      lock.unlock();
      answer(response);
    });
    // Binding comes before the thread starts, so the port the system picked is known by the time
    // the addresses are set.
    host = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    setenv("BEDSIDE_CONFIG_HOST", host.c_str(), 1);
    // The trailing slash is deliberate input: the request must still arrive as "/info", not
    // "//info".
    setenv("BEDSIDE_INFO_HOST", (host + "/").c_str(), 1);
    setenv("BEDSIDE_APP_TOKEN", kToken, 1);
  }

  ~Server() override {
    // A thread that is still joinable when destroyed ends the whole process, so it is joined here
    // even if the test never went offline.
    GoOffline();
    // The environment belongs to the process and would leak into the next test. FUNCTIONS_HOST is
    // set by one test alone but cleared here with the rest.
    for (const char* name : {"CONFIG_HOST", "INFO_HOST", "FUNCTIONS_HOST", "APP_TOKEN"}) {
      unsetenv((std::string("BEDSIDE_") + name).c_str());
    }
  }

  void Serve(Answer answer) {
    const std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  void ServeText(const std::string& body) {
    // The body is captured by value, since the answer runs on another thread after the caller's
    // string may be gone.
    Serve([body](httplib::Response& response) { response.body = body; });
  }
  void GoOffline() {
    // A test may go offline itself and the destructor then calls this again; the exchange makes
    // the second call do nothing. Raising the flag before stopping the server frees answers that
    // hang, without which the join would wait for them.
    if (stopping.exchange(true)) return;
    server_.stop();
    thread_.join();
  }
  httplib::Request LastRequest() {
    const std::lock_guard lock(mutex_);
    // Returns a copy, as a server thread may append meanwhile. With no request yet, the index
    // wraps round to a huge number and at() throws.
    return requests_.at(requests_.size() - 1);
  }

  /// The network runs on the wall clock, not on the stepped one.
  bool Await(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds costs no frame. Each
    // further round steps one frame and sleeps 2 ms, until 8 real seconds have passed.
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    for (; !condition(); Step()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  bool DownloadEnded() const {
    // A download's end is read from the kit's log, whether it succeeded or failed. The log must
    // therefore be cleared before a launch, or an earlier launch's line would count.
    return std::ranges::any_of(log, [](const LogEntry& entry) {
      return entry.message.starts_with("[PlayvornRemoteConfig] Configuration response") ||
             entry.message.starts_with("[PlayvornRemoteConfig] Error");
    });
  }
  void LaunchOnline() {
    log.clear();
    Open();
    // A failed assertion here leaves this helper but not the test that called it.
    ASSERT_TRUE(Await([this] { return Tavrix::Initialized() && DownloadEnded(); }));
  }
  std::filesystem::path Cache() const { return DataDir() / DefaultCopyName(); }

  std::string host;

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  Answer answer_;
  std::vector<httplib::Request> requests_;
};

TEST_F(Server, TheFirstLaunchWaitsForTheDownloadAndKeepsTheTokenToItself) {
  // Pasted in raw, this identifier would add a parameter of its own and cut the query off at the
  // "#".
  prepare = [](StandIns& services) { services.advertising_id.id = "a b&admin=1#"; };
  WriteFileAtomically(DataDir() / "PlayvornSettings.json", R"({"deviceId":"plain-id_1"})");
  ServeText(Document("7"));
  LaunchOnline();
  Run(1);

  const httplib::Request request = LastRequest();
  // The request id has nine digits, the first from 1 to 8, so it lies between 100000000 and
  // 899999999.
  EXPECT_THAT(request.target, MatchesRegex(R"(/mobile/configs/bedside/1\.0\.0\?request_id=[1-8][0-9]{8})"
                                           "&device_idfa=a%20b%26admin%3D1%23&device_id=plain-id_1"));
  EXPECT_EQ(request.get_header_value("Authorization"), std::string("Bearer ") + kToken);
  EXPECT_EQ(Tavrix::Data().CurrentConfigVersion(), "7");
  EXPECT_THAT(PartnerEvents("app_start"), ElementsAre(HasMembers(R"({app_version:"7"})")));
  EXPECT_EQ(ReadFile(Cache()), Document("7"));

  // The search comes after quitting, so that it also covers anything logged or written on the way
  // out.
  Quit();
  for (const LogEntry& entry : log) EXPECT_THAT(entry.message, Not(HasSubstr(kToken)));
  for (const auto& file : std::filesystem::directory_iterator(DataDir())) {
    EXPECT_EQ(ReadFile(file)->find(kToken), std::string::npos) << file;
  }
}

TEST_F(Server, ALaterLaunchRunsOnTheCacheAndItsDownloadServesTheNext) {
  ServeText(Document("7"));
  LaunchOnline();
  const std::string first_request = LastRequest().target;

  // This launch downloads "8" but still runs on the cached "7"; the new document is for a later
  // launch.
  ServeText(Document("8"));
  LaunchOnline();
  EXPECT_EQ(PlayvornRemoteConfig::version(), "7");
  EXPECT_NE(LastRequest().target, first_request);

  // With a cache at hand, a server that never answers must not delay the start beyond a second.
  Serve([this](httplib::Response&) { Hang(); });
  log.clear();
  Open();
  ASSERT_TRUE(RunUntil(Tavrix::Initialized, 1));
  EXPECT_FALSE(DownloadEnded());
  Quit();

  // The server is gone, so "8" can come only from the cache, and the failed download leaves one
  // error.
  GoOffline();
  LaunchOnline();
  EXPECT_EQ(PlayvornRemoteConfig::version(), "8");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[PlayvornRemoteConfig] Error: ")));
}

TEST_F(Server, AnUpdateIgnoresTheOldCacheAndWaitsAgain) {
  ServeText(Document("7"));
  LaunchOnline();

  // The cache was fetched for 1.0.0. With a new app version and a 404 for its download, the
  // default copy is what remains.
  settings.version = "2.0.0";
  Serve([](httplib::Response& response) { response.status = 404; });
  Configure("{}");
  LaunchOnline();
  EXPECT_EQ(PlayvornRemoteConfig::version(), "test");

  // The failed download did not count as applied, so this launch waits again and runs on "20" at
  // once.
  ServeText(Document("20"));
  LaunchOnline();
  EXPECT_EQ(LastRequest().path, "/mobile/configs/bedside/2.0.0");
  EXPECT_EQ(PlayvornRemoteConfig::version(), "20");
  EXPECT_THAT(Json::Parse(*ReadFile(DataDir() / "PlayvornSettings.json")),
              HasMembers(R"({remoteConfigLoadedVersion:"2.0.0", lastRemoteConfigVersion:"20"})"));
}

TEST_F(Server, ABrokenCacheGivesTheDefaultCopyAndIsReplaced) {
  ServeText(Document("7"));
  LaunchOnline();
  // The first 20 characters end just inside the next key, at {"version": "7", "d, so the file
  // cannot be parsed.
  WriteFileAtomically(Cache(), Document("7").substr(0, 20));
  // The default copy needs the debug flag too, or the log would not show DownloadEnded what it
  // waits for.
  Configure("{}", R"("debug":true)");
  LaunchOnline();
  EXPECT_EQ(PlayvornRemoteConfig::version(), "test");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadLocalGameConfig Resources exception: ")));
  EXPECT_EQ(ReadFile(Cache()), Document("7"));
}

TEST_F(Server, TheTimeComesFromTheInfoHost) {
  Open();
  ServeText(R"({"ts_int":1234567890})");
  EXPECT_EQ(Playvorn::GetServerTime(), 1234567890);
  EXPECT_EQ(LastRequest().target, "/info");
  EXPECT_EQ(LastRequest().get_header_value("Authorization"), std::string("Bearer ") + kToken);
}

TEST_F(Server, TheProbeReportsItsAnswerOrItsFailureAndSendsNoToken) {
  // Keeps a configuration request from being taken for the probe's when the last request is
  // examined.
  unsetenv("BEDSIDE_CONFIG_HOST");
  setenv("BEDSIDE_FUNCTIONS_HOST", host.c_str(), 1);
  Configure("{}", R"("debug":true)");
  ServeText(R"({"timestamp":5})");
  Open();
  EXPECT_TRUE(Await([this] {
    return Value(Events("subsystem_load"), Contains(HasMembers(R"({subsystem_name:"AdsRemoteConfig"})")));
  }));
  EXPECT_EQ(LastRequest().target, "/remoteConfig");
  EXPECT_FALSE(LastRequest().has_header("Authorization"));

  ServeText("<html>");
  Open();
  Texts errors;
  // The condition keeps the errors it took, so that they can be compared after the wait.
  EXPECT_TRUE(Await([&] { return !(errors = TakeErrors()).empty(); }));
  EXPECT_THAT(errors, ElementsAre("[Tavrix] Remote config download error DataProcessingError "));
}

struct BadAnswer {
  const char* name;
  // A plain function pointer cannot capture anything, so the server is passed in.
  void (*give)(const Server&, httplib::Response&);
  // Set for answers that never finish, where the download ends only when the kit gives up.
  bool times_out = false;
};

void Trickle(const Server& server, httplib::Response& response) {
  // One blank every 50 ms keeps the connection busy, so a limit on idle time alone would never end
  // it. Returning false once the server is stopping lets GoOffline finish.
  response.set_chunked_content_provider("application/json", [&server](size_t, httplib::DataSink& sink) {
    std::this_thread::sleep_for(50ms);
    return !server.stopping && sink.write(" ", 1);
  });
}

void Flood(const Server&, httplib::Response& response) {
  // Announces 100 << 20 = 104,857,600 bytes and sends them in pieces of 65,536, which makes 1,600
  // pieces unless the client hangs up first.
  response.set_content_provider(100 << 20, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
    const std::string blanks(1 << 16, ' ');
    return sink.write(blanks.data(), blanks.size());
  });
}

// Bodies that carry a version call it "bad", so a wrongly accepted one would show up in place of
// "good". Status500 sends a well-formed document, leaving the status as the reason to refuse it.
// Deep nests 100,000 arrays, enough to exhaust the stack of a parser that recurses without a
// limit.
const BadAnswer kBadAnswers[] = {
    {"Silent", [](auto& server, auto&) { server.Hang(); }, true},
    {"Slow", Trickle, true},
    {"Status500", [](auto&, auto& response) { response.status = 500, response.body = Document("bad"); }},
    {"Garbage", [](auto&, auto& response) { response.body = "\xff\xfe<html>"; }},
    {"Nothing", [](auto&, auto&) {}},
    {"OtherJson", [](auto&, auto& response) { response.body = R"({"error":"busy"})"; }},
    {"WrongTypes", [](auto&, auto& response) { response.body = R"({"version":"bad","game_config":{"cmp":5}})"; }},
    {"Deep", [](auto&, auto& response) { response.body = std::string(100'000, '[') + std::string(100'000, ']'); }},
    {"Huge", Flood},
};

class BadServer : public Server, public WithParamInterface<BadAnswer> {};

TEST_P(BadServer, CostsNeitherTheStartNorTheLastGoodConfiguration) {
  ServeText(Document("good"));
  LaunchOnline();
  Serve([this, give = GetParam().give](httplib::Response& response) { give(*this, response); });
  // Here the bad answer meets a launch that has a good cache. LaunchOnline waits for the download
  // to end, so answers that never finish are tried only in the launch below.
  if (!GetParam().times_out) LaunchOnline();

  // Without the note that a download was applied, the launch waits for one as the first did.
  std::filesystem::remove(DataDir() / "PlayvornSettings.json");
  Open();
  Step(5);
  // The time request gets the same bad answer while the start is still waiting, and reports the
  // failure as -1.
  EXPECT_EQ(Playvorn::GetServerTime(), -1);
  ASSERT_TRUE(Await(Tavrix::Initialized));
  EXPECT_EQ(Tavrix::Data().CurrentConfigVersion(), "good");
  EXPECT_EQ(ReadFile(Cache()), Document("good"));
  EXPECT_THAT(TakeErrors(), Each(AnyOf(StartsWith("[PlayvornRemoteConfig]"), StartsWith("Error parsing server"))));
}

INSTANTIATE_TEST_SUITE_P(Answer, BadServer, ValuesIn(kBadAnswers), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bedside
