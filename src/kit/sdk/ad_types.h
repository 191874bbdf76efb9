/// The ad formats, and what the mediation service says about one ad.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace bedside {

// Defines the ad formats and the plain records in which the mediation service describes ads,
// errors and networks. PerAdType turns a format into an array position, which relies on AdType
// running from 1 to 4 without gaps. A new format therefore needs a larger array and another entry
// in kAdTypeNames.
enum class AdType { Banner = 1, Interstitial = 2, Rewarded = 3, MRec = 4 };

constexpr bool IsFullScreen(AdType type) { return type == AdType::Interstitial || type == AdType::Rewarded; }

/// One value for each ad format.
template <class T>
struct PerAdType {
  std::array<T, 4> values{};

  // Rewarded, number 3, lands in slot 2. A value outside 1 to 4 makes at() throw, including 0,
  // which wraps round to a huge index.
  T& operator[](AdType type) { return values.at(static_cast<size_t>(type) - 1); }
  const T& operator[](AdType type) const { return values.at(static_cast<size_t>(type) - 1); }
};

// Must follow the numeric order of AdType.
inline constexpr PerAdType<const char*> kAdTypeNames{{"Banner", "Interstitial", "Rewarded", "MRec"}};

enum class AdViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

struct AdWaterfall {
  std::string name;
  std::string test_name;
};

struct MediatedAd {
  std::string ad_unit;
  std::string network_name;
  std::string network_placement;
  std::string creative_id;
  std::string placement;
  double revenue = 0;  ///< US dollars.
  std::optional<AdWaterfall> waterfall;
};

struct AdError {
  std::string code;  ///< Such as "NoFill".
  int network_code = 0;
  std::string details;
};

struct MediatedNetwork {
  enum class Status { NotInitialized = -4, DoesNotApply = -3, Initializing = -2, Failure = 0, Success = 1 };

  std::string name;
  Status status = Status::NotInitialized;
};

}  // namespace bedside
