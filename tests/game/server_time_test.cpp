/*
 * Checks how ServerTime asks for the time when the server fails at first and answers later. A
 * scripted HTTP client returns whatever response the test has set and counts blocking and
 * background requests apart, so the test can tell when the game would have been held up.
 */
#include "game/foundation/server_time.h"

#include "engine/io/http_client.h"
#include "standins/stand_ins.h"
#include "support/test_app.h"

namespace bedside {
namespace {

/// Answers with `response`, and counts how it was asked.
struct ScriptedServer : HttpClient {
  struct Call : HttpCall {
    HttpResponse response;
    bool Poll() override { return true; }
    const HttpResponse& Response() const override { return response; }
  };

  std::unique_ptr<HttpCall> Send(const HttpRequest&) override {
    ++background_requests;
    auto call = std::make_unique<Call>();
    // Copies the response at sending time, so a later change affects only later requests.
    call->response = response;
    return call;
  }
  HttpResponse SendAndWait(const HttpRequest&) override {
    ++blocking_requests;
    return response;
  }

  HttpResponse response;
  int blocking_requests = 0, background_requests = 0;
};

struct ServerTimeTest : AppTest {
  ServerTimeTest() { setenv("BEDSIDE_INFO_HOST", "http://127.0.0.1:1", 1); }
  ~ServerTimeTest() override { unsetenv("BEDSIDE_INFO_HOST"); }
};

TEST_F(ServerTimeTest, AfterOneFailureItRetriesOnlyInTheBackgroundAndSeldom) {
  const auto server = std::make_shared<ScriptedServer>();
  ProvideService<HttpClient>(server);
  InstallStandIns(App());
  const auto known = [] { return ServerTime::Get() != ServerTime::kUnknown; };

  EXPECT_FALSE(RunUntil(known, 70));
  EXPECT_EQ(server->blocking_requests, 1);
  EXPECT_EQ(server->background_requests, 2);

  server->response = {.result = HttpResult::Success, .status = 200, .body = R"({"ts_int":1000})"};
  ASSERT_TRUE(RunUntil(known, 30));
  Run(60.5);
  // The clock runs on from the answer without asking again: 1000 plus 60.5 seconds, in whole
  // seconds, is 1060.
  EXPECT_EQ(ServerTime::Get(), 1060);
  // Three failed requests and the one that succeeded.
  EXPECT_EQ(server->blocking_requests + server->background_requests, 4);
}

}  // namespace
}  // namespace bedside
