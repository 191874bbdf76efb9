/// The HTTP client against a real server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/curl_http_client.h"

namespace bedside {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    // The reply repeats the Authorization header, the decoded query value and the body, so one
    // response shows whether all three arrived.
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Seen", request.get_header_value("Authorization"));
      response.body = request.get_param_value("q") + request.body;
    };
    server_.Get("/echo", echo).Post("/echo", echo);
    // Holds the request until Release. The future is shared because several requests may wait on
    // it at once.
    server_.Get("/slow", [this](const auto&, auto&) { released_.wait(); });
    host = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~HttpClientTest() override {
    // Handlers stuck in "/slow" must be let go first, or shutting the server down would wait for
    // them without end.
    Release();
    server_.stop();
  }
  // Replacing the promise abandons its old state, which makes the future ready; wait() returns
  // without throwing. Unlike set_value, this can be done twice, as happens when a test releases
  // before the destructor does.
  void Release() { release_ = {}; }

  CurlHttpClient client;
  std::string host;

 private:
  std::promise<void> release_;
  // Initialised from the promise, so it must be declared after it.
  std::shared_future<void> released_ = release_.get_future();
  httplib::Server server_;
  // Declared last and so destroyed first: it joins while the server it runs still exists.
  std::jthread thread_;
};

TEST_F(HttpClientTest, CarriesHeadersQueryAndBody) {
  // The value contains "&", which unescaped would end the parameter after "a".
  const HttpResponse response = client.SendAndWait({.url = host + "/echo?q=" + UrlEscape("a&b é"),
                                                    .method = "POST",
                                                    .headers = {{"Authorization", "Bearer x"}},
                                                    .body = "{}"});
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "a&b é{}");
  // The server wrote the name as "X-Seen", so the lookup must ignore case.
  EXPECT_EQ(response.Header("x-seen"), "Bearer x");
}

TEST_F(HttpClientTest, PollingNeverWaitsAndACallCanBeAbandoned) {
  const auto call = client.Send({.url = host + "/slow"});
  // This call is a temporary, dropped at the end of the statement while the server still holds its
  // request. The other call must finish undisturbed.
  EXPECT_FALSE(client.Send({.url = host + "/slow"})->Poll());
  EXPECT_FALSE(call->Poll());
  Release();
  while (!call->Poll()) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(call->Response().Succeeded());
}

TEST_F(HttpClientTest, TellsTheKindsOfFailureApart) {
  // No answer in time, a scheme other than HTTP and a header with a line break in it all count as
  // connection errors, just like a closed port. A 404 is a protocol error, since the server did
  // answer. The last reply has five bytes where four are allowed.
  const std::pair<HttpRequest, HttpResult> cases[] = {
      {{.url = "http://127.0.0.1:1/"}, HttpResult::ConnectionError},
      {{.url = host + "/slow", .timeout_seconds = 0.1f}, HttpResult::ConnectionError},
      {{.url = "file:///dev/null"}, HttpResult::ConnectionError},
      {{.url = host + "/echo", .headers = {{"A", "b\r\nC: d"}}}, HttpResult::ConnectionError},
      {{.url = host + "/missing"}, HttpResult::ProtocolError},
      {{.url = host + "/echo?q=12345", .max_response_bytes = 4}, HttpResult::DataProcessingError},
  };
  for (const auto& [request, result] : cases) {
    const HttpResponse response = client.SendAndWait(request);
    EXPECT_EQ(response.result, result) << request.url;
    EXPECT_NE(response.error, "") << request.url;
  }
}

}  // namespace
}  // namespace bedside
