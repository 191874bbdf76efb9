/// The pre-bidding service, which names a price for an ad slot before the mediation service is asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bedside {

struct PreBidSetup {
  std::string app_id;
  bool logging = false;
  bool test_mode = false;
  std::string ad_network;
  std::vector<std::string> mraid_versions;
  bool custom_mraid_policy = false;
};

struct PreBidSlot {
  enum class Kind { Banner, Video, Interstitial };

  Kind kind = Kind::Banner;
  std::string id;
  int width = 0;
  int height = 0;
};

struct PreBidAnswer {
  bool success = false;
  /// The bid or the error, in the form that the mediation service takes.
  std::string payload;
  std::string price_point;
  int error_code = 0;
  std::string error_message;
};

class IPreBidRequest {
 public:
  virtual ~IPreBidRequest() = default;

  /// Answers on the main thread.
  virtual void Send(std::function<void(const PreBidAnswer&)> answer) = 0;
};

class IPreBidding {
 public:
  virtual ~IPreBidding() = default;

  virtual void Initialize(const PreBidSetup& setup) = 0;
  virtual std::unique_ptr<IPreBidRequest> BuildRequest(const PreBidSlot& slot) = 0;
};

}  // namespace bedside
