/// The records that kit code tracks. What each one sends is in event_handlers.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/analytics/level_context.h"
#include "kit/sdk/ad_quality.h"
#include "kit/sdk/ad_types.h"
#include "kit/sdk/consent.h"
#include "kit/sdk/failure.h"
#include "kit/services/utils.h"

namespace bedside {

/// The ages of the process and of its activity, in seconds; by default at the moment it is made.
struct LoadTimeInfoEvent {
  // Both clocks are read by the default member initialisers, so the ages are fixed when a record
  // is made and not when it is sent. An event that waits in StoreOnlyAnalyticsService keeps its
  // true time. Writing LoadTimeInfoEvent{0, 0} replaces the defaults and reads no clock.
  float ProcessTime = TimeUtils::GetSecondsSinceProcessStarted();
  float ActivityTime = TimeUtils::GetSecondsSinceActivityCreation();
};

// Start-up

struct EngineLoadEvent {
  std::string Phase;
  double EngineTime = 0;
  // Stamped even without an initialiser here, because the defaults of LoadTimeInfoEvent apply
  // whenever the caller leaves the field out.
  LoadTimeInfoEvent LoadTime;
};
struct SubsystemLoadEvent {
  std::string SubsystemName;
  std::string SubsystemVersion;
  // Unlike LoadTime this does not stamp itself: whoever starts the subsystem has to note the time
  // and pass it in, or it stays 0.
  float StartProcessTime = 0;
  LoadTimeInfoEvent LoadTime = {};
};
struct FirstGameStartEvent {
  LoadTimeInfoEvent LoadTime = {};
};
struct GameStartEvent {
  int SessionId = 0;
  bool IsLocalConfig = false;
  LoadTimeInfoEvent LoadTime = {};
};
struct AppConfigUpdateEvent {
  std::string PreviousVersion;
};
struct ApplovinMaxInitEvent {
  std::string Version;
  std::vector<MediatedNetwork> AvailableMediatedNetworks;
  LoadTimeInfoEvent LoadTime = {};
};

// Levels

struct LevelProgress {
  int moveCount = 0;
};
struct LevelStartEvent {
  // The type is qualified because the member takes the same name. Unqualified, LevelContext would
  // change its meaning inside the struct, which C++ does not allow.
  bedside::LevelContext LevelContext;
};
struct LevelRestartEvent {
  int Level = 0;
};
struct LevelCompleteEvent {
  bedside::LevelContext LevelContext;
  double Duration = 0;  ///< 0 stands for the time since the level's start event.
  // Empty means that the game gave no progress, which differs from a progress with a moveCount of
  // 0.
  std::optional<LevelProgress> Progress = {};
};
struct LevelFailEvent {
  bedside::LevelContext LevelContext;
  double Duration = 0;
  std::optional<LevelProgress> Progress = {};
  std::optional<std::string> FailReason = {};
};

// Loading ads

struct AdRequestEvent {
  AdType AdvertisementType;
};
/// Records that carry the same facts, and differ in what happened to the ad.
template <class Occasion>
struct MediatedAdEvent {
  // No member uses Occasion. The tag only makes each alias below a type of its own, so that an
  // impression and a paid revenue stay distinct although their fields are the same. The tag
  // structs need no definition.
  AdType AdvertisementType;
  std::string AdUnitId;
  MediatedAd MediationAdInfo;
};
using AdFirstLoadEvent = MediatedAdEvent<struct AdFirstLoad>;
using AdLoadedEvent = MediatedAdEvent<struct AdLoaded>;
using AdImpressionEvent = MediatedAdEvent<struct AdImpression>;
using AdRevenuePaidEvent = MediatedAdEvent<struct AdRevenuePaid>;
struct AdLoadFailedEvent {
  AdType AdvertisementType;
  std::string AdUnitId;
  AdError MediationErrorInfo;
};
struct AdLoadBlockEvent {
  std::string AdNetwork;
  // In this record the name AdType is a member of type WatchedAdFormat, not the AdType enumeration
  // that the other records carry.
  WatchedAdFormat AdType;
  std::string AdCreativeId;
  std::string AdUnitId;
  std::string BlockReasons;
};
struct AdReviewCreativeIdGeneratedEvent {
  std::string AdUnitId;
  std::string CreativeId;
  bedside::AdType AdType;
};

// Showing ads

struct ShowAdsLevelContextEvent {
  AdType AdvertisementType;
  bedside::LevelContext LevelContext;
};
struct AdPotentialEvent {
  AdType AdvertisementType;
  std::string PlacementId;
  bedside::LevelContext LevelContext;
};
struct AdNoFillEvent {
  AdType AdvertisementType;
  std::string PlacementId;
};
struct AdStartEvent {
  AdType AdvertisementType;
  std::string PlacementId;
  std::string AdUnitId;
};
struct AdRewardCompleteEvent {
  AdType AdvertisementType;
  std::string PlacementId;
  MediatedAd MediationAdInfo;
};
struct AdShownEvent {
  AdType AdvertisementType;
  std::string PlacementId;
  bool Success = false;
  MediatedAd AdInfo;
};
struct AdRewardedReplaceEvent {
  std::string Reason;
  std::string InterNetwork;
  double InterRevenue = 0;
  // Empty means that no rewarded network was given, which an empty string could not tell apart
  // from a network without a name.
  std::optional<std::string> RewardedNetwork = {};
  double RewardedRevenue = 0;
};

// Consent: the consent form ("cmp") and the system's tracking prompt ("att")

struct ConsentStatusEvent {
  ConsentStatus Status;
  LoadTimeInfoEvent LoadTime = {};
};
struct ConsentShowEvent {
  std::string ConsentType;
  LoadTimeInfoEvent LoadTime = {};
};
struct ConsentActionEvent {
  std::string ConsentType;
  std::string Action;
  double Duration = 0;
  LoadTimeInfoEvent LoadTime = {};
};
struct ConsentErrorEvent {
  std::string Type;
  int ErrorCode = 0;
  std::string ConsentType;
  double Duration = 0;
  std::string Message;
  LoadTimeInfoEvent LoadTime = {};
};
struct ConsentAttStatusEvent {
  std::string Status;
  LoadTimeInfoEvent LoadTime = {};
};
// Derived instead of aliased, so that the tracking prompt's records have types apart from those of
// the consent form. The fields sit in a base, so designated initialisers cannot name them when one
// of these is made.
struct ConsentAttShowEvent : ConsentShowEvent {};
struct ConsentAttActionEvent : ConsentActionEvent {};

// Goals and errors

struct CpaAnalyticsEvent {
  // The key of the goal that fired, as configured. CpaEventTracker::Notify puts neither the goal's
  // type nor the value reached into the record; those appear at most in its log line.
  std::string EventKey;
};
struct FirebaseExceptionEvent {
  std::string Message;
  LoadTimeInfoEvent LoadTime = {};
};
struct TavrixExceptionEvent {
  std::optional<Failure> Cause;
  std::optional<std::string> Message;
};

}  // namespace bedside
