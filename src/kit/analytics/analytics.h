/// The analytics bus: kit code makes an event record and tracks it, from any thread.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace bedside {

class FirebaseEventBuilder;
struct AnalyticsContext;

struct IAnalyticsEvent {
  /// Lets the caller add parameters of its own, ahead of the handler's.
  class IExtender {
   public:
    virtual ~IExtender() = default;
    virtual FirebaseEventBuilder Extend(FirebaseEventBuilder builder) = 0;
  };
};

/// A record of any type, on its way to its handler.
struct TrackedEvent {
  std::any record;
  std::shared_ptr<IAnalyticsEvent::IExtender> extender;

  /// Null when the record is of another type.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&record);
  }
};

/// What one type of record sends on each channel. A channel that is left empty gets nothing.
struct AnalyticsEventHandler {
  using Channel = std::function<void(const TrackedEvent&, const AnalyticsContext&)>;

  const std::type_info* EventType;
  Channel TrackDebugEvent = {};
  Channel TrackFirebaseEvent = {};
  Channel TrackPlayvornEvent = {};
  Channel TrackAdjustEvent = {};
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  /// Returns at once. Events are handled on the main thread, in order, once the kit is initialised.
  template <class T>
  void TrackEvent(T e, std::shared_ptr<IAnalyticsEvent::IExtender> eventExtender = nullptr) {
    Track({std::move(e), std::move(eventExtender)});
  }
  virtual void Track(TrackedEvent event) = 0;

  /// Main thread only. A type can have one handler: a second one throws.
  virtual void RegisterEventHandler(AnalyticsEventHandler eventHandler) = 0;
  /// Main thread only. The attribution service's device identifier; empty until it is known.
  virtual std::string AdjustAdId() = 0;
};

struct AnalyticsServiceConfig {
  static constexpr const char* LoggerOrigin = "AnalyticsService";
};

}  // namespace bedside
