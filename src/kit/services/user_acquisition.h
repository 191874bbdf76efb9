/// Tells the kind of campaign that brought the player from the campaign's name.
#pragma once

#include <atomic>
#include <optional>

#include "kit/sdk/attribution.h"

namespace bedside {

enum class CampaignType { CPI_CPM, AD_ROAS, IAP, BLENDED, CPA_CPE, Unknown, Organic };

class IUAService {
 public:
  virtual ~IUAService() = default;

  virtual CampaignType GetCampaignType() const = 0;
  virtual void UpdateCampaignType(const std::optional<Attribution>& attribution) = 0;
  /// Asks the attribution service again.
  virtual void RefreshCampaignType() = 0;
};

class UAService final : public IUAService {
 public:
  UAService() { RefreshCampaignType(); }

  CampaignType GetCampaignType() const override { return _campaignType; }
  void UpdateCampaignType(const std::optional<Attribution>& attribution) override;
  void RefreshCampaignType() override;

 private:
  /// The attribution service may answer on any thread.
  std::atomic<CampaignType> _campaignType = CampaignType::Unknown;
};

}  // namespace bedside
