/// The pieces of HTTP that need no network.
#include "engine/io/http_client.h"

#include <fmt/format.h>
#include <strings.h>

namespace bedside {

// Finds response headers and escapes text for URLs. The first header whose name matches wins, and
// equal lengths are required because strncasecmp alone would accept a mere prefix.
std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return {};
}

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    // Works byte by byte, so a UTF-8 é becomes %C3%A9; a space becomes %20, not a plus.
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace bedside
