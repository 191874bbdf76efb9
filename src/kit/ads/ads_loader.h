/// The contract of the loader layers, which create the ads and keep them loaded.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "kit/sdk/ad_types.h"

namespace bedside {

/// Shared by all layers and by the show services.
struct AdsLoaderContext {
  /// The game wants this banner or rectangle on the screen.
  PerAdType<bool> Shown;
  /// The full-screen ad that is waiting to be shown.
  PerAdType<std::optional<MediatedAd>> LoadedAdInfo;
  bool IsWatchingAd = false;
};

class IAdsLoader {
 public:
  virtual ~IAdsLoader() = default;

  virtual AdsLoaderContext& Context() = 0;
  /// Once for each format, before its first request.
  virtual void Initialize(AdType type) = 0;
  /// Creates the banner or the rectangle; loads a full-screen ad.
  virtual void Request(AdType type) = 0;
  /// Refreshes the banner, if it is shown.
  virtual void LoadBanner() = 0;

  // For full-screen ads.
  virtual bool IsLoading(AdType type) const = 0;
  /// A load has failed, and the next try is due later.
  virtual bool IsWaitingToStartLoad(AdType type) const = 0;
  /// Raises `OnReloadRequired`, whose listener asks the outermost layer, so that a reload passes through all of them.
  virtual void InvokeReload(AdType type) = 0;
  virtual Event<AdType>& OnReloadRequired() = 0;
};

/// A layer that adds nothing.
class AdsLoaderDecorator : public IAdsLoader {
 public:
  explicit AdsLoaderDecorator(IAdsLoader& inner) : _impl(inner) {}

  AdsLoaderContext& Context() override { return _impl.Context(); }
  void Initialize(AdType type) override { _impl.Initialize(type); }
  void Request(AdType type) override { _impl.Request(type); }
  void LoadBanner() override { _impl.LoadBanner(); }
  bool IsLoading(AdType type) const override { return _impl.IsLoading(type); }
  bool IsWaitingToStartLoad(AdType type) const override { return _impl.IsWaitingToStartLoad(type); }
  void InvokeReload(AdType type) override { _impl.InvokeReload(type); }
  Event<AdType>& OnReloadRequired() override { return _impl.OnReloadRequired(); }

 protected:
  IAdsLoader& _impl;
};

}  // namespace bedside
