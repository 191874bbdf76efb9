/// HTTP requests: a service that the platform provides.
///
///     std::unique_ptr<HttpCall> call = Service<HttpClient>()->Send({.url = url, .timeout_seconds = 5});
///     while (!call->Poll()) co_await NextFrame();
///     if (call->Response().Succeeded()) Apply(call->Response().body);
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bedside {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;  ///< http or https.
  std::string method = "GET";
  HttpHeaders headers = {};
  std::string body = {};
  float timeout_seconds = 10;  ///< Real time, for the whole exchange.
  size_t max_response_bytes = 4 << 20;
};

enum class HttpResult {
  Success,
  ConnectionError,      ///< No answer: no network, refused, an untrusted peer, cut off or timed out.
  ProtocolError,        ///< The server answered with an error status.
  DataProcessingError,  ///< The answer was too large or could not be decoded.
};

struct HttpResponse {
  bool Succeeded() const { return result == HttpResult::Success; }
  /// The value of a header, whatever the case of its name; empty when there is none.
  std::string Header(std::string_view name) const;

  HttpResult result = HttpResult::ConnectionError;
  int status = 0;  ///< 0 when no answer came.
  std::string body = {};
  std::string error = {};  ///< Why it failed, for the log.
  HttpHeaders headers = {};
};

/// A request under way. Destroying it abandons the request, so an answer never reaches an owner that is gone.
class HttpCall {
 public:
  virtual ~HttpCall() = default;
  /// Moves the exchange on without waiting; true once it has ended. Call it every frame until then.
  virtual bool Poll() = 0;
  /// Complete once Poll has returned true.
  virtual const HttpResponse& Response() const = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
  /// Blocks the calling thread, for the request's time-out at most.
  virtual HttpResponse SendAndWait(const HttpRequest& request) = 0;
};

/// Percent-encodes a text for use as one path segment or query value.
std::string UrlEscape(std::string_view text);

}  // namespace bedside
