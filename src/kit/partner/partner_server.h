/// Requests to the partner's servers, and the trusted time that one of them tells.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/http_client.h"

namespace bedside {

inline constexpr int kHttpOk = 200;

/// A GET that carries the app token.
HttpRequest PartnerRequest(std::string url, float timeout_seconds);

struct PlayvornServerManager {
  /// Unix seconds, or -1. Every call asks again and waits for the answer.
  static int64_t GetServerTime();
};

/// Asks for the time without waiting.
class ServerTimeRequest {
 public:
  ServerTimeRequest();

  /// Call it every frame until it answers: Unix seconds, or -1.
  std::optional<int64_t> Poll();

 private:
  std::unique_ptr<HttpCall> call_;  ///< None without a host.
};

}  // namespace bedside
