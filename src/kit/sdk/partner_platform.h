/// The partner studio's native platform, which receives the game's progress events.
#pragma once

#include <string>

namespace bedside {

struct PartnerEvent {
  std::string eventName;
  int level = 0;
  int stage = 0;
  std::string context;
  std::string appVersion;
  std::string device;
  std::string deviceId;
  std::string deviceIDFA;
  std::string deviceOS;
  std::string fps;
  std::string source;
  std::string campaign;
};

class IPartnerPlatform {
 public:
  virtual ~IPartnerPlatform() = default;

  virtual void Init(const std::string& app_token, const std::string& game_id) = 0;
  virtual void SendEvent(const PartnerEvent& event) = 0;
  /// Unix seconds, or -1. Asked only when the settings name no time server.
  virtual int64_t OfflineTime() = 0;
};

}  // namespace bedside
