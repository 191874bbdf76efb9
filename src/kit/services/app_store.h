/// Asks the player for a review, through the store's own dialog.
#pragma once

namespace bedside {

class IAppStoreService {
 public:
  virtual ~IAppStoreService() = default;

  virtual void ShowRateUsDialog() = 0;
};

class AppStoreService final : public IAppStoreService {
 public:
  void ShowRateUsDialog() override;
};

}  // namespace bedside
