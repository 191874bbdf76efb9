/// Each call is one transfer on libcurl's multi interface, moved on by whoever waits for it.
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace bedside {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kWaitSliceMs = 50;

// Owns a multi handle of its own, so polling one call never moves another. libcurl keeps a pointer
// to this object for the body, so it must stay where it is and cannot be copied.
class CurlCall final : public HttpCall {
 public:
  explicit CurlCall(const HttpRequest& request) : max_bytes_(request.max_response_bytes) {
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      // A line break would end the header early and turn the rest into another line. The call is
      // then finished before it starts, and its first Poll returns true.
      if (line.find_first_of("\r\n") != std::string::npos) {
        Fail(HttpResult::ConnectionError, "A request header holds a line break");
        return;
      }
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    Configure(request);
    if (curl_multi_add_handle(multi_, transfer_) != CURLM_OK)
      Fail(HttpResult::ConnectionError, "Cannot start a request");
    // Gets the request going at once instead of at the caller's first Poll. If adding the handle
    // failed, this returns immediately.
    Poll();
  }
  CurlCall(const CurlCall&) = delete;

  ~CurlCall() override {
    // The transfer leaves the multi handle before either is freed. The header list goes last
    // because libcurl refers to it without copying it.
    curl_multi_remove_handle(multi_, transfer_);
    curl_easy_cleanup(transfer_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
  }

  // Does not wait for the network. After the end it returns at once, so the response no longer
  // changes.
  bool Poll() override {
    if (done_) return true;
    // Receives the running transfers and then the messages left. Neither is needed: with one
    // transfer, a single message means the end.
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK) {
      Fail(HttpResult::ConnectionError, curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      Finish(message->data.result);
    }
    return done_;
  }

  const HttpResponse& Response() const override { return response_; }

  // Sleeps until a socket is ready or the slice is over, whichever comes first, so it does not
  // spin.
  void Wait() {
    while (!Poll()) curl_multi_poll(multi_, nullptr, 0, kWaitSliceMs, nullptr);
  }

 private:
  // libcurl copies the address, the method and the body, so the request may be gone once the
  // constructor returns. Only the header list is shared, and this object owns it.
  void Configure(const HttpRequest& request) {
    curl_easy_setopt(transfer_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A call that began on https may not be redirected to plain http, while one that began on http
    // may move up.
    curl_easy_setopt(transfer_, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(transfer_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(transfer_, CURLOPT_ACCEPT_ENCODING, "");
    // libcurl takes 0 as no time-out at all, so short values are raised to 1: 0.0004 seconds would
    // be cut to 0, while 2.5 gives 2500. The limit covers the whole transfer.
    curl_easy_setopt(transfer_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout_seconds * 1000)));
    // Keeps libcurl from using signals for its time-outs, which would not go with several threads.
    curl_easy_setopt(transfer_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name look-up that hangs is waited for, past the time-out and in the middle of a frame.
    curl_easy_setopt(transfer_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer_, CURLOPT_WRITEFUNCTION, &CurlCall::Receive);
    curl_easy_setopt(transfer_, CURLOPT_WRITEDATA, this);
    if (request.method == "GET") return;
    // The size has to be set before the body is copied. Otherwise libcurl measures the body as a C
    // string and stops at its first zero byte.
    curl_easy_setopt(transfer_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(transfer_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    // Setting a body already makes the request a POST. Other methods replace just the name and
    // still send the body.
    if (request.method != "POST") curl_easy_setopt(transfer_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  // Taking fewer bytes than offered makes libcurl stop with a write error, which Finish reports as
  // too large. With a limit of 10 and 8 bytes held, 2 more fit, but 3 would make 11 and end the
  // call.
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& call = *static_cast<CurlCall*>(self);
    if (call.response_.body.size() + count > call.max_bytes_) return 0;
    call.response_.body.append(bytes, count);
    return count;
  }

  void Finish(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return Fail(HttpResult::DataProcessingError, "The answer is too large");
    if (code == CURLE_BAD_CONTENT_ENCODING) return Fail(HttpResult::DataProcessingError, curl_easy_strerror(code));
    if (code != CURLE_OK) return Fail(HttpResult::ConnectionError, curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // 399 is still a success and 400 is not. A protocol error keeps its status, body and headers
    // for the caller.
    response_.result = status < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
    if (!response_.Succeeded()) response_.error = "HTTP status " + std::to_string(status);
    // The -1 picks the last request of a redirect chain, so headers of the answers before it are
    // left out.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(transfer_, CURLH_HEADER, -1, header));) {
      response_.headers.emplace_back(header->name, header->value);
    }
    done_ = true;
  }

  // Replaces the whole response, so no part of a body that had already arrived is left beside the
  // error.
  void Fail(HttpResult result, std::string error) {
    response_ = {.result = result, .error = std::move(error)};
    done_ = true;
  }

  CURL* transfer_ = curl_easy_init();  // First, since it also starts the library.
  CURLM* multi_ = curl_multi_init();
  curl_slist* headers_ = nullptr;
  size_t max_bytes_;
  HttpResponse response_;
  bool done_ = false;
};

}  // namespace

std::unique_ptr<HttpCall> CurlHttpClient::Send(const HttpRequest& request) {
  return std::make_unique<CurlCall>(request);
}

// Blocks the calling thread until the end, so it does not belong in a frame. The response is
// returned as a copy because the call is destroyed here.
HttpResponse CurlHttpClient::SendAndWait(const HttpRequest& request) {
  CurlCall call(request);
  call.Wait();
  return call.Response();
}

}  // namespace bedside
