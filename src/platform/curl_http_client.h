/// HTTP over the real network, without threads.
#pragma once

#include "engine/io/http_client.h"

namespace bedside {

/// Speaks http and https only, and checks the peer's certificate.
class CurlHttpClient final : public HttpClient {
 public:
  std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;
  HttpResponse SendAndWait(const HttpRequest& request) override;
};

}  // namespace bedside
